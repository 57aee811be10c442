#pragma once
// Keyboard and mouse values as the program's event handlers expect them: the Windows virtual
// key codes (vbKeyReturn = 13, vbKeyEscape = 27, vbKeyTab = 9, arrows 37..40, letters
// 65..90 ...), the shift state (1 Shift, 2 Ctrl, 4 Alt) and the mouse button (1 left,
// 2 right, 4 middle).

#include <Qt>

class QKeyEvent;

namespace vq {

enum VbKey : int {
    vbKeyBack = 8, vbKeyTab = 9, vbKeyReturn = 13, vbKeyShift = 16, vbKeyControl = 17, vbKeyMenu = 18,
    vbKeyEscape = 27, vbKeySpace = 32, vbKeyPageUp = 33, vbKeyPageDown = 34, vbKeyEnd = 35, vbKeyHome = 36,
    vbKeyLeft = 37, vbKeyUp = 38, vbKeyRight = 39, vbKeyDown = 40, vbKeyInsert = 45, vbKeyDelete = 46,
    vbKey0 = 48, vbKeyA = 65, vbKeyF1 = 112
};

enum VbShift : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
enum VbButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };

// The key code of a key event; 0 for keys without one.
int VbKeyCode(const QKeyEvent& event);
int VbShiftState(Qt::KeyboardModifiers modifiers);
int VbMouseButton(Qt::MouseButton button);

} // namespace vq
