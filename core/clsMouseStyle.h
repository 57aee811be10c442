#pragma once
// Busy-cursor guard: sets the mouse pointer of an object (a widget, or the whole screen when
// none is given) and puts the saved pointer back when the guard goes out of scope.
//
//   clsMouseStyle mouse;
//   mouse.setStyle(vbHourglass);   // ... long work ...   (restored at the end of the scope)

#include <QCursor>
#include <QObject>
#include <QPointer>

// The mouse-pointer numbers the callers pass.
enum MousePointerValue : int {
    vbDefault = 0, vbArrow = 1, vbCrosshair = 2, vbIbeam = 3, vbIconPointer = 4, vbSizePointer = 5,
    vbSizeNESW = 6, vbSizeNS = 7, vbSizeNWSE = 8, vbSizeWE = 9, vbUpArrow = 10, vbHourglass = 11,
    vbNoDrop = 12, vbArrowHourglass = 13, vbArrowQuestion = 14, vbSizeAll = 15,
};

class clsMouseStyle {
public:
    clsMouseStyle() = default;
    ~clsMouseStyle();
    clsMouseStyle(const clsMouseStyle&) = delete;
    clsMouseStyle& operator=(const clsMouseStyle&) = delete;

    // The pointer to show; the first call saves the object's current pointer.
    void setStyle(int pointer);
    // The object whose pointer is managed (anything with a "cursor" property, i.e. a widget);
    // none means the screen.
    void setObject(QObject* object);

    // The Qt cursor shape of a mouse-pointer number (unknown numbers give the arrow).
    static Qt::CursorShape CursorShape(int pointer);

private:
    void restore();

    QPointer<QObject> m_object;
    bool m_saved = false;
    QCursor m_savedCursor;
    bool m_overrideActive = false; // the screen: our override cursor is on the stack
};
