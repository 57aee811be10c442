/*
 * Sets the mouse pointer of one object, or of the whole application when no object is set, and
 * puts the former one back on destruction. setObject picks the target and has to come before
 * setStyle, which translates the pointer number through CursorShape.
 */
#include "clsMouseStyle.h"

#include "RuntimeError.h"

#include <QGuiApplication>
#include <QVariant>

clsMouseStyle::~clsMouseStyle()
{
    // Trapped because an exception must not leave a destructor.
    vq::TrapOk(QStringLiteral("clsMouse: Class_Terminate"), [&] { restore(); });
}

Qt::CursorShape clsMouseStyle::CursorShape(int pointer)
{
    switch (pointer) {
    case vbCrosshair: return Qt::CrossCursor;
    case vbIbeam: return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll: return Qt::SizeAllCursor;
    case vbSizeNESW: return Qt::SizeBDiagCursor;
    case vbSizeNS: return Qt::SizeVerCursor;
    case vbSizeNWSE: return Qt::SizeFDiagCursor;
    case vbSizeWE: return Qt::SizeHorCursor;
    case vbUpArrow: return Qt::UpArrowCursor;
    case vbHourglass: return Qt::WaitCursor;
    case vbNoDrop: return Qt::ForbiddenCursor;
    case vbArrowHourglass: return Qt::BusyCursor;
    case vbArrowQuestion: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
    }
}

void clsMouseStyle::setObject(QObject* object)
{
    vq::TrapOk(QStringLiteral("clsMouse: Let Object"), [&] { m_object = object; });
}

void clsMouseStyle::setStyle(int pointer)
{
    vq::TrapOk(QStringLiteral("clsMouse: Let Style"), [&] {
        if (m_object) {
            // Saved on the first change only; otherwise a second style would replace the original
            // cursor with our own.
            if (!m_saved) {
                m_savedCursor = m_object->property("cursor").value<QCursor>();
                m_saved = true;
            }
            m_object->setProperty("cursor", QCursor(CursorShape(pointer)));
            return;
        }
        // The screen: our pointer lies on the application's override stack above whatever was there.
        m_saved = true;
        if (pointer == vbDefault) {
            restore();
        } else if (m_overrideActive) {
            // Changing the top entry keeps ours the only one we added, so a single restore is
            // enough after several styles.
            QGuiApplication::changeOverrideCursor(QCursor(CursorShape(pointer)));
        } else {
            QGuiApplication::setOverrideCursor(QCursor(CursorShape(pointer)));
            m_overrideActive = true;
        }
    });
}

void clsMouseStyle::restore()
{
    // Without this flag an entry set by other code could be removed.
    if (m_overrideActive) {
        QGuiApplication::restoreOverrideCursor();
        m_overrideActive = false;
    }
    if (m_object && m_saved)
        m_object->setProperty("cursor", m_savedCursor);
}
