#pragma once
// Shared between the writer and the reader of the session file: the busy cursor, the
// session lock's raw calls and the handling of the two kinds of failure the file procedures
// tell apart (70, the file in use by another program, and any other error).

#include "RuntimeError.h"

#include "clsMouseStyle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

namespace difile {

// Busy cursor over one operation (only where a screen exists).
struct Busy {
    clsMouseStyle mouse;
    Busy()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            mouse.setStyle(vbHourglass);
    }
};

// Takes the session lock on the file: 0 when held, 70 when another process holds a lock on
// it (or it cannot be opened for lack of permission), another error number otherwise.
long LockTake(const QString& path);
// Tests whether a file could be read or replaced now: 0, or 70 when another process locks it.
long LockProbe(const QString& path, bool exclusive);

// Marks the session path that a ".vdm" open leads to ("" clears it): saving to it asks before
// an existing file of that name is replaced.
void ConvertedSessionSet(const QString& path);

} // namespace difile
