/*
 * Reports one error: shows the dialog if asked, then writes a log line. The constructor prepares
 * the log, setPassword unlocks the object and ErrorMsg does the work, returning false at once
 * while locked. Exceptions are caught in each step, so a failing dialog still leads to a log
 * entry.
 */
#include "clsErrorControl.h"

#include "basErrorControl.h"
#include "frmErrorControl.h"

#include "RuntimeError.h"
#include "vqBuildConfig.h"

#include <QApplication>
#include <QThread>

namespace {

// The dialog needs a widget application and its thread; anything else is a failure to show.
void requireUserInterface()
{
    // The instance is null when no application exists; the cast then gives null too, so both cases
    // raise the same error.
    const QCoreApplication* app = QCoreApplication::instance();
    if (!qobject_cast<const QApplication*>(app))
        vq::Raise(vq::errInvalidCall, QStringLiteral("No user interface available"));
    if (QThread::currentThread() != app->thread())
        vq::Raise(vq::errInvalidCall, QStringLiteral("Error dialog called outside the user-interface thread"));
}

// The label logged when the dialog could not be shown.
QString showFailure(const QString& description, long number, const QString& label)
{
    // Wraps the original label so that the log line holds both errors: for routine "LoadPart" it
    // reads "ErrorControlErrorMsg (No user interface available - <number> - LoadPart)".
    return QStringLiteral("ErrorControlErrorMsg (") + description + QStringLiteral(" - ") + QString::number(number)
        + QStringLiteral(" - ") + label + QStringLiteral(")");
}

} // namespace

clsErrorControl::clsErrorControl()
{
    // An exception must not leave the constructor; it is turned into a log line and the object
    // stays usable.
    try {
        kestrin::EC_Initialize();
    } catch (...) {
        kestrin::EC_LogWrite(QStringLiteral("ErrorControlInitialize"));
    }
}

clsErrorControl::~clsErrorControl() = default;

void clsErrorControl::setPassword(long value)
{
    if (value == VQ_KESTRIN_LOCK)
        m_unlocked = true;
    else
        kestrin::EC_LogWrite(QStringLiteral("ErrorControlPassword: Invalid Password"));
}

bool clsErrorControl::ErrorMsg(long lngErrorNumber, const QString& strErrorDescription, const QString& strRoutineName,
                               bool bolShowUserInterface, bool bolDoNotLog, const QString& strMsg,
                               const QString& strMsgTitle, const QString& strAdditionalInfo, bool bolResolveError)
{
    if (!m_unlocked)
        return false;
    try {
        QString label = strRoutineName;
        // A given message wins over the description, and number 0 without a message gives an empty
        // text.
        const QString text = !strMsg.isEmpty() ? strMsg : lngErrorNumber != 0 ? strErrorDescription : QString();
        bool success = false;
        // Number 0 without a message has nothing to show, so the dialog is skipped, though the
        // line is still logged.
        if ((lngErrorNumber != 0 || !strMsg.isEmpty()) && bolShowUserInterface) {
            // This inner try keeps a dialog failure from skipping the log call below; only the
            // label changes.
            try {
                requireUserInterface();
                frmErrorControl dialog;
                dialog.setErrorNumber(lngErrorNumber);
                dialog.setErrorDescription(strErrorDescription);
                dialog.setMsg(strMsg);
                dialog.setTitle(strMsgTitle);
                dialog.setAdditionalInfo(strAdditionalInfo);
                dialog.setResolve(bolResolveError);
                dialog.ShowModal();
                success = dialog.Success();
            } catch (const vq::RuntimeError& e) {
                label = showFailure(e.Description(), e.Number(), label);
            } catch (const std::exception& e) {
                // Other exceptions carry no number of their own, so errInvalidCall stands in for
                // it.
                label = showFailure(QString::fromUtf8(e.what()), vq::errInvalidCall, label);
            }
        }
        if (!bolDoNotLog)
            kestrin::EC_LogWrite(label + QStringLiteral(": ") + text + QStringLiteral(" (")
                                 + QString::number(lngErrorNumber) + QStringLiteral(")"));
        // Without bolResolveError the result is true even if the dialog could not be shown; with
        // it, only a successful Retry gives true.
        return bolResolveError ? success : true;
    } catch (...) {
        return false;
    }
}
