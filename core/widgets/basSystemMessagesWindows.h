#pragma once
// The window side of basSystemMessages: hooking a window installs Qt event filters and signal
// connections that turn what happens to it into the module's messages and hand them to
// SMWindowProc (core/basSystemMessages.h):
// - the mouse wheel reaching the window (or a scroll area's viewport) -> smMouseWheel;
// - the program becoming active or inactive, for a hooked top-level window -> smActivateApp;
// - the header of a hooked list or table: a column resized -> smnHeaderItemChanging, a divider
//   grabbed and let go -> smnHeaderBeginTrack / smnHeaderEndTrack, a column dragged ->
//   smnHeaderBeginDrag / smnHeaderEndDrag, the button let go -> smnReleasedCapture;
// - the scroll bars of a hooked scroll area -> smHScroll / smVScroll; while a grid is hooked
//   (SMGridScrollBlocked) the mouse, wheel and keys on those scroll bars are swallowed, and a
//   hooked grid does not scroll itself by the wheel (the wheel is still routed to its host,
//   which moves the grid after ending the cell edit);
// - the window being destroyed -> its pair is removed.
//
// The window list holds this program's own top-level windows only: the desktop's other
// programs' windows cannot be reached from here. Handles are native window ids
// (QWidget::internalWinId), as MCFormbyHandle takes them.
//
// Every procedure traps its own errors and returns false or 0 without reporting them.

#include "basSystemMessages.h"

#include <QString>
#include <QStringList>

#include <vector>

class QObject;
class QWidget;

// Hooks the window; its messages go to `host`'s Form_Events. Without a host the window must
// host itself (have a Form_Events method). False when there is no window, it is hooked
// already, or there is no host. Hooking a grid (vq::FlexGridView) blocks grid scrolling.
bool SMWindowHook(QWidget* object, QObject* host = nullptr);
// Removes the hook and the window's filters; false when the window was not hooked.
bool SMWindowUnhook(const QObject* handle);

// The visible, enabled, unowned top-level windows of the program: titles (the class name for
// an untitled window) and handles, in the application's order. False when there is none.
bool SMWindowListGet(QStringList& titles, std::vector<quintptr>& handles);
// True when a listed window's title begins with the text (case ignored).
bool SMWindowTitleExists(const QString& text);
// The top-level window with exactly that title; 0 when none or the title is blank.
quintptr SMWindowFind(const QString& title);
// The handle when it names an existing window; a handle of 0 takes the window found by title.
quintptr SMWindowValidate(quintptr handle, const QString& title = QString());
// The owner window's handle / whether the window is visible / enabled (a window behind a modal
// dialog counts as disabled); 0 or false when the window is not found.
quintptr SMWindowParentGet(quintptr handle, const QString& title = QString());
bool SMWindowIsVisible(quintptr handle, const QString& title = QString());
bool SMWindowIsEnabled(quintptr handle, const QString& title = QString());
