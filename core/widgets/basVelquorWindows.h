#pragma once
// The window side of the program's start-up and shutdown: the Qt application, the message
// box installed behind MCMsgBox, the unload of the windows left open at shutdown, and the
// process exit status.

#include <functional>

// Whether any window of the program is loaded (shown or not); message boxes are queued until
// one is.
bool VQPRWindowsLoaded();

// Installs frmMsgBox as MCMsgBox's presenter and the unload of the other windows as the
// shutdown service.
void VQPRWindowsInstall();

// The program: creates the application, runs the program's wiring `installServices` (every
// layer's service hooks, the window layer's included), runs Main and the message loop. Returns the exit status:
// 0 after the main window closed, 1 when start-up failed (a message says so, or stderr when
// there is no display).
// While it runs it holds the running-program lock (InstanceLock.h) that the updater checks.
//
// Test aid: with the environment variable VQ_CLOSE_AFTER_START set, every dialog that opens
// is closed through its close box and then the main window is closed, as a user would, so a
// test can run the built program to its end.
int VQPRRun(int argc, char** argv, const std::function<void()>& installServices);
