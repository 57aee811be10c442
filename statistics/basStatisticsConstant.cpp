// The control-chart factors by subgroup size and the average-and-range gauge study factors.
#include "basStatistics.h"
#include "basStatisticsInternal.h"

#include "RuntimeError.h"

#include <array>

namespace {

// Looks up control-chart and gauge-study factors by a kind code and a size n. Each table is a
// fixed row whose position n holds the factor for n, so a lookup is one range check and one index.
// A stored 0 stands for no value, both for unused positions and for limits that do not exist, and
// the caller then gets Empty instead of a number. The rows are constants, so lookups share no
// changing state.
constexpr int kMaxN = 25;
using Row = std::array<double, kMaxN + 1>; // indexed by n; 0 = no value

// Factors for n = 2..25 (index 0 and 1 unused); a 0 is "no limit" in the published table.
constexpr Row kA2 = {0, 0, 1.880, 1.023, 0.729, 0.577, 0.483, 0.419, 0.373, 0.337, 0.308, 0.285, 0.266,
                     0.249, 0.235, 0.223, 0.212, 0.203, 0.194, 0.187, 0.180, 0.173, 0.167, 0.162, 0.157,
                     0.153};
// Listed up to n = 10; the remaining positions are zero-filled, so n = 11..25 gives Empty.
constexpr Row kMedianA2 = {0, 0, 1.880, 1.187, 0.796, 0.691, 0.548, 0.508, 0.433, 0.412, 0.362};
constexpr Row kA3 = {0, 0, 2.659, 1.954, 1.628, 1.427, 1.287, 1.182, 1.099, 1.032, 0.975, 0.927, 0.886,
                     0.850, 0.817, 0.789, 0.763, 0.739, 0.718, 0.698, 0.680, 0.663, 0.647, 0.633, 0.619,
                     0.606};
constexpr Row kB3 = {0, 0, 0, 0, 0, 0, 0.030, 0.118, 0.185, 0.239, 0.284, 0.321, 0.354,
                     0.382, 0.406, 0.428, 0.448, 0.466, 0.482, 0.497, 0.510, 0.523, 0.534, 0.545, 0.555,
                     0.565};
constexpr Row kB4 = {0, 0, 3.267, 2.568, 2.266, 2.089, 1.970, 1.882, 1.815, 1.761, 1.716, 1.679, 1.646,
                     1.618, 1.594, 1.572, 1.552, 1.534, 1.518, 1.503, 1.490, 1.477, 1.466, 1.455, 1.445,
                     1.435};
constexpr Row kD2 = {0, 0, 1.128, 1.693, 2.059, 2.326, 2.534, 2.704, 2.847, 2.970, 3.078, 3.173, 3.258,
                     3.336, 3.407, 3.472, 3.532, 3.588, 3.640, 3.689, 3.735, 3.778, 3.819, 3.858, 3.895,
                     3.931};
// The zeros at n = 2..6 are deliberate: D3 for n = 5 yields Empty, for n = 7 it yields 0.076.
constexpr Row kD3 = {0, 0, 0, 0, 0, 0, 0, 0.076, 0.136, 0.184, 0.223, 0.256, 0.283,
                     0.307, 0.328, 0.347, 0.363, 0.378, 0.391, 0.403, 0.415, 0.425, 0.434, 0.443, 0.451,
                     0.459};
constexpr Row kD4 = {0, 0, 3.267, 2.574, 2.282, 2.114, 2.004, 1.924, 1.864, 1.816, 1.777, 1.744, 1.717,
                     1.693, 1.672, 1.653, 1.637, 1.622, 1.608, 1.597, 1.585, 1.575, 1.566, 1.557, 1.548,
                     1.541};
constexpr Row kE2 = {0, 0, 2.660, 1.772, 1.457, 1.290, 1.184, 1.109, 1.054, 1.010, 0.975};
// Gauge study: K1 by trials, K2 by appraisers, K3 by parts.
constexpr Row kK1 = {0, 0, 0.8862, 0.5908};
constexpr Row kK2 = {0, 0, 0.7071, 0.5231};
constexpr Row kK3 = {0, 0, 0.7071, 0.5231, 0.4467, 0.4030, 0.3742, 0.3534, 0.3375, 0.3249, 0.3146};

// Returns a pointer to a row with static lifetime, or null for an unknown kind, which STConstant
// must test before indexing.
const Row* table(long kind)
{
    switch (kind) {
    case STC_A2: return &kA2;
    case STC_MedianA2: return &kMedianA2;
    case STC_A3: return &kA3;
    case STC_B3: return &kB3;
    case STC_B4: return &kB4;
    case STC_d2: return &kD2;
    case STC_D3: return &kD3;
    case STC_D4: return &kD4;
    case STC_E2: return &kE2;
    case STC_K1: return &kK1;
    case STC_K2: return &kK2;
    case STC_K3: return &kK3;
    default: return nullptr;
    }
}

} // namespace

vq::Variant STConstant(long kind, long n)
{
    return vq::Trap(vqstat::Label("STConstant"), vq::Variant(), [&]() -> vq::Variant {
        const Row* row = table(kind);
        // Checked before indexing, because the row has positions 0..25 and operator[] does not
        // check its range.
        if (!row || n < 2 || n > kMaxN)
            return {};
        const double value = (*row)[static_cast<std::size_t>(n)];
        // Exact comparison works here because the zeros are literals or zero-filled, never
        // computed.
        if (value == 0)
            return {};
        return value;
    });
}
