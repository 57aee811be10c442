// Statistics of plain value arrays for the chart engine and the report pages.
#include "basStatistics.h"
#include "basStatisticsInternal.h"

#include "RuntimeError.h"

#include <algorithm>
#include <cmath>

using vq::Variant;
using vqstat::Elements;
using vqstat::Label;
using vqstat::RoundTo;

namespace vqstat {

std::vector<double> ToDoubles(const Variant& values, long count)
{
    const std::vector<Variant>& items = Elements(values);
    std::size_t n = items.size();
    if (count >= 0 && static_cast<std::size_t>(count) < n)
        n = static_cast<std::size_t>(count);
    std::vector<double> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(items[i].ToDouble());
    return out;
}

Variant DoublesToArray(const std::vector<double>& values)
{
    vq::VArray a;
    // An empty vector gives the bounds 0 to -1.
    a.ReDim(0, static_cast<long>(values.size()) - 1);
    for (std::size_t i = 0; i < values.size(); ++i)
        a.Data()[i] = values[i];
    return a;
}

// The caller must make sure that groups * k does not exceed the size of x, as nothing is checked
// here. The means are left unrounded, and k = 1 simply returns the values, which cumulative sums
// of individuals rely on.
std::vector<double> SubgroupMeans(const std::vector<double>& x, int k, long groups)
{
    std::vector<double> out(static_cast<std::size_t>(groups));
    for (long g = 0; g < groups; ++g) {
        double sum = 0;
        for (int i = 0; i < k; ++i)
            sum += x[static_cast<std::size_t>(g * k + i)];
        out[static_cast<std::size_t>(g)] = sum / k;
    }
    return out;
}

// Needs the same precondition as SubgroupMeans, and k of at least 1, because the iterators are
// dereferenced without a test for an empty group.
std::vector<double> SubgroupRanges(const std::vector<double>& x, int k, long groups)
{
    std::vector<double> out(static_cast<std::size_t>(groups));
    for (long g = 0; g < groups; ++g) {
        const auto first = x.begin() + g * k;
        const auto [lo, hi] = std::minmax_element(first, first + k);
        out[static_cast<std::size_t>(g)] = *hi - *lo;
    }
    return out;
}

} // namespace vqstat

namespace {

// The lower limit keeps the n - 1 divisor of the group deviations above 0; the upper one matches
// the last n in the STConstant tables.
bool validSubgroupSize(long k)
{
    return k >= 2 && k <= 25;
}

// A number element: Empty and texts that are no number do not count.
bool numericElement(const Variant& v, double* out)
{
    // Empty is ruled out by name so that blank entries are skipped and not counted as 0. On false,
    // *out keeps its former value, so callers must test the result first.
    if (v.IsEmpty() || v.IsNull() || !v.IsNumeric())
        return false;
    *out = v.ToDouble();
    return true;
}

// The number of complete subgroups to use: `groups` when given (at most those the values hold).
long subgroupCount(const std::vector<double>& x, long k, long groups)
{
    // Integer division drops an incomplete last subgroup: 17 values with k = 5 give 3. Asking for
    // 10 groups still gives 3, asking for 2 gives 2. k must already be checked, or this could
    // divide by 0.
    const long available = static_cast<long>(x.size()) / k;
    return groups < 0 ? available : std::min(groups, available);
}

// Shared frame of the per-subgroup procedures: nothing unless k is 2..25 and a group exists.
template <typename F>
Variant perSubgroup(const char* label, const Variant& values, long k, long groups, F&& compute)
{
    return vq::Trap(Label(label), Variant(), [&]() -> Variant {
        if (!validSubgroupSize(k))
            return {};
        const std::vector<double> x = vqstat::ToDoubles(values);
        const long g = subgroupCount(x, k, groups);
        // Reached with fewer than k values or when 0 groups were asked for.
        if (g <= 0)
            return {};
        std::vector<double> out = compute(x, static_cast<int>(k), g);
        // Rounding happens once here, so the calculations passed in return raw results.
        for (double& v : out)
            v = RoundTo(v);
        return vqstat::DoublesToArray(out);
    });
}

} // namespace

Variant STMiscStatMean(const Variant& values)
{
    return vq::Trap(Label("STMiscStatMean"), Variant(), [&]() -> Variant {
        const std::vector<double> x = vqstat::ToDoubles(values);
        // Blank elements count in the divisor here: 4, Empty, 8 gives 12 / 3 = 4.
        if (x.empty())
            return {};
        double sum = 0;
        for (double v : x)
            sum += v;
        return RoundTo(sum / static_cast<double>(x.size()));
    });
}

Variant STMiscStatSum(const Variant& values)
{
    return vq::Trap(Label("STMiscStatSum"), Variant(), [&]() -> Variant {
        double sum = 0, v = 0;
        for (const Variant& item : Elements(values))
            if (numericElement(item, &v))
                sum += v;
        // Without any numeric element the sum is 0, not Empty.
        return RoundTo(sum);
    });
}

Variant STMiscStatRange(const Variant& values)
{
    return vq::Trap(Label("STMiscStatRange"), Variant(), [&]() -> Variant {
        bool any = false;
        double lo = 0, hi = 0, v = 0;
        for (const Variant& item : Elements(values)) {
            if (!numericElement(item, &v))
                continue;
            // The first number sets both ends. Starting from 0 would make the range of 5 and 7
            // come out as 7 and not 2.
            lo = any ? std::min(lo, v) : v;
            hi = any ? std::max(hi, v) : v;
            any = true;
        }
        return RoundTo(hi - lo);
    });
}

long STMiscStatTargetAboveBelow(const Variant& values, double target, bool below)
{
    return vq::Trap(Label("STMiscStatTargetAboveBelow"), 0L, [&] {
        long count = 0;
        double v = 0;
        // Both comparisons are strict, so a value equal to the target is counted neither above nor
        // below.
        for (const Variant& item : Elements(values))
            if (numericElement(item, &v) && (below ? v < target : v > target))
                ++count;
        return count;
    });
}

double STMiscNumberHGLWValue(const Variant& values, double target, bool below, long lastIndex)
{
    return vq::Trap(Label("STMiscNumberHGLWValue"), 0.0, [&] {
        if (!values.IsArray())
            return 0.0;
        const vq::VArray& a = values.Array();
        if (!a.IsAllocated())
            return 0.0;
        // lastIndex is a position within the array's own bounds, not a count; a negative one means
        // the whole array, and one past the end is cut back.
        const long last = lastIndex < 0 ? a.UBound() : std::min(lastIndex, a.UBound());
        double count = 0, v = 0;
        for (long i = a.LBound(); i <= last; ++i)
            if (numericElement(a(i), &v) && (below ? v < target : v > target))
                ++count;
        return count;
    });
}

Variant STMiscStatDevFNom(const Variant& nominal, const Variant& value)
{
    return vq::Trap(Label("STMiscStatDevFNom"), Variant(), [&]() -> Variant {
        return RoundTo(value.ToDouble() - nominal.ToDouble());
    });
}

long STMiscSubGroupsGet(const Variant& values, long k, long count)
{
    return vq::Trap(Label("STMiscSubGroupsGet"), 0L, [&] {
        if (!validSubgroupSize(k))
            return 0L;
        // A negative count means all elements. A given count is used as it stands and is not
        // compared with the array: 23 with k = 5 gives 4.
        if (count < 0)
            count = static_cast<long>(Elements(values).size());
        return count / k;
    });
}

Variant STMiscStatXBar(const Variant& values, long k, long groups)
{
    return perSubgroup("STMiscStatXBar", values, k, groups, vqstat::SubgroupMeans);
}

Variant STMiscStatRanges(const Variant& values, long k, long groups)
{
    return perSubgroup("STMiscStatRanges", values, k, groups, vqstat::SubgroupRanges);
}

// Sample standard deviation of each subgroup from the sum and the sum of squares. For 2, 4, 6
// these are 12 and 56, so the variance is (3 * 56 - 144) / (3 * 2) = 4 and the result 2.
Variant STMiscStatStdDevGroup(const Variant& values, long k, long groups)
{
    return perSubgroup("STMiscStatStdDevGroup", values, k, groups,
                       [](const std::vector<double>& x, int size, long g) {
                           std::vector<double> out(static_cast<std::size_t>(g));
                           for (long j = 0; j < g; ++j) {
                               double s1 = 0, s2 = 0;
                               for (int i = 0; i < size; ++i) {
                                   const double v = x[static_cast<std::size_t>(j * size + i)];
                                   s1 += v;
                                   s2 += v * v;
                               }
                               const double variance = (size * s2 - s1 * s1) / (size * (size - 1.0));
                               // Rounding errors can push the variance of nearly equal values
                               // slightly below 0, and a square root of that would be NaN. A
                               // subgroup without spread reports 0, unlike STMiscStdDev, which
                               // returns Empty.
                               out[static_cast<std::size_t>(j)] = variance > 0 ? std::sqrt(variance) : 0;
                           }
                           return out;
                       });
}

Variant STMiscStatMedians(const Variant& values, long k, long groups)
{
    return perSubgroup("STMiscStatMedians", values, k, groups,
                       [](const std::vector<double>& x, int size, long g) {
                           std::vector<double> out(static_cast<std::size_t>(g));
                           std::vector<double> sub(static_cast<std::size_t>(size));
                           for (long j = 0; j < g; ++j) {
                               // Sorts a copy, as x is shared by all subgroups and must keep its
                               // order. For 5, 1, 3, 4 the sorted copy is 1, 3, 4, 5 and the
                               // median (3 + 4) / 2 = 3.5.
                               std::copy_n(x.begin() + j * size, size, sub.begin());
                               std::sort(sub.begin(), sub.end());
                               const std::size_t mid = static_cast<std::size_t>(size / 2);
                               out[static_cast<std::size_t>(j)] =
                                   size % 2 ? sub[mid] : (sub[mid - 1] + sub[mid]) / 2;
                           }
                           return out;
                       });
}

Variant STMiscStatMovingRanges(const Variant& values, long* lastIndex)
{
    // Set before the work starts, so every early return leaves -1, meaning no ranges.
    if (lastIndex)
        *lastIndex = -1;
    return vq::Trap(Label("STMiscStatMovingRanges"), Variant(), [&]() -> Variant {
        const std::vector<double> x = vqstat::ToDoubles(values);
        if (x.size() < 2)
            return {};
        // n values have n - 1 neighbouring pairs: 3, 5, 4 gives 2, 1 and a lastIndex of 1.
        std::vector<double> out(x.size() - 1);
        for (std::size_t i = 0; i + 1 < x.size(); ++i)
            out[i] = RoundTo(std::fabs(x[i] - x[i + 1]));
        if (lastIndex)
            *lastIndex = static_cast<long>(out.size()) - 1;
        return vqstat::DoublesToArray(out);
    });
}

Variant STMiscStdDev(const Variant& values, long lastIndex)
{
    return vq::Trap(Label("STMiscStdDev"), Variant(), [&]() -> Variant {
        const std::vector<double> x = vqstat::ToDoubles(values, lastIndex < 0 ? -1 : lastIndex + 1);
        const double n = static_cast<double>(x.size());
        if (x.size() < 2)
            return {};
        double s1 = 0, s2 = 0;
        for (double v : x) {
            s1 += v;
            s2 += v * v;
        }
        // A sum of exactly 0 (values symmetric about 0) is an ordinary case, not a missing one.
        const double variance = (n * s2 - s1 * s1) / (n * (n - 1));
        // Written as a negated test so that NaN also ends here. Equal values give Empty, not 0.
        if (!(variance > 0))
            return {};
        const double result = RoundTo(std::sqrt(variance));
        // A spread too small for 12 decimals rounds to 0 and is reported as Empty as well, so a
        // numeric result is never 0.
        if (result == 0)
            return {};
        return result;
    });
}

// Estimates sigma as the mean subgroup range divided by d2 for k. The values 1, 3, 4, 8 with k = 2
// have the ranges 2 and 4, mean 3, and 3 / 1.128 is about 2.66.
Variant STMiscStdDevSigmaHat(const Variant& values, long k)
{
    return vq::Trap(Label("STMiscStdDevSigmaHat"), Variant(), [&]() -> Variant {
        if (!validSubgroupSize(k))
            return {};
        const Variant ranges = STMiscStatRanges(values, k, -1);
        const Variant d2 = STConstant(STC_d2, k);
        if (!ranges.IsArray() || d2.IsEmpty())
            return {};
        const Variant mean = STMiscStatMean(ranges);
        if (mean.IsEmpty())
            return {};
        const double result = RoundTo(mean.ToDouble() / d2.ToDouble());
        if (result == 0)
            return {};
        return result;
    });
}

Variant STMiscStatCumulativeSums(const Variant& values, long k, const Variant& target, long* count,
                                 bool individuals)
{
    // *count is both input and output: it limits the values on entry and returns the number of
    // sums. It must be read before it is cleared, and clearing it first leaves 0 on each early
    // return.
    const long countIn = count ? *count : -1;
    if (count)
        *count = 0;
    return vq::Trap(Label("STMiscStatCumulativeSums"), Variant(), [&]() -> Variant {
        const std::vector<double> all = vqstat::ToDoubles(values);
        std::vector<double> x = all;
        if (countIn >= 0 && static_cast<std::size_t>(countIn) < x.size())
            x.resize(static_cast<std::size_t>(countIn));
        // For individuals each value is its own group and k is ignored, which is why the size
        // check below is skipped for them.
        const int size = individuals ? 1 : static_cast<int>(k);
        if (!individuals && !validSubgroupSize(k))
            return {};
        const long groups = static_cast<long>(x.size()) / size;
        if (groups <= 0)
            return {};
        double aim = 0;
        if (target.IsEmpty()) {
            const Variant mean = STMiscStatMean(values);
            if (mean.IsEmpty())
                return {};
            aim = mean.ToDouble();
        } else {
            aim = target.ToDouble();
        }
        const std::vector<double> means = vqstat::SubgroupMeans(x, size, groups);
        // One element longer than the means, because the series starts from a 0 point. Means 10,
        // 12, 11 against a target of 11 give 0, -1, 0, 0, and *count becomes 4.
        std::vector<double> sums(means.size() + 1, 0.0);
        for (std::size_t j = 0; j < means.size(); ++j)
            sums[j + 1] = RoundTo(sums[j] + (means[j] - aim));
        if (count)
            *count = static_cast<long>(sums.size());
        return vqstat::DoublesToArray(sums);
    });
}

long STMiscStatBinCount(const Variant& values, long count)
{
    return vq::Trap(Label("STMiscStatBinCount"), 0L, [&] {
        const long n = count < 0 ? static_cast<long>(Elements(values).size()) : count;
        // Keeps log2 away from 0 and negative counts.
        if (n <= 0)
            return 0L;
        // Grows by one bin per doubling of n: 32 values give 5 + 1 = 6, and 100 values give 7.64,
        // rounded to 8.
        return static_cast<long>(vq::RoundBankers(std::log2(static_cast<double>(n)) + 1));
    });
}

Variant STMiscStatBinData(const Variant& values, long bins, long* maxCount, long count, double low, double high)
{
    return vq::Trap(Label("STMiscStatBinData"), Variant(), [&]() -> Variant {
        if (bins <= 0)
            return {};
        const std::vector<double> x = vqstat::ToDoubles(values, count);
        if (x.empty())
            return {};
        // Both limits at 0 mean "not given", so the range is taken from the data.
        if (low == 0 && high == 0) {
            const auto [lo, hi] = std::minmax_element(x.begin(), x.end());
            low = *lo;
            high = *hi;
        }
        std::vector<long> totals(static_cast<std::size_t>(bins), 0);
        // The extra half percent keeps the largest value inside the last bin. For 0 to 10 in 5
        // bins the width is 2.01 and 10 falls in bin 4; with a width of 2 it would land in bin 5
        // and be dropped.
        const double width = (high - low) / bins * 1.005;
        // No spread between the limits: everything goes in the first bin, which also avoids
        // dividing by 0.
        if (width == 0) {
            totals[0] = static_cast<long>(x.size());
        } else {
            for (double v : x) {
                // The first bin j with low + j w <= v < low + (j + 1) w.
                double j = std::floor((v - low) / width);
                // Skips NaN and values well outside the limits. One bin of slack on either side
                // stays, since the rounded division can miss by one, and the steps below settle
                // the bin against its real edges.
                if (!(j >= -1 && j <= bins))
                    continue;
                while (j > 0 && low + j * width > v)
                    --j;
                while (low + (j + 1) * width <= v)
                    ++j;
                // A value still outside the limits after the steps is left out of the totals, so
                // they can add up to less than the number of values.
                if (j >= 0 && j < bins && low + j * width <= v)
                    ++totals[static_cast<std::size_t>(j)];
            }
        }
        vq::VArray a(0, bins - 1);
        for (long j = 0; j < bins; ++j) {
            a(j) = static_cast<int>(totals[static_cast<std::size_t>(j)]);
            // *maxCount is raised but never reset here, so the caller must set its starting value;
            // several calls can share one to find a common maximum.
            if (maxCount && totals[static_cast<std::size_t>(j)] > *maxCount)
                *maxCount = totals[static_cast<std::size_t>(j)];
        }
        return a;
    });
}
