/*
 * Runs the main window from creation to close. frmVelquorShow creates, loads and shows it; show
 * and activation events then queue VQ_FormActivate, which does its work once and opens the session
 * file. Closing goes through VQ_FormUnload, which may refuse and keep the window open. The steps
 * are tied together by the program state: its Closing flag, session file name and changed flags.
 */
#include "frmVelquor.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "DataMatrixGlobals.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basStatistics.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsMouseStyle.h"
#include "clsUtilix.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

#include <cstdio>

namespace {

// Test aid: the mean of the first characteristic of the opened file, read as the grid reads a
// column statistic (through the statistics engine, else from the axis's cache), on stderr, so a
// run of the built program shows whether the engine is wired in.
void statisticDiagnosticWrite()
{
    // Silent unless the environment variable has a value; the feature count is tested first
    // because front() below needs at least one key.
    if (qEnvironmentVariableIsEmpty("VQ_CLOSE_AFTER_START") || !gDataMatrix || gDataMatrix->FeatureCount() == 0)
        return;
    const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(gDataMatrix->FeatureKeys().front());
    const QStringList axes = feature->AxisKeys();
    if (axes.isEmpty())
        return;
    const std::shared_ptr<clsAxis> axis = feature->Axis(axes.front());
    const auto& columnStat = DIServices().ColumnStat;
    const vq::Variant mean = columnStat ? columnStat(axis, CS_Mean, vq::Variant(true)) : axis->ColumnStat(CS_Mean);
    std::fprintf(stderr, "Velquor: Mean %s=%s\n", qPrintable(axis->AxisInfo(2).ToString()), qPrintable(mean.ToString()));
}

} // namespace

frmVelquor::frmVelquor(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmVelquor"));
    // Qt deletes the window after an accepted close, so nothing else may delete it once it has
    // been shown.
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(new QWidget(this));
}

frmVelquor::~frmVelquor() = default;

bool frmVelquor::VQ_FormLoad()
{
    return vq::TrapOk(QStringLiteral("frmVelquor: VQ_FormLoad"), [&] {
        m_actionReturnEvent = 0;
        // While the program is closing, position and title are left alone, and this does not count
        // as an error.
        if (gProgramState().Closing)
            return;
        MCFormPositionSet(this, INIValueGet(0).ToString(), true);
        VQ_FormTitleSet();
    });
}

bool frmVelquor::VQ_FormTitleSet()
{
    return vq::TrapOk(QStringLiteral("frmVelquor: VQ_FormTitleSet"), [&] {
        const ProgramState& ps = gProgramState();
        const QString spec = gSpecState().SpecName;
        // Follows the same rules as MainFormTitle, so a change to the title's form has to be made
        // in both.
        QString caption;
        if (!ps.SessionFile.isEmpty())
            caption += Utilix().FilName(ps.SessionFile, true);
        if (!spec.isEmpty())
            caption += QStringLiteral(" [Spec: ") + spec + QStringLiteral("] ");
        if (!caption.isEmpty())
            caption += QStringLiteral(" - ");
        setWindowTitle(caption + QStringLiteral("Velquor Dovrane"));
    });
}

bool frmVelquor::VQ_FormActivate()
{
    return vq::TrapOk(QStringLiteral("frmVelquor: VQ_FormActivate"), [&] {
        ProgramState& ps = gProgramState();
        // Show and activation events queue this repeatedly; the Tag property lets only the first
        // run do the work.
        if (ps.Closing || property("Tag").toString() == QLatin1String("Initialized"))
            return;
        // Set before the message box and the file open: the box runs its own event loop, in which
        // another queued activation would otherwise repeat the start.
        setProperty("Tag", QStringLiteral("Initialized"));
        if (!ps.PendingMessages.isEmpty()) {
            MCMsgBox(QStringLiteral("Load Errors"), ps.PendingMessages, mbInformation);
            ps.PendingMessages.clear();
        }
        // The session file named on the command line.
        if (!ps.SessionFile.isEmpty()) {
            // The title is set again after the open, so that it shows the names in force by then.
            DIMXOpen(ps.SessionFile, false, false);
            VQ_FormTitleSet();
            statisticDiagnosticWrite();
        }
    });
}

bool frmVelquor::VQ_FormUnload()
{
    // An error is reported and the unload goes on; only a cancel at the save question stops it.
    return vq::Trap(QStringLiteral("frmVelquor: VQ_FormUnload"), true, [&] {
        // Done before the position is read further down, so a minimized state is not what gets
        // saved.
        if (isMinimized())
            setWindowState(Qt::WindowMaximized);
        ProgramState& ps = gProgramState();
        // The question is asked only when something has changed. A refusal returns before Closing
        // is set, so the program carries on as before.
        if ((ps.DataChanged || ps.SpecChanged) && !DIMXSaveQuery())
            return false;
        // Set before the shutdown and before events are processed, so an activation arriving
        // meanwhile returns at once.
        ps.Closing = true;
        if (m_actionReturnEvent == 0)
            m_actionReturnEvent = arCancel;
        clsMouseStyle mouse;
        mouse.setStyle(vbHourglass);
        if (gUtilix) {
            // The position is stored ahead of the shutdown call; VQ_FormLoad reads it back from
            // the same setting.
            INIValueSet(0, MCFormPositionGet(this));
            VQPRShutdown();
        }
        QApplication::processEvents();
        return true;
    });
}

bool frmVelquor::event(QEvent* event)
{
    // The base class handles the event first. The timers below have the window as their context,
    // so Qt drops a pending one if the window is destroyed.
    const bool handled = QMainWindow::event(event);
    // The first activation runs once the window is on screen, outside its show handling.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { VQ_FormActivate(); });
    return handled;
}

void frmVelquor::closeEvent(QCloseEvent* event)
{
    // Once an unload has succeeded, a further close event is accepted without asking or shutting
    // down again.
    if (!m_unloaded && !VQ_FormUnload()) {
        event->ignore();
        return;
    }
    m_unloaded = true;
    event->accept();
}

bool frmVelquorShow()
{
    return vq::Trap(QStringLiteral("frmVelquor: Show"), false, [] {
        auto* window = new frmVelquor();
        // A window that failed to load is never shown and gets no close event, so it has to be
        // deleted by hand.
        if (!window->VQ_FormLoad()) {
            delete window;
            return false;
        }
        window->show();
        return true;
    });
}
