#pragma once
// The value checks of the user controls' property procedures: a value the property does not
// take raises 380 "Invalid property value", which the property's own trap reports.

#include "RuntimeError.h"
#include "Units.h"

#include <QColor>

// A 0/1 property (Appearance, BorderStyle).
inline void ControlFlagCheck(int value)
{
    if (value != 0 && value != 1)
        vq::Raise(vq::errInvalidPropertyValue);
}

// A colour property (&HBBGGRR or a system colour number); the colour it stands for.
inline QColor ControlColourCheck(long value)
{
    const QColor colour = vq::ColorFromLong(value);
    if (!colour.isValid())
        vq::Raise(vq::errInvalidPropertyValue);
    return colour;
}
