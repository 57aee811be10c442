/*
 * Holds one measured value as eight packed entries plus a separately allocated block of line
 * statistics. Both setters write straight to that storage, with text in the first five entries
 * normalised on the way in. Sign mirroring happens only when ActualInfo reads, and depends on the
 * shared global gCurrentNominal, so the value's own axis must have recorded its nominal there
 * before the read. Index checks raise inside the trap of the calling method, which turns a bad
 * index into that method's error result.
 */
#include "clsActual.h"

#include "DataMatrixGlobals.h"
#include "DataNumber.h"
#include "RuntimeError.h"
#include "basDataInterface.h"

namespace {

void checkIndex(long index)
{
    if (index < 0 || index > 7)
        vq::Raise(vq::errSubscript);
}

// Entries that are values of the characteristic and follow the sign of a mirrored nominal.
bool mirrored(long index)
{
    return index == 0 || index == 1 || index == 2 || index == 4;
}

bool nominalNegative()
{
    double nominal;
    return DataNumber::ToNumber(gCurrentNominal, &nominal) && nominal < 0;
}

} // namespace

// Id 5 raises here because LineStat and setLineStat serve it from m_info before asking for a slot.
// Id 6 closes the gap and takes slot 4.
int clsActual::lineSlot(long id)
{
    switch (id) {
    case 1: case 2: case 3: case 4: return static_cast<int>(id - 1);
    case 6: return 4;
    default: vq::Raise(vq::errSubscript);
    }
}

vq::Variant clsActual::ActualInfo(long index) const
{
    return vq::Trap(QStringLiteral("clsActual: Get ActualInfo"), vq::Variant(), [&] {
        checkIndex(index);
        vq::Variant v = m_info[static_cast<std::size_t>(index)].ToVariant();
        // With nominal -5 recorded, a stored "-5.2" reads as the number 5.2. Text that is no
        // number falls through and is returned as stored.
        if (gMirrorNegNominal && mirrored(index) && !v.IsEmpty()) {
            double d;
            if (DataNumber::ToNumber(v, &d) && nominalNegative())
                return vq::Variant(d * -1.0);
        }
        return v;
    });
}

void clsActual::setActualInfo(long index, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsActual: Let ActualInfo"), [&] {
        checkIndex(index);
        // Only text needs normalising; a value that is already a number is stored as it came.
        if (index <= 4 && value.IsString()) {
            QString text = value.ToString();
            DIDTValueFormatNA(text);
            m_info[static_cast<std::size_t>(index)] = vq::Variant(std::move(text));
        } else {
            m_info[static_cast<std::size_t>(index)] = value;
        }
    });
}

vq::Variant clsActual::LineStat(long id) const
{
    return vq::Trap(QStringLiteral("clsActual: Get LineStat"), vq::Variant(), [&] {
        if (id == 0)
            return m_info[7].ToVariant();
        if (id == 5)
            return m_info[6].ToVariant();
        // Resolved before the block is tested, so an unknown id raises even when no statistics are
        // cached.
        const int slot = lineSlot(id);
        return m_lineStats ? (*m_lineStats)[static_cast<std::size_t>(slot)].ToVariant() : vq::Variant();
    });
}

void clsActual::setLineStat(long id, const vq::Variant& value)
{
    vq::TrapOk(QStringLiteral("clsActual: Let LineStat"), [&] {
        if (id == 0 || id == 5) {
            m_info[id == 0 ? 7 : 6] = value;
            return;
        }
        const int slot = lineSlot(id);
        if (!m_lineStats) {
            // Storing Empty where no block exists changes nothing a reader could see, so no block
            // is allocated for it.
            if (value.IsEmpty())
                return;
            m_lineStats = std::make_unique<LineStatSlots>();
        }
        (*m_lineStats)[static_cast<std::size_t>(slot)] = value;
    });
}

bool clsActual::LineStatClear()
{
    // Entries 6 and 7 of m_info, which LineStat shows as ids 5 and 0, are data and not cache, so
    // they survive this.
    m_lineStats.reset();
    return true;
}
