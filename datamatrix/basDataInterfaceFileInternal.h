#pragma once
// Shared between the writer and the reader of the session file and the job-information file:
// the session lock's raw calls and the handling of the two kinds of failure the file procedures
// tell apart (70, the file in use by another program, and any other error).

#include "RuntimeError.h"
#include "basDataInterfaceInternal.h"

#include <QString>

#include <functional>

namespace difile {

using di::Busy;

// The trap of the file procedures. Error 70 (the file in use by another program) runs inUse
// when one is given; any other error is reported under label and runs failed. Both give false;
// otherwise the body's own result.
template <typename F>
bool FileTrap(const QString& label, F&& body, const std::function<void()>& inUse, const std::function<void()>& failed)
{
    bool error = false, denied = false;
    const auto sink = [&](long number, const QString& description, const QString& where) {
        error = true;
        denied = number == vq::errPermissionDenied && inUse;
        if (!denied)
            vq::ReportError(number, description, where);
    };
    const bool result = vq::TrapTo(vq::ErrorSink(sink), label, false, std::forward<F>(body));
    if (!error)
        return result;
    if (denied)
        inUse();
    else if (failed)
        failed();
    return false;
}

// The two failure boxes of a save: "File in Use" for the path, and the unknown error.
void SaveInUseShow(const QString& path);
void SaveFailedShow();

// Takes the session lock on the file: 0 when held, 70 when another process holds a lock on
// it (or it cannot be opened for lack of permission), another error number otherwise.
long LockTake(const QString& path);
// Tests whether a file could be read or replaced now: 0, or 70 when another process locks it.
long LockProbe(const QString& path, bool exclusive);

// Marks the session path that a ".vdm" open leads to ("" clears it): saving to it asks before
// an existing file of that name is replaced.
void ConvertedSessionSet(const QString& path);

} // namespace difile
