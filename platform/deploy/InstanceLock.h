#pragma once
// The running-program mark: every running Velquor holds a shared lock on "Velquor.lock" in the
// user's runtime folder for as long as it runs; the updater asks whether anyone holds it before
// it replaces the program's files. Several copies of the program may run at once (each holds
// the lock shared); the mark only tells that one does.

#include <QString>

namespace vq {

// The lock file: the per-user runtime folder ($XDG_RUNTIME_DIR) + "/Velquor.lock".
QString InstanceLockPath();

class InstanceLock {
public:
    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // Takes the shared lock (creating the file); false when the runtime folder is unusable.
    bool Hold();
    bool Held() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

// True while any process holds the lock of a running program.
bool InstanceRunning();

} // namespace vq
