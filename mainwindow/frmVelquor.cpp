#include "frmVelquor.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basMisc.h"
#include "basMiscWindows.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsMouseStyle.h"
#include "clsUtilix.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>

frmVelquor::frmVelquor(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmVelquor"));
    setAttribute(Qt::WA_DeleteOnClose);
    setCentralWidget(new QWidget(this));
}

frmVelquor::~frmVelquor() = default;

bool frmVelquor::VQ_FormLoad()
{
    return vq::TrapOk(QStringLiteral("frmVelquor: VQ_FormLoad"), [&] {
        m_actionReturnEvent = 0;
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
        if (ps.Closing || property("Tag").toString() == QLatin1String("Initialized"))
            return;
        setProperty("Tag", QStringLiteral("Initialized"));
        if (!ps.PendingMessages.isEmpty()) {
            MCMsgBox(QStringLiteral("Load Errors"), ps.PendingMessages, mbInformation);
            ps.PendingMessages.clear();
        }
    });
}

bool frmVelquor::VQ_FormUnload()
{
    return vq::TrapOk(QStringLiteral("frmVelquor: VQ_FormUnload"), [&] {
        if (isMinimized())
            setWindowState(Qt::WindowMaximized);
        ProgramState& ps = gProgramState();
        ps.Closing = true;
        if (m_actionReturnEvent == 0)
            m_actionReturnEvent = arCancel;
        clsMouseStyle mouse;
        mouse.setStyle(vbHourglass);
        if (gUtilix) {
            INIValueSet(0, MCFormPositionGet(this));
            VQPRShutdown();
        }
        QApplication::processEvents();
    });
}

bool frmVelquor::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The first activation runs once the window is on screen, outside its show handling.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show)
        QTimer::singleShot(0, this, [this] { VQ_FormActivate(); });
    return handled;
}

void frmVelquor::closeEvent(QCloseEvent* event)
{
    // An error inside the unload is reported and the window still closes.
    if (!m_unloaded) {
        m_unloaded = true;
        VQ_FormUnload();
    }
    event->accept();
}

bool frmVelquorShow()
{
    return vq::Trap(QStringLiteral("frmVelquor: Show"), false, [] {
        auto* window = new frmVelquor();
        if (!window->VQ_FormLoad()) {
            delete window;
            return false;
        }
        window->show();
        return true;
    });
}
