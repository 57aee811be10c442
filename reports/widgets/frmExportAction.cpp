/*
 * Runs one export behind a progress window. The setters write to job and run state held outside
 * the window, and the load step hooks the job's two callbacks to the message lines and the
 * progress bar. The first activation queues run(), which closes the window when the export ends,
 * or turns it into an error display when there is error text. Since the user can close the window
 * while the export is still on the call stack, m_running and m_unloaded tell run() and the unload
 * step about each other.
 */
#include "frmExportAction.h"

#include "ProgramPictures.h"
#include "RuntimeError.h"
#include "basExportRun.h"
#include "vqProgressBar.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmExportAction: ") + QLatin1String(procedure); }

} // namespace

frmExportAction::frmExportAction(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmExportAction"), QStringLiteral("Exporting"))
{
    // The reset happens on construction, so values must be set after the window is created, and
    // creating another window resets the job again.
    EAJobReset();
    setFixedDesign(7725, 2895, 0x00EEE7DD);
    for (int i = 0; i < 2; ++i) {
        auto* line = new QLabel(this);
        line->setObjectName(QStringLiteral("lblMsg(%1)").arg(i));
        line->setGeometry(TwipsRect(650, i == 0 ? 1350 : 1650, 6420, 255));
        GrowToLine(line);
        m_lblMsg[std::size_t(i)] = line;
    }
    m_vqPB = new vqProgressBar(this);
    m_vqPB->setObjectName(QStringLiteral("vqPB"));
    m_vqPB->setGeometry(TwipsRect(650, 700, 6495, 420));

    m_imgCommandBar = new QLabel(this);
    m_imgCommandBar->setObjectName(QStringLiteral("imgCommandBar"));
    m_imgCommandBar->setGeometry(TwipsRect(-30, 2190, 7800, 705));
    m_imgCommandBar->setScaledContents(true);

    // The error box lies over the progress bar and message lines and ends at 2180 twips, just
    // above the command bar at 2190. It stays hidden until errorsShow.
    m_rtfMsg = new QTextEdit(this);
    m_rtfMsg->setObjectName(QStringLiteral("rtfMsg"));
    m_rtfMsg->setGeometry(TwipsRect(30, 30, 7660, 2150));
    m_rtfMsg->setReadOnly(true);
    m_rtfMsg->setAcceptRichText(false);
    m_rtfMsg->hide();

    m_cmdAction[0] = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdAction[0]->setGeometry(TwipsRect(6320, 2380, 1215, 375));
    m_cmdAction[1] = new QPushButton(this);
    m_cmdAction[1]->setGeometry(TwipsRect(200, 2400, 400, 375));
    m_cmdAction[1]->setToolTip(QStringLiteral("Copy"));
    m_cmdAction[1]->hide();
    // The loop index is also the action number passed to EA_FormPeformAction.
    for (int i = 0; i < 2; ++i) {
        m_cmdAction[std::size_t(i)]->setObjectName(QStringLiteral("cmdAction(%1)").arg(i));
        connect(m_cmdAction[std::size_t(i)], &QPushButton::clicked, this, [this, i] { EA_FormPeformAction(i); });
    }
}

frmExportAction::~frmExportAction() = default;

// The form type belongs to the run state, while the setters below fill the job.
void frmExportAction::setFormType(long formType) { EARun().FormType = formType; }
long frmExportAction::FormType() const { return EARun().FormType; }
void frmExportAction::setChartType(long chartType) { EAJob().ChartType = chartType; }
void frmExportAction::setChartIDs(const QString& featID, const QString& axisID, const QString& specFeatID,
                                  const QString& specAxisID)
{
    EAExportJob& job = EAJob();
    job.ChartFeatID = featID;
    job.ChartAxisID = axisID;
    job.ChartSpecFeatID = specFeatID;
    job.ChartSpecAxisID = specAxisID;
}
void frmExportAction::setFileName(const QString& name) { EAJob().FileName = name; }
void frmExportAction::setSummaryReport(bool on) { EAJob().SummaryReport = on; }
void frmExportAction::setPPAPVerificationReport(bool on) { EAJob().PPAPVerificationReport = on; }
// The strings are tab-separated lists in step with each other: entry n of each belongs to the same
// document.
void frmExportAction::setPreviewFiles(const QString& files, const QString& names, const QString& orientations)
{
    EAExportJob& job = EAJob();
    job.PreviewFiles = files;
    job.PreviewFilesFD = names;
    job.PreviewFilesOR = orientations;
}
QString frmExportAction::PreviewFiles() const { return EAJob().PreviewFiles; }
QString frmExportAction::PreviewFilesFD() const { return EAJob().PreviewFilesFD; }
QString frmExportAction::PreviewFilesOR() const { return EAJob().PreviewFilesOR; }
QString frmExportAction::ErrorText() const { return EARun().ErrorText; }

// Gives the error text while the error box is on screen and the first message line otherwise.
// isVisible is also false once the window is hidden, so after closing this falls back to the
// message line.
QString frmExportAction::FormText() const { return m_rtfMsg->isVisible() ? m_rtfMsg->toPlainText() : m_lblMsg[0]->text(); }

bool frmExportAction::EA_FormLoad()
{
    return vq::TrapOk(label("EA_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        m_imgCommandBar->setPixmap(vq::ProgramPicture(QStringLiteral("CommandBar")));
        m_cmdAction[1]->setIcon(vq::ProgramPicture(QStringLiteral("Copy_S")));
        setWindowTitle(EA_FormTypeInitialize(EARun().FormType));
        EAExportJob& job = EAJob();
        // Both callbacks capture this window, so EA_FormUnload has to clear them. Line numbers
        // other than 0 and 1 are dropped, as there are two labels.
        job.Message = [this](int line, const QString& text) {
            if (line == 0 || line == 1)
                m_lblMsg[std::size_t(line)]->setText(text);
        };
        // The limits are set before the value, so the value is measured against its own range.
        job.Progress = [this](long minimum, long maximum, long value) {
            m_vqPB->setMin(minimum);
            m_vqPB->setMax(maximum);
            m_vqPB->setValue(value);
        };
    });
}

bool frmExportAction::EA_FormActivate()
{
    return vq::TrapOk(label("EA_FormActivate"), [&] {
        // A window is activated each time it regains the focus; this guard keeps a second run from
        // being queued.
        if (!FirstActivation())
            return;
        repaint();
        m_lblMsg[0]->setText(QStringLiteral("Initializing..."));
        // The run starts once the window's loop turns, so the window is on the screen and its
        // Cancel button is served while the run yields.
        QMetaObject::invokeMethod(this, [this] { run(); }, Qt::QueuedConnection);
    });
}

// Carries out the queued export and decides how the window ends. It checks m_unloaded twice,
// because the window can be closed before the run begins or during it.
void frmExportAction::run()
{
    vq::TrapOk(label("EA_FormActivate"), [&] {
        if (m_unloaded)
            return; // closed before the run began: nothing is made
        // Set before pending events are served, so that a close handled there already counts as a
        // cancel request.
        m_running = true;
        QCoreApplication::processEvents();
        const long result = EA_EXRun();
        m_running = false;
        if (m_unloaded)
            return; // cancelled: the window is already unloaded
        // The result is recorded before the error check, so a run that reported errors keeps its
        // own result while they are on display.
        m_actionReturnEvent = result;
        if (!EARun().ErrorText.isEmpty()) {
            errorsShow();
            return;
        }
        close();
    });
}

void frmExportAction::errorsShow()
{
    setWindowTitle(QStringLiteral("Errors Occurred"));
    // The replacement works on a copy, so the run's text keeps its line ends for the clipboard.
    m_rtfMsg->setPlainText(QString(EARun().ErrorText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    m_rtfMsg->show();
    m_vqPB->hide();
    m_lblMsg[0]->hide();
    m_lblMsg[1]->hide();
    m_cmdAction[1]->show();
    // Just the caption changes; the button still performs action 0, which closes the window.
    m_cmdAction[0]->setText(QStringLiteral("Close"));
}

// Action 0 serves both Cancel and Close: it asks a run to stop, which has no run left to act on
// after errors, and closes the window. Other numbers than 0 and 1 do nothing.
bool frmExportAction::EA_FormPeformAction(int index)
{
    return vq::TrapOk(label("EA_FormPeformAction"), [&] {
        if (index == 0) {
            EARun().CancelRequested = true;
            close();
        } else if (index == 1) {
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(EARun().ErrorText);
        }
    });
}

// Returns true even when a step failed, so the window can always close.
bool frmExportAction::EA_FormUnload()
{
    vq::TrapOk(label("EA_FormUnload"), [&] {
        // Closed while the run is still on the stack: the run stops at its next poll.
        if (m_running)
            EARun().CancelRequested = true;
        // Must be set before the processEvents calls below: they may deliver a run() that is still
        // queued, and it has to find the window unloaded.
        m_unloaded = true;
        ActionReturnDefault();
        // The job outlives this window, so callbacks into its labels and bar must not stay behind.
        EAJob().Message = nullptr;
        EAJob().Progress = nullptr;
        QCoreApplication::processEvents();
        hide();
        QCoreApplication::processEvents();
    });
    return true;
}
