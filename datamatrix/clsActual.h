#pragma once
// One measured value of one axis for one sample.
//
// ActualInfo 0-7: 0 measured value, 1 and 2 alternate (maximum, minimum) values, 3 bonus,
// 4 deviation, 5 which value is in use (0 measured, 1 index 2, 2 index 1), 6 car position
// (line statistic 5), 7 note (line statistic 0). Entries 0-4 are normalised on store
// (".5" is kept as "0.5", a decimal comma becomes a point, see DIDTValueFormatNA).
//
// LineStat caches the line statistics of the value (ids 1-4 and 6); ids 0 and 5 read and
// write ActualInfo 7 and 6. The cache block is allocated on first store and freed by
// LineStatClear, so a value without cached statistics costs nothing for them.
//
// While gMirrorNegNominal is on, entries 0, 1, 2 and 4 of a value whose axis has a negative
// nominal read negated (fetch the value through clsAxis::Actual first, which records that
// nominal). The bonus (3) is a magnitude and is never negated.

#include "PackedValue.h"
#include "Variant.h"

#include <array>
#include <memory>

class clsActual : public vq::Object {
public:
    vq::Variant ActualInfo(long index) const;
    void setActualInfo(long index, const vq::Variant& value);

    vq::Variant LineStat(long id) const;
    void setLineStat(long id, const vq::Variant& value);
    bool LineStatClear();

    // The stored entry as it is, without mirroring (for fast walks; index 0-7 unchecked).
    const PackedValue& ActualInfoStored(long index) const { return m_info[static_cast<std::size_t>(index)]; }

private:
    using LineStatSlots = std::array<PackedValue, 5>; // ids 1, 2, 3, 4, 6
    static int lineSlot(long id);

    std::array<PackedValue, 8> m_info;
    std::unique_ptr<LineStatSlots> m_lineStats;
};
