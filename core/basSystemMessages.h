#pragma once
// basSystemMessages: hands a window or control messages its framework gives it no event for
// (the mouse wheel, application activation, header tracking of a list, the scroll bars of a
// grid) and lists the program's top-level windows.
//
// A hooked window's messages reach a "host": a form or control with the invokable method
//     Q_INVOKABLE void Form_Events(QObject* lngHandle, long lngMsg, long lngParam);
// called by name with the hooked window, the message (or notification code) and its first
// parameter. This module keeps the hook table and decides per message whether it is routed to
// the host and whether it goes on to the window. The window side (Qt event filters that turn
// events and signals into these messages, SMWindowHook/SMWindowUnhook and the window list) is
// core/widgets/basSystemMessagesWindows.h.
//
// Handles: a hooked window is named by its object (the pointer stays usable as a key while the
// object is being destroyed); top-level windows in the window list by their native window id.
//
// Every procedure traps its own errors and returns false or 0 without reporting them.

#include "Variant.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// The messages a host can receive (lngMsg), with the numbers the hosts test for.
enum SMMessage : long {
    smDestroy = 2,      // the hooked window is being destroyed (never routed)
    smActivateApp = 28, // lngParam 1: the program became active, 0: another program did
    smNotify = 78,      // a header notification; routed with lngMsg = its code below
    smHScroll = 276,    // a scroll bar action; lngParam is its code (SMScrollCode)
    smVScroll = 277,
    smMouseWheel = 522, // lngParam: the turn in the high word (120 a notch, negative towards
                        // the user), the mouse buttons and Shift/Ctrl in the low word
};

// Header notification codes (lngMsg of a routed smNotify).
enum SMNotification : long {
    smnReleasedCapture = -16,    // the header let the mouse go after a click
    smnCustomDraw = -12,         // never routed
    smnHeaderItemChanging = -300, // a column is being resized
    smnHeaderBeginTrack = -306,  // the user grabbed a column divider
    smnHeaderEndTrack = -307,    // ... and let it go
    smnHeaderBeginDrag = -310,   // the user began to drag a column
    smnHeaderEndDrag = -311,     // ... and dropped it
};

// Scroll action codes (lngParam of smHScroll/smVScroll); a thumb move has the position in the
// high word.
enum SMScrollCode : long {
    smsLineUp = 0, smsLineDown = 1, smsPageUp = 2, smsPageDown = 3,
    smsThumbPosition = 4, smsThumbTrack = 5, smsTop = 6, smsBottom = 7, smsEndScroll = 8,
};

// Mouse and key state bits of the wheel's low word.
enum SMKeyState : long { smkLButton = 1, smkRButton = 2, smkShift = 4, smkControl = 8, smkMButton = 16 };

// One hooked window and its host, in order of hooking.
struct SMHookPair {
    const QObject* handle = nullptr; // identity of the hooked window
    QPointer<QObject> window;
    QPointer<QObject> host;
};

const std::vector<SMHookPair>& SMHookTable();
// Set while a grid is hooked (a cell is being edited over it); its scroll bars then do nothing.
bool SMGridScrollBlocked();
// Position of the window in the hook table; -1 when it is not hooked.
int SMHookIndex(const QObject* handle);

// The table side of SMWindowHook / SMWindowUnhook: adds a pair (false when the window is
// missing or already hooked; a grid sets SMGridScrollBlocked) / removes one (false when absent;
// clears SMGridScrollBlocked).
bool SMHookTableAdd(QObject* window, QObject* host, bool isGrid);
bool SMHookTableRemove(const QObject* handle);

// The replacement window procedure: a message of a hooked window. True when the message goes
// on to the window as usual, false when it is swallowed. A window that is not hooked gets
// everything.
bool SMWindowProc(const QObject* handle, long msg, long wParam, long lParam);

// The routing decision for pair `index`; true: pass the message on. smNotify carries the
// notification code in lParam.
bool SMMessageRoute(int index, long msg, long wParam, long lParam);

// ---- window list ----------------------------------------------------------------------------

// One top-level window as the enumeration meets it.
struct SMWindowInfo {
    quintptr handle = 0;
    bool hasParent = false; // owned by another window
    bool visible = false;
    bool enabled = false;
    QString text;      // window title
    QString className; // taken when the title is empty (up to 64 characters)
};

// Enumeration callback: a visible, enabled window without a parent is appended to the lists
// with its title (or class name), cut at its first NUL. Always 1 (go on).
long SMWindowEnumProc(const SMWindowInfo& window, QStringList& titles, std::vector<quintptr>& handles);

// The text up to its first NUL character.
QString SMStringTrimNull(const QString& text);
// Number of elements of a one-dimensional array; 0 for no array or an array without elements.
long SMArrayCount(const vq::Variant& array);

// Quiet trap of this module: any error gives `fail`, nothing is reported.
template <typename R, typename F>
R SMTrapQuiet(R fail, F&& body)
{
    try {
        return std::forward<F>(body)();
    } catch (...) {
        return fail;
    }
}
