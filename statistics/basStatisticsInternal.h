#pragma once
// Helpers shared by the basStatistics source files; not part of the module's interface.

#include "RuntimeError.h"
#include "Variant.h"

#include <QString>
#include <QStringList>
#include <QStringLiteral>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

class clsActual;
class clsAxis;

namespace vqstat {

// Round to `places` decimals, halves to even, as the statistics store every result.
// Values whose scaled form is already whole (large magnitudes) are returned unchanged.
inline double RoundTo(double value, int places = 12)
{
    static constexpr double kScale[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
    constexpr double kTwo52 = 4503599627370496.0; // from 2^52 on a double has no fraction
    if (places < 0 || places > 12 || !std::isfinite(value))
        return value;
    const double scaled = value * kScale[places];
    if (!(std::fabs(scaled) < kTwo52))
        return value;
    // Adding and taking away 2^52 rounds the magnitude to a whole number, halves to even.
    const double whole = (std::fabs(scaled) + kTwo52) - kTwo52;
    return std::copysign(whole, scaled) / kScale[places];
}

inline const QString& Label(const char* procedure)
{
    thread_local vq::TrapLabels labels("basStatistics: ");
    return labels.Get(procedure);
}

// The elements of an array argument; a non-array gives none.
inline const std::vector<vq::Variant>& Elements(const vq::Variant& values)
{
    static const std::vector<vq::Variant> kNone;
    return values.IsArray() ? values.Array().Data() : kNone;
}

// Every element converted to a double (Empty reads 0, a non-number raises Type mismatch).
std::vector<double> ToDoubles(const vq::Variant& values, long count = -1);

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

// ---- statistics context ------------------------------------------------------------------
// What cached statistics depend on besides the data: the mirror mode, "CPU Calc Position"
// and the subgroup size. The low bits (mirror, CPU Calc Position) also steer line statistics.
std::uint32_t CurrentContext();
constexpr std::uint32_t kLineContextMask = 0x1FFu;
// Drops the caches of an axis (and of its values) that were filled under another context.
void EnsureContext(const std::shared_ptr<clsAxis>& axis);

// A value of the model as a number, read locale-independently: Empty and texts without a
// leading number read 0.
double StatNumber(const vq::Variant& value);
// An "empty" entry as the statistics test it: Empty or the empty text.
bool Blank(const vq::Variant& value);

// ---- tolerances of an axis, as line statistics use them -----------------------------------
struct Tolerance {
    double nominal = 0;
    bool hasPlus = false, hasMinus = false;
    double plus = 0, minus = 0; // minus is a magnitude
    bool bonusAdds = false;     // "Bonus Use" on, "CPU Calc Position" not 1, the axis carries bonus
};
Tolerance ToleranceOf(const std::shared_ptr<clsAxis>& axis);
bool operator==(const Tolerance& a, const Tolerance& b);

// Deviation of a value from the nominal, rounded.
inline double DeviationOf(double value, const Tolerance& t)
{
    return RoundTo(value - t.nominal);
}

// Out By of a deviation (bonus: ActualInfo 3 as a number): the amount beyond the tolerance
// of its side, rounded, with the sign of the deviation; 0 inside or without any tolerance.
inline double OutByOf(double deviation, double bonus, const Tolerance& t)
{
    if (!t.hasPlus && !t.hasMinus)
        return 0;
    // Above nominal the plus side (with the bonus where it adds), else the minus side; a
    // missing side counts 0. Written as selects: the side of a value is not predictable.
    const double plusSide = (t.hasPlus ? t.plus : 0) + (t.bonusAdds ? bonus : 0);
    const double minusSide = t.hasMinus ? t.minus : 0;
    const double beyond = std::fabs(deviation) - (deviation > 0 ? plusSide : minusSide);
    if (!(beyond > 0) || RoundTo(beyond) == 0) // inside (nearly always): no rounding needed
        return 0;
    const double out = RoundTo(beyond);
    return deviation < 0 ? -out : out;
}

// % Tol. Used of a value with its deviation.
double TolPercentUsedOf(double value, double deviation, double bonus, const Tolerance& t);

// ---- the working list of column statistics (one for the whole program) --------------------
struct ColumnStatCache {
    // Key of the list: the caller's key text, the axis's match ID and occurrence, the axis
    // object and the statistics context.
    bool keyed = false;
    QString key, matchID, occurrence;
    const clsAxis* axis = nullptr;
    std::uint32_t context = 0;
    bool listMode = false;
    bool modeChanged = false;
    vq::Variant sampleIDs; // the list of list mode

    std::vector<double> values; // the numeric values in list order
    std::vector<double> bonus;  // their bonus (ActualInfo 3); empty when every bonus is 0
    std::vector<double> scratch; // working copy for the median
    long upper = -1;            // values.size() - 1
    long count = 0;             // values.size()
    std::array<long, 4> typeCounts{}; // by DIDTValueType: 0 empty, 1 numeric, 2 pass, 3 reject
    vq::Variant rBar, xBarBar;

    // Deviation and out-of-tolerance summary of the list under the tolerance it was worked out for.
    struct OutOfTolerance {
        bool ready = false;
        Tolerance tolerance;
        long rejects = 0;       // numeric values with a non-zero out-by
        bool anyOut = false;
        double largestOut = 0;  // the non-zero out-by of largest magnitude, earliest on ties
        double largestDeviation = 0; // the deviation of largest magnitude, earliest on ties
    } outOfTolerance;

    // Sums over the list, worked out once per list when first needed (mean of id 27).
    bool momentsReady = false;
    vq::Variant mean;      // id 27
    double sumSquaresSample = 0; // sum of round((x - mean)^2 / (n - 1), 12)
    double sumSquaresPop = 0;    // sum of (x - mean)^2 / n
    double sumCubes = 0, sumFourths = 0;

    void Clear();
};
ColumnStatCache& Cache();
// Fills the moments of the current list (mean, squares, cubes, fourth powers).
void EnsureMoments();
// The out-of-tolerance summary of the current list under the axis's tolerance now.
const ColumnStatCache::OutOfTolerance& EnsureOutOfTolerance(const std::shared_ptr<clsAxis>& axis);

} // namespace vqstat
