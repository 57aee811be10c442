// The control-chart and gauge-study factors against the published table.
#include "basStatistics.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double constant(long kind, long n)
{
    const vq::Variant v = STConstant(kind, n);
    EXPECT_FALSE(v.IsEmpty()) << "kind " << kind << " n " << n;
    return v.IsEmpty() ? 0 : v.ToDouble();
}

TEST(STConstant, SpotValuesOfThePublishedTable)
{
    struct Case { long kind; long n; double value; };
    const Case cases[] = {
        {STC_d2, 5, 2.326}, {STC_A2, 5, 0.577}, {STC_D4, 2, 3.267}, {STC_D3, 7, 0.076},
        {STC_B3, 6, 0.030}, {STC_E2, 2, 2.660}, {STC_MedianA2, 5, 0.691}, {STC_K1, 3, 0.5908},
        {STC_K2, 2, 0.7071}, {STC_K3, 10, 0.3146}, {STC_A3, 25, 0.606}, {STC_B4, 2, 3.267},
        {STC_D4, 3, 2.574}, {STC_K1, 2, 0.8862}, {STC_K2, 3, 0.5231}, {STC_K3, 2, 0.7071},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(constant(c.kind, c.n), c.value) << "kind " << c.kind << " n " << c.n;
}

TEST(STConstant, NothingWhereTheTableHasNoValue)
{
    struct Case { long kind; long n; };
    const Case cases[] = {
        {STC_D3, 2}, {STC_D3, 6}, {STC_B3, 2}, {STC_B3, 5}, {6, 5}, {0, 5}, {14, 5},
        {STC_d2, 1}, {STC_A2, 1}, {STC_d2, 26}, {STC_d2, 0}, {STC_d2, -3},
        {STC_E2, 11}, {STC_MedianA2, 11}, {STC_K1, 4}, {STC_K2, 4}, {STC_K3, 11}, {STC_K3, 1},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(STConstant(c.kind, c.n).IsEmpty()) << "kind " << c.kind << " n " << c.n;
}

// Every kind over n = 0..26: defined exactly on its range (less the table's zeros), and the
// transcription agrees with the relations the factors come from, to the table's three
// decimals: A2 = 3/(d2 sqrt n), E2 = 3/d2, D3 + D4 = 2 and B3 + B4 = 2 where the lower factor
// is not 0.
TEST(STConstant, TableOverAllKindsAndSizes)
{
    struct Range { long kind; long first; long last; };
    const Range ranges[] = {
        {STC_A2, 2, 25}, {STC_MedianA2, 2, 10}, {STC_A3, 2, 25}, {STC_B3, 6, 25}, {STC_B4, 2, 25},
        {STC_d2, 2, 25}, {STC_D3, 7, 25}, {STC_D4, 2, 25}, {STC_E2, 2, 10}, {STC_K1, 2, 3},
        {STC_K2, 2, 3}, {STC_K3, 2, 10},
    };
    for (long kind = -1; kind <= 15; ++kind) {
        const Range* range = nullptr;
        for (const Range& r : ranges)
            if (r.kind == kind)
                range = &r;
        for (long n = 0; n <= 26; ++n) {
            const bool defined = range && n >= range->first && n <= range->last;
            const vq::Variant v = STConstant(kind, n);
            EXPECT_EQ(!v.IsEmpty(), defined) << "kind " << kind << " n " << n;
            if (defined) {
                EXPECT_GT(v.ToDouble(), 0) << "kind " << kind << " n " << n;
            }
        }
    }
    for (long n = 2; n <= 25; ++n) {
        const double d2 = constant(STC_d2, n);
        EXPECT_NEAR(constant(STC_A2, n), 3 / (d2 * std::sqrt(double(n))), 0.0015) << n;
        if (n <= 10) {
            EXPECT_NEAR(constant(STC_E2, n), 3 / d2, 0.0015) << n;
        }
        if (n >= 7) {
            EXPECT_NEAR(constant(STC_D3, n) + constant(STC_D4, n), 2, 0.0015) << n;
        }
        if (n >= 6) {
            EXPECT_NEAR(constant(STC_B3, n) + constant(STC_B4, n), 2, 0.0015) << n;
        }
        if (n > 2) {
            EXPECT_GT(d2, constant(STC_d2, n - 1)) << n;
        }
    }
}

} // namespace
