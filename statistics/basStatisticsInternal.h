#pragma once
// Helpers shared by the basStatistics source files; not part of the module's interface.

#include "Variant.h"

#include <QString>
#include <QStringList>
#include <QStringLiteral>

#include <cmath>
#include <vector>

namespace vqstat {

// Round to `places` decimals, halves to even, as the statistics store every result.
// Values whose scaled form is already whole (large magnitudes) are returned unchanged.
inline double RoundTo(double value, int places = 12)
{
    static const double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    if (places < 0 || places > 12 || !std::isfinite(value))
        return value;
    const double scaled = value * kScale[places];
    if (std::fabs(scaled) >= 4503599627370496.0) // 2^52: no fraction left to round
        return value;
    return std::nearbyint(scaled) / kScale[places];
}

inline QString Label(const char* procedure)
{
    return QStringLiteral("basStatistics: ") + QLatin1StringView(procedure);
}

// The elements of an array argument; a non-array gives none.
inline const std::vector<vq::Variant>& Elements(const vq::Variant& values)
{
    static const std::vector<vq::Variant> kNone;
    return values.IsArray() ? values.Array().Data() : kNone;
}

// Every element converted to a double (Empty reads 0, a non-number raises Type mismatch).
std::vector<double> ToDoubles(const vq::Variant& values, long count = -1);

// A text array (lower bound 0), or Empty when the list is empty.
inline vq::Variant TextArray(const QStringList& items)
{
    if (items.isEmpty())
        return {};
    vq::VArray a(0, static_cast<long>(items.size()) - 1);
    for (long i = 0; i < static_cast<long>(items.size()); ++i)
        a(i) = items[i];
    return a;
}

// The element count of an array argument (0 for anything else).
inline long ElementCount(const vq::Variant& values)
{
    return values.IsArray() ? values.Array().Count() : 0;
}

// A result array of doubles, lower bound 0.
vq::Variant DoublesToArray(const std::vector<double>& values);

// Per-subgroup results over complete subgroups of k consecutive values.
std::vector<double> SubgroupMeans(const std::vector<double>& x, int k, long groups);
std::vector<double> SubgroupRanges(const std::vector<double>& x, int k, long groups);

} // namespace vqstat
