/*
 * Turns a trapped error into a log entry that names the program version and, in diagnostic mode, a
 * box on screen. Once ECInstallErrorSink has run, errors given to the sink reach ECErrorReport,
 * which logs first and then shows the box through whatever presenter is installed. ECErrorReport
 * lets no exception out, since the code that called it is already handling an error.
 */
#include "basErrorChecking.h"

#include "ProgramState.h"
#include "clsErrorControl.h"

#include "RuntimeError.h"
#include "vqBuildConfig.h"

#include <cstdio>
#include <memory>

namespace {

ECMessagePresenter& presenterSlot()
{
    static ECMessagePresenter presenter;
    return presenter;
}

void presentToStderr(const QString& title, const QString& text)
{
    std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
}

// Shows the diagnostic box once: an error raised while the box is being shown (the message
// box reporting its own failure) is logged but not shown again, so the two cannot recurse.
void presentOnce(const QString& title, const QString& text)
{
    static bool presenting = false;
    if (presenting)
        return;
    presenting = true;
    try {
        // The call runs on a copy, so a presenter that installs another one does not destroy the
        // function being executed.
        const ECMessagePresenter presenter = presenterSlot();
        if (presenter)
            presenter(title, text);
        else
            presentToStderr(title, text);
    } catch (...) {
    }
    // Reached after a throwing presenter too, because the catch swallows the exception; a flag
    // left set would suppress every later box.
    presenting = false;
}

} // namespace

QString ECVersionText()
{
    return QStringLiteral("%1.%2.%3").arg(VQ_VERSION_MAJOR).arg(VQ_VERSION_MINOR).arg(VQ_VERSION_PATCH);
}

bool ECErrorReport(long number, const QString& description, const QString& routine, bool showUserInterface,
                   bool doNotLog, const QString& message, const QString& messageTitle,
                   const QString& additionalInfo, bool resolveError)
{
    try {
        bool result = false;
        const QString versioned = ECVersionText() + QStringLiteral(" - ") + routine;
        {
            // The inner scope ends the control's life before the box below is shown.
            const auto control = std::make_unique<clsErrorControl>();
            control->setPassword(VQ_KESTRIN_LOCK);
            result = control->ErrorMsg(number, description, versioned, showUserInterface, doNotLog, message,
                                       messageTitle, additionalInfo, resolveError);
        }
        if (gProgramState().DebugMode)
            presentOnce(QStringLiteral("Error Occurred"), description + QStringLiteral(" (") + QString::number(number)
                                                              + QStringLiteral(") in \r\n") + versioned);
        return result;
    } catch (...) {
        return false;
    }
}

void ECSetMessagePresenter(ECMessagePresenter presenter) { presenterSlot() = std::move(presenter); }

void ECInstallErrorSink()
{
    // The other arguments keep their defaults, so a trapped error is logged with no user
    // interface.
    vq::SetErrorSink([](long number, const QString& description, const QString& label) {
        ECErrorReport(number, description, label);
    });
}
