/*
 * Shows a modal progress window while a load function runs, and reports whether data was loaded.
 * The first activation queues run, which calls m_load with this dialog; the load can report back
 * through setMsg, setSBMax and setSBValue. Cancel only records a request in m_cancelRequested,
 * which run checks when the load returns. m_finished keeps the window from closing before then.
 */
#include "frmDataLoad.h"

#include "ProgramPictures.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basMisc.h"
#include "vqProgressBar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmDataLoad: ") + QLatin1StringView(procedure); }

} // namespace

frmDataLoad::frmDataLoad(QWidget* owner)
    : DialogProtocol(owner, QStringLiteral("frmDataLoad"), QStringLiteral("Loading Data")),
      m_lblMsg(new QLabel(this)),
      m_progress(new vqProgressBar(this)),
      m_cmdCancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setModal(true);
    QLabel* commandBar = CommandBar(this);
    m_lblMsg->setObjectName(QStringLiteral("lblMsg"));
    m_progress->setObjectName(QStringLiteral("vqProgressBar"));
    m_progress->setFixedHeight(22);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Otherwise Qt may treat the button as the dialog's default, and pressing Enter would start a
    // cancel.
    m_cmdCancel->setAutoDefault(false);
    connect(m_cmdCancel, &QPushButton::clicked, this, [this] { DL_FormPeformAction(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(commandBar);
    layout->addWidget(m_lblMsg);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);
    resize(380, 140);
}

frmDataLoad::~frmDataLoad() = default;

void frmDataLoad::setMsg(const QString& text)
{
    m_lblMsg->setText(QStringLiteral("Loading: ") + text);
    // The load runs on the window's own thread, so events are handled here to repaint the text and
    // let a click on Cancel through.
    QCoreApplication::processEvents();
}

QString frmDataLoad::Msg() const { return m_lblMsg->text(); }

void frmDataLoad::setSBMax(long maximum)
{
    vq::TrapOk(label("Let SBMax"), [&] {
        m_progress->setMin(0);
        m_progress->setMax(maximum);
    });
}

void frmDataLoad::setSBValue(long value)
{
    vq::TrapOk(label("Let SBCount"), [&] { m_progress->setValue(value); });
}

bool frmDataLoad::DL_FormLoad()
{
    return vq::TrapOk(label("DL_FormLoad"), [&] { m_actionReturnEvent = 0; });
}

bool frmDataLoad::DL_FormActivate()
{
    return vq::TrapOk(label("DL_FormActivate"), [&] {
        // The load runs once, after the window is on screen.
        if (FirstActivation())
            QTimer::singleShot(0, this, [this] { run(); });
    });
}

void frmDataLoad::run()
{
    ++m_loadRuns;
    // An unset m_load counts as not finished, so the result is 0 as for a failed load.
    const bool finished = vq::Trap(label("DL_FormActivate"), false, [&] { return m_load && m_load(*this); });
    // Whatever happened, the dialog reaches its end and closes.
    m_finished = true;
    // A load that ran to its end still returns 0 if a cancel was confirmed meanwhile.
    m_actionReturnEvent = finished && !m_cancelRequested ? arDataChanged : 0;
    // Has to follow m_finished, since DL_FormUnload refuses to close before that is set.
    close();
}

bool frmDataLoad::DL_FormUnload()
{
    return vq::Trap(label("DL_FormUnload"), true, [&] {
        // The close box does nothing while the load runs.
        if (!m_finished)
            return false;
        QCoreApplication::processEvents();
        hide();
        QCoreApplication::processEvents();
        return true;
    });
}

bool frmDataLoad::DL_FormPeformAction()
{
    return vq::TrapOk(QStringLiteral("frmAddRemoveFiles: DL_FormPeformAction"), [&] {
        // Once the load has ended or a cancel is confirmed, further clicks ask nothing.
        if (m_finished || m_cancelRequested)
            return;
        if (MCMsgBox(QStringLiteral("Cancel Import"),
                     QStringLiteral("Cancelling now will clear all data.\r\n\r\nDo you wish to cancel?"), mbYesNo,
                     this, true) != arYes)
            return;
        // A cancelled load empties the matrix: unsaved data is offered for saving first, and a
        // cancelled save question keeps the load going.
        if (gProgramState().DataChanged) {
            // A SaveQuery set in the services takes the place of the standard question.
            const auto& ask = DIServices().SaveQuery;
            if (!(ask ? ask() : DIMXSaveQuery()))
                return;
        }
        m_cancelRequested = true;
    });
}
