#pragma once
// An axis place of the PPAP item model: one reference from a PPAP item (or a further place of a
// specification axis) to an axis. AxisInfo 0 feature ID, 1 axis ID, 2 place ID, 3 feature match
// ID, 4 feature occurrence, 5 axis match ID, 6 axis occurrence, 7 match status
// (PPAPMatchStatus), 8 place flag (Boolean).

#include "InfoBag.h"
#include "Variant.h"

class clsPrintJobAxis : public vq::Object {
public:
    vq::Variant AxisInfo(long index) const;
    void setAxisInfo(long index, const vq::Variant& value);

private:
    InfoBag m_axisInfo;
};
