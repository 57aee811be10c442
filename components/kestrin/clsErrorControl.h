#pragma once
// The error-control object: appends one line per reported error to "ErrorLog.txt" and, on
// request, shows the error dialog. Callers create one object per error, unlock it with
// setPassword(VQ_KESTRIN_LOCK) and call ErrorMsg once. Nothing is ever thrown to the caller.

#include <QString>

class clsErrorControl {
public:
    // Finds the log folder and rotates a log larger than 256000 bytes to "ErrorLog.old".
    clsErrorControl();
    ~clsErrorControl();
    clsErrorControl(const clsErrorControl&) = delete;
    clsErrorControl& operator=(const clsErrorControl&) = delete;

    // Write-only lock. The Kestrin lock value unlocks the object (for good); any other value
    // logs "ErrorControlPassword: Invalid Password" and leaves it as it was.
    void setPassword(long value);

    // Logs "<strRoutineName>: <message> (<number>)" unless bolDoNotLog, where the message is
    // strMsg, else strErrorDescription (empty for number 0 without strMsg). With
    // bolShowUserInterface (and a number or a message) the error dialog is shown modally first.
    // Returns false when locked; otherwise true, or with bolResolveError whether the user
    // resolved the drive problem through Retry.
    bool ErrorMsg(long lngErrorNumber, const QString& strErrorDescription, const QString& strRoutineName,
                  bool bolShowUserInterface = false, bool bolDoNotLog = false, const QString& strMsg = {},
                  const QString& strMsgTitle = {}, const QString& strAdditionalInfo = {},
                  bool bolResolveError = false);

private:
    bool m_unlocked = false;
};
