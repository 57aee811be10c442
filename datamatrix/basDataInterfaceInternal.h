#pragma once
// Small helpers shared by the procedures of basDataInterface (not part of its interface).

#include "RuntimeError.h"
#include "Variant.h"

#include "clsMouseStyle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

namespace di {

inline const QString kCrLf = QStringLiteral("\r\n");

// The error label of a basDataInterface procedure: "basDataInterface: <name>".
inline const QString& Label(const char* name)
{
    thread_local vq::TrapLabels labels("basDataInterface: ");
    return labels.Get(name);
}

// Unset, Null or the empty text.
inline bool IsBlank(const vq::Variant& v)
{
    return v.IsEmpty() || v.IsNull() || (v.IsString() && v.ToString().isEmpty());
}

// A Boolean true, or a text that reads "TRUE" in any case (as the bags keep flags read from files).
inline bool IsTrue(const vq::Variant& v)
{
    return v.IsBoolean() ? v.ToBool() : v.ToString().toUpper() == QLatin1String("TRUE");
}

// Busy cursor over one operation (only where there is a screen to show it on).
struct Busy {
    clsMouseStyle mouse;
    Busy()
    {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            mouse.setStyle(vbHourglass);
    }
};

} // namespace di
