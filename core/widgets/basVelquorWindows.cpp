/*
 * Starts the program on Qt and supplies the window functions that other code calls through hooks:
 * whether windows exist, how a message box is shown, and how leftover windows are closed. VQPRRun
 * checks for a display, creates the application, takes the running lock, sets the fonts, lets the
 * caller install its services, and then runs Main followed by the event loop. Start-up counts as
 * failed when Main returns false or leaves no program window open.
 */
#include "basVelquorWindows.h"

#include "DialogTestHook.h"
#include "FontSubstitutions.h"
#include "InstanceLock.h"
#include "ProgramState.h"
#include "SpecialFolders.h"
#include "basMisc.h"
#include "basVelquor.h"
#include "frmMsgBox.h"

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// The program's own windows: top-level windows and dialogs (menus, tool tips and the like
// are no windows of the program).
QList<QWidget*> programWindows()
{
    QList<QWidget*> windows;
    // Without a widget application there can be no windows, so the question may be asked before
    // one exists.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return windows;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if ((type == Qt::Window || type == Qt::Dialog) && !w->testAttribute(Qt::WA_DontShowOnScreen))
            windows << w;
    }
    return windows;
}

QString windowName(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

long showMessageBox(MsgBoxRequest& request)
{
    // An owner that is not a widget casts to null, and the box then opens without a parent.
    frmMsgBox box(qobject_cast<QWidget*>(request.owner));
    box.setTitle(request.title);
    box.setMsg(request.message);
    box.setMsgBoxStyle(request.style);
    box.setCopy(request.copy);
    box.setAskVisible(request.askVisible);
    box.setAsk(request.ask);
    const long result = box.ShowModal();
    // The request carries data both ways: the state of the tick box is handed back to the caller
    // through it.
    request.ask = box.Ask();
    return result;
}

void unloadOtherWindows(bool debugMode)
{
    for (QWidget* w : programWindows()) {
        if (w->objectName() == QLatin1String("frmVelquor"))
            continue;
        // The box below runs its own event loop, in which the window may be deleted; the guard is
        // then null and the close is skipped.
        QPointer<QWidget> guard(w);
        if (debugMode) {
            QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Velquor Dovrane"),
                            QStringLiteral("Form still active:") + windowName(w), QMessageBox::Ok);
            DialogTestHook::Arm(box, box.text());
            box.exec();
        }
        if (guard)
            guard->close();
    }
}

// A display is needed unless Qt is told to draw elsewhere (offscreen, a framebuffer ...).
bool displayAvailable()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

QString startFailureText()
{
    QString text = QStringLiteral("Velquor could not be started.");
    const QString logFolder = vq::PublicDocumentsFolder();
    if (!logFolder.isEmpty())
        text += QStringLiteral("\n\nThe reason was written to the error log \"ErrorLog.txt\" in the folder:\n") +
                logFolder;
    return text;
}

// The test aid of VQ_CLOSE_AFTER_START: closes each modal dialog as it opens, naming it and its
// message on the error output so a test sees what a person would have read, then, once the
// start-up road is done, the main window.
void closeAfterStartAid(const bool& started)
{
    // Polling works during Main as well, because an open modal dialog runs an event loop of its
    // own that keeps the timer firing.
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(100);
    // `started` is captured by reference, so the caller's variable must outlive the timer.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &started] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            QStringList texts;
            for (const QTextEdit* edit : modal->findChildren<QTextEdit*>())
                texts << edit->toPlainText();
            std::fprintf(stderr, "Velquor: closing \"%s\": %s\n", qPrintable(modal->windowTitle()),
                         qPrintable(texts.join(QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '))));
            // One dialog per tick; another one still open beneath it is handled at the next tick,
            // 100 ms later.
            modal->close();
            return;
        }
        if (!started)
            return;
        timer->stop();
        QApplication::closeAllWindows();
    });
    timer->start();
}

} // namespace

bool VQPRWindowsLoaded() { return !programWindows().isEmpty(); }

void VQPRWindowsInstall()
{
    MsgBoxPresenter presenter;
    presenter.windowsLoaded = &VQPRWindowsLoaded;
    presenter.show = &showMessageBox;
    MCMsgBoxPresenterSet(std::move(presenter));
    gVQPRServices().OtherWindowsUnload = &unloadOtherWindows;
}

int VQPRRun(int argc, char** argv, const std::function<void()>& installServices)
{
    // Asked before QApplication is created, since its constructor ends the process when no display
    // can be opened.
    if (!displayAvailable()) {
        std::fprintf(stderr, "Velquor could not be started: no display is available (DISPLAY is not set).\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velquor"));
    // Held until the process ends, so the updater can tell that the program is running.
    vq::InstanceLock instance;
    instance.Hold();
    vq::FontSubstitutionsInstall();
    // Set before the services and Main run, so the windows they create start with the right font.
    vq::ProgramFontSet();
    if (installServices)
        installServices();

    // Static because the timer's lambda keeps a reference to it.
    static bool started = false;
    if (!qEnvironmentVariableIsEmpty("VQ_CLOSE_AFTER_START"))
        closeAfterStartAid(started);

    const bool ok = Main();
    started = true;
    if (!ok || programWindows().isEmpty()) {
        const QString text = startFailureText();
        std::fprintf(stderr, "%s\n", qPrintable(text));
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Velquor Dovrane"), text, QMessageBox::Ok);
        DialogTestHook::Arm(box, text);
        // With the test aid on, the text goes to the error output alone and no box waits for an
        // answer.
        if (qEnvironmentVariableIsEmpty("VQ_CLOSE_AFTER_START"))
            box.exec();
        return 1;
    }
    return app.exec();
}
