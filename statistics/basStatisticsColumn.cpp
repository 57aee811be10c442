// The column statistics behind STColumnStat. Each reads the working list that STColumnStat
// set up; a statistic that needs another asks STColumnStat with key "" (the list as it is).
#include "basStatistics.h"
#include "basStatisticsInternal.h"

#include "ProgramState.h"
#include "RuntimeError.h"
#include "clsAxis.h"

#include <algorithm>
#include <cmath>

using vq::Variant;
using namespace vqstat;

namespace {

using AxisRef = const std::shared_ptr<clsAxis>&;

// Leaving out the sample IDs keeps a nested request in the mode, axis or sample list, of the
// statistic that asked. Callers must expect "" and pass the result through number() or Blank()
// before doing arithmetic with it.
Variant dep(AxisRef axis, long id)
{
    return STColumnStat(axis, id, QString());
}

// A computed statistic as a number; "" and Empty are none.
bool number(const Variant& v, double* out)
{
    // Goes by the variant's type, so a text is refused even if it spells a number. On false *out
    // is left untouched; callers therefore test the result and do not rely on the value.
    if (!v.IsNumberType())
        return false;
    *out = v.ToDouble();
    return true;
}

// The smaller of two optional results ("" when neither is a number).
Variant smallerOf(const Variant& a, const Variant& b)
{
    double x = 0, y = 0;
    const bool hasA = number(a, &x), hasB = number(b, &y);
    // A missing side is ignored and does not blank the result: PPU 1.2 with PPL 0.9 gives 0.9,
    // while PPU 1.2 with PPL "" gives 1.2. That is how Ppk, Cpk and Z Min still work with a
    // one-sided tolerance.
    if (hasA && hasB)
        return std::min(x, y);
    if (hasA)
        return x;
    if (hasB)
        return y;
    return QString();
}

// Cp or Pp: (USL - LSL) / (6 sigma); an upper-only tolerance may report the one-sided index.
Variant capability(AxisRef axis, long sigmaId, long oneSidedId)
{
    double usl = 0, lsl = 0, sigma = 0;
    const bool hasUSL = number(dep(axis, CS_USL), &usl);
    const bool hasLSL = number(dep(axis, CS_LSL), &lsl);
    // A sigma of 0 counts as no sigma, which keeps the division below from running on zero.
    const bool hasSigma = number(dep(axis, sigmaId), &sigma) && sigma != 0;
    // With USL 10.3, LSL 9.7 and sigma 0.05 this is 0.6 / 0.3 = 2.
    if (hasUSL && hasLSL && hasSigma)
        return RoundTo((usl - lsl) / (6 * sigma));
    // Applies to a missing LSL only; a lower-only tolerance always ends in "". The one-sided id is
    // Ppk or Cpk, whose lower index is "" without an LSL, so the result is the upper index. This
    // cannot loop, because neither Ppk nor Cpk asks for Pp or Cp.
    if (hasSigma && hasUSL && !hasLSL && gProgramState().CPPPUnilateralsReport == 1 && !Blank(dep(axis, CS_Mean)))
        return dep(axis, oneSidedId);
    return QString();
}

// (USL - centre) / (k sigma) or (centre - LSL) / (k sigma), rounded.
Variant sideIndex(AxisRef axis, bool upper, double centre, double sigma, double k)
{
    double limit = 0;
    // Without this limit the side has no index, and smallerOf then uses the other one.
    if (!number(dep(axis, upper ? CS_USL : CS_LSL), &limit))
        return QString();
    // Callers must have ruled out sigma 0. A centre of 10.1, USL 10.3, sigma 0.05 and k 3 give 0.2
    // / 0.15 = 1.333333333333. The result is negative when the centre lies beyond the limit.
    return RoundTo((upper ? limit - centre : centre - limit) / (k * sigma));
}

Variant reciprocal(AxisRef axis, long id)
{
    // The source index is 0 when USL equals LSL, and "" is returned then instead of dividing. A Pp
    // of 2 gives a PR of 0.5.
    double v = 0;
    if (!number(dep(axis, id), &v) || v == 0)
        return QString();
    return RoundTo(1 / v);
}

// The k-th smallest element (0-based), leaving every element before index k no larger and
// every one after it no smaller. Quickselect with a partition free of unpredictable branches:
// measured values in random order make a branching partition mispredict on every other element.
double selectKth(std::vector<double>& x, std::size_t k)
{
    // Invariant of the loop: k lies in [lo, hi), nothing before lo is larger than an element
    // inside, and nothing from hi on is smaller.
    std::size_t lo = 0, hi = x.size();
    while (hi - lo > 32) {
        const double a = x[lo], b = x[lo + (hi - lo) / 2], c = x[hi - 1];
        // For 7, 2, 5 this is max(2, min(7, 5)) = 5. The pivot is an element of the range, so the
        // pass below can never put the whole range on the left side.
        const double pivot = std::max(std::min(a, b), std::min(std::max(a, b), c)); // median of three
        // [lo, store) < pivot; then, if that is empty, [lo, store) == pivot (the smallest).
        std::size_t store = lo;
        // The swap runs for every element and only the step of store depends on the comparison.
        // With pivot 4, the values 5, 1, 4 become 1, 5, 4 and then 1, 4, 5, with store one past
        // the 1. x[i] must be written before x[store], so that nothing is lost when both are the
        // same element.
        for (std::size_t i = lo; i < hi; ++i) {
            const double v = x[i];
            x[i] = x[store];
            x[store] = v;
            store += v < pivot ? 1 : 0;
        }
        // Nothing is below the pivot, so it is the minimum, as when all values are equal.
        // Continuing with store == lo would leave the range unchanged and loop forever; this
        // second pass gathers the copies of the pivot at the front so that lo can move past them.
        if (store == lo) {
            for (std::size_t i = lo; i < hi; ++i) {
                const double v = x[i];
                x[i] = x[store];
                x[store] = v;
                store += v <= pivot ? 1 : 0;
            }
            if (store == lo)
                break; // no order among the elements (a NaN): leave it to nth_element
            // Position k falls among the copies of the pivot, so x[k] already holds it and the
            // promised order around k is in place.
            if (k < store)
                return pivot;
        }
        (k < store ? hi : lo) = store;
    }
    // Only the remaining range is reordered; the parts outside it are already on the correct side,
    // so the order promised around k holds for the whole array.
    std::nth_element(x.begin() + static_cast<std::ptrdiff_t>(lo), x.begin() + static_cast<std::ptrdiff_t>(k),
                     x.begin() + static_cast<std::ptrdiff_t>(hi));
    return x[k];
}

} // namespace

Variant STColumnStatOKCount(AxisRef axis)
{
    static const QString label = Label("STColumnStatOKCount");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        const ColumnStatCache& c = Cache();
        double good = 0;
        // Without either tolerance, and with NonTolAsOK off, the measured values are not counted
        // as good and only typeCounts[2] contributes.
        if (gProgramState().NonTolAsOK || !Blank(axis->AxisInfo(4)) || !Blank(axis->AxisInfo(5))) {
            const double rejects = StatNumber(dep(axis, CS_Reject));
            // The reject count includes typeCounts[3], which is not part of the tolerance check,
            // so it is taken out again before subtracting. With count 20, 5 rejects and
            // typeCounts[3] = 2, good is 20 - (5 - 2) = 17.
            good = c.count - (rejects - c.typeCounts[3]);
        }
        const double total = good + c.typeCounts[2];
        if (total == 0)
            return QString();
        return static_cast<int>(total);
    });
}

Variant STColumnStatRejectCount(AxisRef axis)
{
    static const QString label = Label("STColumnStatRejectCount");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        // Adds the values found out of tolerance to the entries that count as rejects by their
        // type alone. STColumnStatOKCount relies on exactly this sum, so change both together.
        const long rejects = EnsureOutOfTolerance(axis).rejects + Cache().typeCounts[3];
        if (rejects == 0 && !gProgramState().RejOutByAsZero)
            return QString();
        return static_cast<int>(rejects);
    });
}

Variant STColumnStatMaxDevTol(AxisRef axis)
{
    static const QString label = Label("STColumnStatMaxDevTol");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        const ColumnStatCache::OutOfTolerance& o = EnsureOutOfTolerance(axis);
        // The flag decides, not the amount, so that "nothing out" can be shown as "" or 0
        // according to the setting.
        if (o.anyOut)
            return o.largestOut;
        return gProgramState().RejOutByAsZero ? Variant(0.0) : Variant(QString());
    });
}

Variant STColumnStatPPK(AxisRef axis)
{
    static const QString label = Label("STColumnStatPPK");
    return vq::Trap(label, Variant(), [&]() -> Variant { return smallerOf(dep(axis, CS_PPU), dep(axis, CS_PPL)); });
}

Variant STColumnStatPPKUL(AxisRef axis, bool upper)
{
    static const QString label = Label("STColumnStatPPKUL");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        double s = 0, mean = 0;
        // Tested from left to right: the mean is requested only once a usable, nonzero deviation
        // exists.
        if (Cache().count <= 0 || !number(dep(axis, CS_StdDev), &s) || s == 0 || !number(dep(axis, CS_Mean), &mean))
            return QString();
        return sideIndex(axis, upper, mean, s, 3);
    });
}

Variant STColumnStatPP(AxisRef axis)
{
    static const QString label = Label("STColumnStatPP");
    // Differs from Cp only in the sigma: the deviation of all values here, the subgroup-range
    // estimate there.
    return vq::Trap(label, Variant(), [&]() -> Variant { return capability(axis, CS_StdDev, CS_Ppk); });
}

Variant STColumnStatPR(AxisRef axis)
{
    static const QString label = Label("STColumnStatPR");
    return vq::Trap(label, Variant(), [&]() -> Variant { return reciprocal(axis, CS_Pp); });
}

Variant STColumnStatStdDevSample(AxisRef)
{
    static const QString label = Label("STColumnStatStdDevSample");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        if (Cache().upper <= 0)
            return QString();
        EnsureMoments();
        // Despite its name, sumSquaresSample is used as the finished variance, since its root is
        // the result. Rounding comes before the zero test, so a spread that rounds to 0 also
        // becomes "" and never reaches a divisor.
        const double s = RoundTo(std::sqrt(Cache().sumSquaresSample));
        if (s == 0)
            return QString();
        return s;
    });
}

Variant STColumnStatCPK(AxisRef axis)
{
    static const QString label = Label("STColumnStatCPK");
    return vq::Trap(label, Variant(), [&]() -> Variant { return smallerOf(dep(axis, CS_CPU), dep(axis, CS_CPL)); });
}

Variant STColumnStatCPKUL(AxisRef axis, bool upper)
{
    static const QString label = Label("STColumnStatCPKUL");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        double sigma = 0, centre = 0;
        // The centre is the mean of the subgroup means, read straight from the working list and
        // not requested as a statistic. It must already be worked out by then; otherwise it is no
        // number and the index is "".
        if (!number(dep(axis, CS_SigmaHat), &sigma) || sigma == 0 || !number(Cache().xBarBar, &centre))
            return QString();
        return sideIndex(axis, upper, centre, sigma, 3);
    });
}

Variant STColumnStatCP(AxisRef axis)
{
    static const QString label = Label("STColumnStatCP");
    return vq::Trap(label, Variant(), [&]() -> Variant { return capability(axis, CS_SigmaHat, CS_Cpk); });
}

Variant STColumnStatCR(AxisRef axis)
{
    static const QString label = Label("STColumnStatCR");
    return vq::Trap(label, Variant(), [&]() -> Variant { return reciprocal(axis, CS_Cp); });
}

Variant STColumnStatStdDevSigmaHat(AxisRef)
{
    static const QString label = Label("STColumnStatStdDevSigmaHat");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        double rBar = 0;
        const Variant d2 = STConstant(STC_d2, gProgramState().SubGroupSize);
        // STConstant has no d2 for a subgroup size of 1, so Sigma^ and everything built on it are
        // "" for individual values.
        if (!number(Cache().rBar, &rBar) || d2.IsEmpty())
            return QString();
        // An R-bar of 0.1163 and a d2 of 2.326 give 0.05. An R-bar of 0 passes through as 0, which
        // is why the users of Sigma^ test for it themselves.
        return RoundTo(rBar / d2.ToDouble());
    });
}

Variant STMiscStatMean(const std::shared_ptr<clsAxis>& axis)
{
    static const QString label = Label("STMiscStatMean");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        // The axis is only checked for presence; the mean itself comes from the shared working
        // list, whichever axis that was read from.
        if (!axis)
            return {};
        EnsureMoments();
        return Cache().mean;
    });
}

Variant STColumnStatMeanDev(AxisRef axis)
{
    static const QString label = Label("STColumnStatMeanDev");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        double mean = 0;
        if (!number(dep(axis, CS_Mean), &mean))
            return QString();
        // AxisInfo(3) is the nominal, so the sign tells the direction: positive means the mean
        // lies above it.
        return mean - StatNumber(axis->AxisInfo(3));
    });
}

Variant STColumnStatMin(AxisRef)
{
    static const QString label = Label("STColumnStatMin");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        const std::vector<double>& x = Cache().values;
        // min_element returns the end iterator for an empty list, which must not be dereferenced.
        if (x.empty())
            return QString();
        return *std::min_element(x.begin(), x.end());
    });
}

Variant STColumnStatMax(AxisRef)
{
    static const QString label = Label("STColumnStatMax");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        const std::vector<double>& x = Cache().values;
        if (x.empty())
            return QString();
        return *std::max_element(x.begin(), x.end());
    });
}

Variant STColumnStatMaxDevNominal(AxisRef axis)
{
    static const QString label = Label("STColumnStatMaxDevNominal");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        if (Cache().values.empty())
            return QString();
        return EnsureOutOfTolerance(axis).largestDeviation;
    });
}

Variant STColumnStatRange(AxisRef axis)
{
    static const QString label = Label("STColumnStatRange");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        double lo = 0, hi = 0;
        // A single value has no range, so "" is returned and not 0.
        if (Cache().count <= 1 || !number(dep(axis, CS_Min), &lo) || !number(dep(axis, CS_Max), &hi))
            return QString();
        return std::fabs(hi - lo);
    });
}

Variant STColumnStatMedian(AxisRef)
{
    static const QString label = Label("STColumnStatMedian");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        ColumnStatCache& c = Cache();
        std::vector<double>& x = c.scratch;
        // Selecting reorders the elements, so it works on a copy; the list itself has to keep its
        // sample order for the subgroups. Using the cache's scratch vector lets its memory be used
        // again by later calls.
        x = c.values;
        const std::size_t n = x.size();
        if (n == 0)
            return QString();
        // The middle element(s) of the ascending order, found without a full sort.
        const double upper = selectKth(x, n / 2);
        if (n % 2)
            return upper;
        // After the selection the first n/2 elements are the lower half, so their maximum is the
        // other middle value. For 3, 1, 4, 2 the upper middle is 3, this is 2, and the median is
        // 2.5.
        const double below = *std::max_element(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(n / 2));
        return RoundTo((below + upper) / 2);
    });
}

Variant STColumnStatUSL(AxisRef axis)
{
    static const QString label = Label("STColumnStatUSL");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        const Variant plus = axis->AxisInfo(4);
        // A blank tolerance means there is no limit on this side, which the capability statistics
        // treat as one-sided.
        if (Blank(plus))
            return QString();
        return StatNumber(axis->AxisInfo(3)) + StatNumber(plus);
    });
}

Variant STColumnStatLSL(AxisRef axis)
{
    static const QString label = Label("STColumnStatLSL");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        const Variant minus = axis->AxisInfo(5);
        if (Blank(minus))
            return QString();
        // The lower tolerance is subtracted, so it is expected as a positive amount: nominal 10
        // and tolerance 0.2 give 9.8.
        return StatNumber(axis->AxisInfo(3)) - StatNumber(minus);
    });
}

Variant STColumnStatZMin(AxisRef axis)
{
    static const QString label = Label("STColumnStatZMin");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        double sigma = 0, centre = 0;
        if (!number(dep(axis, CS_SigmaHat), &sigma) || sigma == 0 || !number(Cache().xBarBar, &centre))
            return QString();
        // With k = 1 the distance to the nearer limit is counted in whole sigmas, so Z Min is
        // three times Cpk apart from rounding.
        const Variant z = smallerOf(sideIndex(axis, true, centre, sigma, 1), sideIndex(axis, false, centre, sigma, 1));
        double v = 0;
        return number(z, &v) ? Variant(RoundTo(v)) : z;
    });
}

Variant STColumnStatStdDevPop(AxisRef axis)
{
    static const QString label = Label("STColumnStatStdDevPop");
    return vq::Trap(label, Variant(), [&]() -> Variant {
        if (Cache().count <= 1 || Blank(dep(axis, CS_Mean)))
            return QString();
        EnsureMoments();
        // As with the sample deviation, sumSquaresPop already holds the variance.
        const double s = RoundTo(std::sqrt(Cache().sumSquaresPop));
        if (s == 0)
            return QString();
        return s;
    });
}

namespace {

// Sum of the k-th powers of the deviations from the mean over s^k (n - 1); no 3 subtracted.
Variant momentRatio(AxisRef axis, int power)
{
    double s = 0;
    // This refers to the shared list itself, so the sums are seen through it once EnsureMoments
    // has run; read them only after that call.
    const ColumnStatCache& c = Cache();
    if (c.count <= 0 || !number(dep(axis, CS_StdDev), &s) || s == 0)
        return QString();
    EnsureMoments();
    const double sum = power == 4 ? c.sumFourths : c.sumCubes;
    // For 1, 2, 3, 4, 5 the fourth powers add up to 34 and s^4 is 6.25, so the kurtosis is 34 /
    // (6.25 * 4) = 1.36. A usable deviation needs at least two values, so n - 1 is not 0 here.
    return RoundTo(sum / (std::pow(s, power) * (c.count - 1)));
}

} // namespace

// Normally distributed values come out near 3, not near 0.
Variant STColumnStatKurtosis(AxisRef axis)
{
    static const QString label = Label("STColumnStatKurtosis");
    return vq::Trap(label, Variant(), [&]() -> Variant { return momentRatio(axis, 4); });
}

// The cubes keep their sign: a long tail towards high values gives a positive result, one towards
// low values a negative result, and symmetric values give 0.
Variant STColumnStatSkewness(AxisRef axis)
{
    static const QString label = Label("STColumnStatSkewness");
    return vq::Trap(label, Variant(), [&]() -> Variant { return momentRatio(axis, 3); });
}
