/*
 * Runs the add and remove engine behind a progress window and ends with its result code.
 * Activation queues run(), which stays inside the engine's loop while the engine calls progress()
 * back for each step; progress() handles pending events, so Cancel and the close box work during
 * the loop. Afterwards the window closes by itself, or stays open with the warnings until the user
 * imports or cancels. m_mayClose and m_mergeBusy decide whether AR_FormUnload lets the window go,
 * so they must be set before close() is called.
 */
#include "frmAddRemoveFiles.h"

#include "RuntimeError.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "vqProgressBar.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

namespace {
constexpr long kBackColour = 0xEEE7DD; // &H00EEE7DD&
QString label(const char* name) { return QStringLiteral("frmAddRemoveFiles: ") + QLatin1String(name); }
} // namespace

frmAddRemoveFiles::frmAddRemoveFiles(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmAddRemoveFiles"), QStringLiteral("Add Remove Files"))
{
    setFixedDesign(7725, 2895, kBackColour);
    m_imgCommandBar = new QLabel(this);
    m_imgCommandBar->setObjectName(QStringLiteral("imgCommandBar"));
    m_imgCommandBar->setGeometry(TwipsRect(-15, 2200, 10050, 705));
    m_imgCommandBar->setScaledContents(true);
    for (int i = 0; i < 2; ++i) {
        m_lblTitle[i] = new QLabel(this);
        m_lblTitle[i]->setObjectName(QStringLiteral("lblTitle(%1)").arg(i));
        m_lblTitle[i]->setGeometry(TwipsRect(375, 350 + i * 400, 7000, 250));
        GrowToLine(m_lblTitle[i]);
    }
    m_vqPB = new vqProgressBar(this);
    m_vqPB->setObjectName(QStringLiteral("vqPB"));
    m_vqPB->setGeometry(TwipsRect(375, 1300, 7000, 300));
    m_rtfMsg = new QTextEdit(this);
    m_rtfMsg->setObjectName(QStringLiteral("rtfMsg"));
    m_rtfMsg->setReadOnly(true);
    m_rtfMsg->setLineWrapMode(QTextEdit::NoWrap);
    m_rtfMsg->setGeometry(TwipsRect(0, 0, 7725, 2200));
    m_rtfMsg->hide();
    const char* captions[4] = {"Details", "Import", "Cancel", ""};
    const int lefts[4] = {375, 4950, 6320, 1750};
    for (int i = 0; i < 4; ++i) {
        m_cmdAction[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        m_cmdAction[i]->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        m_cmdAction[i]->setGeometry(TwipsRect(lefts[i], 2380, i == 3 ? 400 : 1250, 350));
        // The button's position in the array is the action number that AR_FormPeformAction
        // switches on.
        connect(m_cmdAction[i], &QPushButton::clicked, this, [this, i] { AR_FormPeformAction(i); });
    }
    m_cmdAction[3]->setToolTip(QStringLiteral("Copy"));
    m_cmdAction[0]->hide();
    m_cmdAction[1]->hide();
    m_cmdAction[1]->setEnabled(false);
    m_cmdAction[3]->hide();
    m_imgCommandBar->lower();
    // Must be in place before run() starts the engine; this callback is also what keeps the window
    // responding.
    m_engine.Progress = [this](long number, long count, const QString& status) { progress(number, count, status); };
}

frmAddRemoveFiles::~frmAddRemoveFiles() = default;

QString frmAddRemoveFiles::FormText() const { return m_lblTitle[0]->text(); }

bool frmAddRemoveFiles::AR_FormLoad()
{
    return vq::TrapOk(label("AR_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        m_started.start();
        if (!m_engine.FileRemoveList.isEmpty())
            setWindowTitle(QStringLiteral("Removing Files"));
        else if (!m_engine.FileAddList.isEmpty())
            setWindowTitle(QStringLiteral("Importing Files"));
        m_imgCommandBar->setPixmap(LoadResPicture(QStringLiteral("CommandBar")));
        m_cmdAction[3]->setIcon(LoadResPicture(QStringLiteral("Copy_S")));
        AR_FormType(true);
    });
}

bool frmAddRemoveFiles::AR_FormActivate()
{
    return vq::TrapOk(label("AR_FormActivate"), [&] {
        // Activation can come again when the user returns to the window; the import must start
        // only once.
        if (!FirstActivation())
            return;
        // The window paints before the loop starts.
        QTimer::singleShot(0, this, [this] { run(); });
    });
}

void frmAddRemoveFiles::progress(long number, long count, const QString& status)
{
    // The phase is read from the status text, so the engine's removal messages have to begin with
    // "Removing". When removal is followed by import, the title changes at the first import
    // message.
    const bool importing = !status.startsWith(QLatin1String("Removing"));
    if (importing && windowTitle() != QLatin1String("Importing Files"))
        setWindowTitle(QStringLiteral("Importing Files"));
    m_vqPB->setMin(1);
    // With 3 files to import the maximum is 4, so the bar stands at 3 of 4 while the last file is
    // read. Removing 3 samples gives a maximum of 3.
    m_vqPB->setMax(importing ? count + 1 : count); // the last unit is the merge
    m_vqPB->setValue(number);
    m_lblTitle[0]->setText(status);
    m_lblTitle[1]->setText(QStringLiteral("File %1 of %2").arg(number).arg(count));
    // Button clicks are handled here, in the middle of the engine's loop. Code reached from them
    // must not assume that run() has finished.
    QCoreApplication::processEvents();
}

void frmAddRemoveFiles::run()
{
    vq::TrapOk(label("AR_FormActivate"), [&] {
        m_engine.Run();
        m_actionReturnEvent = m_engine.ActionReturnEvent;
        // From here on AR_FormUnload accepts a close; without this the close() calls below would
        // be refused.
        m_mayClose = true;
        if (m_actionReturnEvent == 4) {
            close();
            return;
        }
        const QStringList lines = m_engine.AR_FilesAddRemoveMsg();
        // Both labels are rewritten, so a missing second line also wipes the old "File n of m"
        // text.
        for (int i = 0; i < 2; ++i)
            m_lblTitle[i]->setText(i < lines.size() ? lines[i] : QString());
        // With warnings the window stays open and the merge waits for the Import button, which
        // works only if at least one file was imported.
        if (!m_engine.Warnings().isEmpty()) {
            setWindowTitle(QStringLiteral("Some Report Lines Not Added"));
            m_rtfMsg->setPlainText(m_engine.Warnings());
            m_cmdAction[0]->show();
            m_cmdAction[1]->show();
            m_cmdAction[1]->setEnabled(m_engine.ImportedCount() > 0);
            return;
        }
        // If nothing was imported or removed, the window stays open so that the message can be
        // read.
        if (m_engine.ImportedCount() > 0 || m_engine.RemovedCount() > 0) {
            m_vqPB->setValue(m_vqPB->Max());
            // The time counts from AR_FormLoad: a run that took 100 ms waits about 150 ms more,
            // one that took 2 s does not wait. Cancel ends the wait unless the result is already
            // 11.
            while (m_started.elapsed() < 250 && m_actionReturnEvent != 4) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
                QThread::msleep(10);
            }
            close();
        }
    });
}

bool frmAddRemoveFiles::AR_FormType(bool initial)
{
    return vq::TrapOk(label("AR_FormType"), [&] {
        // Apart from the first call this toggles: if the message text is visible, the status view
        // comes back, otherwise the text is shown. The button is named after the view it leads to.
        const bool status = initial || m_rtfMsg->isVisible();
        m_vqPB->setVisible(status);
        m_lblTitle[0]->setVisible(status);
        m_lblTitle[1]->setVisible(status);
        m_rtfMsg->setVisible(!status);
        m_cmdAction[3]->setVisible(!status);
        m_cmdAction[0]->setText(status ? QStringLiteral("Details") : QStringLiteral("Status"));
    });
}

bool frmAddRemoveFiles::AR_FormPeformAction(int index)
{
    return vq::TrapOk(label("AR_FormPeformAction"), [&] {
        switch (index) {
        case 0:
            AR_FormType(false);
            break;
        case 1:
            m_lblTitle[0]->setText(QStringLiteral("Importing Data..."));
            // Blocks closing during the merge, and Cancel is disabled before pending events are
            // handled. The flag must be cleared again before close(), or AR_FormUnload would
            // refuse it.
            m_mergeBusy = true;
            m_cmdAction[2]->setEnabled(false);
            QCoreApplication::processEvents();
            m_engine.AR_MatrixMerge();
            m_actionReturnEvent = m_engine.ActionReturnEvent;
            m_mergeBusy = false;
            close();
            break;
        case 2:
            m_engine.Cancel();
            // A result of 11 means data has already changed, so a late Cancel must not hide that
            // from the caller.
            if (m_actionReturnEvent != 11)
                m_actionReturnEvent = 4;
            // While files are still being read the window stays; run() closes it once the engine
            // returns with 4.
            if (m_mayClose)
                close();
            break;
        case 3:
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(m_rtfMsg->toPlainText());
            break;
        default:
            break;
        }
    });
}

bool frmAddRemoveFiles::AR_FormUnload()
{
    return vq::Trap(label("AR_FormUnload"), false, [&] {
        // Returning false keeps the window open.
        if (m_mergeBusy)
            return false;
        ActionReturnDefault();
        if (!m_mayClose) {
            // Closing while files are read acts as Cancel: the loop stops after this file.
            m_engine.Cancel();
            return false;
        }
        hide();
        return true;
    });
}
