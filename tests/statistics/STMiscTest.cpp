// Array statistics. Expected values are worked out by hand in the comments.
#include "StatFixture.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

using stattest::SinkGuard;
using vq::Variant;

namespace {

Variant list(const std::vector<Variant>& items, long lower = 0)
{
    return vq::VArray::FromList(items, lower);
}

std::vector<double> numbers(const Variant& v)
{
    std::vector<double> out;
    if (v.IsArray())
        for (const Variant& e : v.Array().Data())
            out.push_back(e.ToDouble());
    return out;
}

TEST(STMisc, SumRangeAndMeanOfMixedElements)
{
    // Numbers only: 1.5 + 2.5 + 3 = 7, range 3 - 1.5 = 1.5; Empty and "abc" are skipped.
    const Variant mixed = list({1.5, "2.5", Variant(), "abc", 3});
    EXPECT_DOUBLE_EQ(STMiscStatSum(mixed).ToDouble(), 7);
    EXPECT_DOUBLE_EQ(STMiscStatRange(mixed).ToDouble(), 1.5);
    EXPECT_DOUBLE_EQ(STMiscStatSum(list({"x"})).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(STMiscStatRange(Variant()).ToDouble(), 0);

    // Mean converts every element: 7/3 = 2.3333... rounded to 12 places.
    EXPECT_DOUBLE_EQ(STMiscStatMean(list({1, 2, 4}, 1)).ToDouble(), 2.333333333333);
    // Sum 0.1 + 0.2 is 0.30000000000000004 in doubles; rounded it is 0.3.
    EXPECT_DOUBLE_EQ(STMiscStatSum(list({0.1, 0.2})).ToDouble(), 0.3);

    SinkGuard sink;
    EXPECT_TRUE(STMiscStatMean(mixed).IsEmpty()); // "abc" is no number
    EXPECT_TRUE(STMiscStatMean(Variant()).IsEmpty());
    EXPECT_EQ(sink.labels.value(0), "basStatistics: STMiscStatMean");
}

TEST(STMisc, CountsAboveAndBelowATarget)
{
    const Variant v = list({1, 2, 3, "", Variant(), 5});
    EXPECT_EQ(STMiscStatTargetAboveBelow(v, 2, true), 1);  // 1
    EXPECT_EQ(STMiscStatTargetAboveBelow(v, 2, false), 2); // 3, 5
    EXPECT_EQ(STMiscStatTargetAboveBelow(v, 9, false), 0);
    const Variant w = list({1, 5, Variant(), 7});
    EXPECT_EQ(STMiscNumberHGLWValue(w, 4, false, 1), 1); // elements 0..1: 5
    EXPECT_EQ(STMiscNumberHGLWValue(w, 4, false, -1), 2); // 5, 7
    EXPECT_EQ(STMiscNumberHGLWValue(w, 4, true, 99), 1);  // 1 (the Empty is skipped)
}

TEST(STMisc, DeviationFromNominalIsRounded)
{
    // 10.47 - 10.5 is -0.0299999999999994 in doubles; rounded to 12 places it is -0.03.
    EXPECT_DOUBLE_EQ(STMiscStatDevFNom("10.5", "10.47").ToDouble(), -0.03);
    EXPECT_DOUBLE_EQ(STMiscStatDevFNom(Variant(), 2.5).ToDouble(), 2.5);
    SinkGuard sink;
    EXPECT_TRUE(STMiscStatDevFNom("1", "PASS").IsEmpty());
}

TEST(STMisc, SubgroupProcedures)
{
    const Variant seven = list({1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(STMiscSubGroupsGet(seven, 5), 1);
    EXPECT_EQ(STMiscSubGroupsGet(seven, 2), 3);
    EXPECT_EQ(STMiscSubGroupsGet(seven, 5, 12), 2);
    EXPECT_EQ(STMiscSubGroupsGet(seven, 1), 0);
    EXPECT_EQ(STMiscSubGroupsGet(seven, 26), 0);

    // k = 2 over 1..7: groups (1,2) (3,4) (5,6); the 7 is left over.
    EXPECT_EQ(numbers(STMiscStatXBar(seven, 2)), (std::vector<double>{1.5, 3.5, 5.5}));
    EXPECT_EQ(numbers(STMiscStatRanges(seven, 2)), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(numbers(STMiscStatXBar(seven, 2, 2)), (std::vector<double>{1.5, 3.5}));
    EXPECT_EQ(numbers(STMiscStatXBar(seven, 2, 9)).size(), 3u);

    // (1, 3): S1 = 4, S2 = 10, (2*10 - 16)/(2*1) = 2, sqrt 2 = 1.41421356237310 -> 1.414213562373;
    // (2, 2): variance 0 gives 0.
    EXPECT_EQ(numbers(STMiscStatStdDevGroup(list({1, 3, 2, 2}), 2)), (std::vector<double>{1.414213562373, 0}));

    // Medians: odd k the middle of the sorted subgroup, even k the mean of the two middle ones.
    EXPECT_EQ(numbers(STMiscStatMedians(list({3, 1, 2, 9, 7, 8}), 3)), (std::vector<double>{2, 8}));
    EXPECT_EQ(numbers(STMiscStatMedians(list({4, 1, 3, 2}), 4)), (std::vector<double>{2.5}));

    for (long k : {1L, 26L, 8L}) { // k outside 2..25, or no complete subgroup of 8
        EXPECT_TRUE(STMiscStatXBar(seven, k).IsEmpty()) << k;
        EXPECT_TRUE(STMiscStatRanges(seven, k).IsEmpty()) << k;
        EXPECT_TRUE(STMiscStatStdDevGroup(seven, k).IsEmpty()) << k;
        EXPECT_TRUE(STMiscStatMedians(seven, k).IsEmpty()) << k;
    }
}

TEST(STMisc, MovingRanges)
{
    long last = 99;
    EXPECT_EQ(numbers(STMiscStatMovingRanges(list({1, 4, 2.1}), &last)), (std::vector<double>{3, 1.9}));
    EXPECT_EQ(last, 1);
    EXPECT_TRUE(STMiscStatMovingRanges(list({1}), &last).IsEmpty());
    EXPECT_EQ(last, -1);
}

TEST(STMisc, StandardDeviation)
{
    // Values symmetric about 0 (sum exactly 0) keep their sigma:
    // (-1, 1): (2*2 - 0)/(2*1) = 2, sqrt 2 -> 1.414213562373;
    // (-2..2): S2 = 10, (5*10 - 0)/(5*4) = 2.5, sqrt 2.5 = 1.58113883008419 -> 1.581138830084.
    EXPECT_DOUBLE_EQ(STMiscStdDev(list({-1, 1})).ToDouble(), 1.414213562373);
    EXPECT_DOUBLE_EQ(STMiscStdDev(list({-2, -1, 0, 1, 2})).ToDouble(), 1.581138830084);
    // Elements 0..1 of (1, 3, 100): (2*10 - 16)/2 = 2.
    EXPECT_DOUBLE_EQ(STMiscStdDev(list({1, 3, 100}), 1).ToDouble(), 1.414213562373);
    EXPECT_TRUE(STMiscStdDev(list({3, 3, 3})).IsEmpty()); // variance 0
    EXPECT_TRUE(STMiscStdDev(list({3})).IsEmpty());
    EXPECT_TRUE(STMiscStdDev(Variant()).IsEmpty());
    EXPECT_TRUE(STMiscStdDev(list({0, 0})).IsEmpty());
}

TEST(STMisc, SigmaHatFromSubgroupRanges)
{
    // k = 3: ranges of (1,3,2) and (6,4,5) are 2 and 2, mean 2; 2 / d2(3) = 2 / 1.693
    // = 1.18133490844654 -> 1.181334908447.
    EXPECT_DOUBLE_EQ(STMiscStdDevSigmaHat(list({1, 3, 2, 6, 4, 5}), 3).ToDouble(), 1.181334908447);
    EXPECT_TRUE(STMiscStdDevSigmaHat(list({1, 3, 2, 6, 4, 5}), 1).IsEmpty());
    EXPECT_TRUE(STMiscStdDevSigmaHat(list({2, 2, 2}), 3).IsEmpty()); // range 0
}

TEST(STMisc, CumulativeSums)
{
    // k = 2 over 1..6, target the mean 3.5: subgroup means 1.5, 3.5, 5.5 give
    // C = 0, -2, -2, 0 (4 points).
    long count = -1;
    EXPECT_EQ(numbers(STMiscStatCumulativeSums(list({1, 2, 3, 4, 5, 6}), 2, Variant(), &count, false)),
              (std::vector<double>{0, -2, -2, 0}));
    EXPECT_EQ(count, 4);
    // Individuals of the first three of 1..6 against target 2: 0, -1, -1, 0.
    count = 3;
    EXPECT_EQ(numbers(STMiscStatCumulativeSums(list({1, 2, 3, 4, 5, 6}), 5, 2, &count, true)),
              (std::vector<double>{0, -1, -1, 0}));
    EXPECT_EQ(count, 4);
    count = -1;
    EXPECT_TRUE(STMiscStatCumulativeSums(list({1, 2, 3}), 4, Variant(), &count, false).IsEmpty());
    EXPECT_EQ(count, 0);
}

TEST(STMisc, BinCountAndBinData)
{
    // log2(n) + 1: n = 10 -> 4.32 -> 4; 8 -> 4; 2 -> 2; 1 -> 1; 100 -> 7.64 -> 8.
    const Variant ten = list({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(STMiscStatBinCount(ten), 4);
    EXPECT_EQ(STMiscStatBinCount(ten, 8), 4);
    EXPECT_EQ(STMiscStatBinCount(ten, 2), 2);
    EXPECT_EQ(STMiscStatBinCount(ten, 1), 1);
    EXPECT_EQ(STMiscStatBinCount(ten, 100), 8);
    EXPECT_EQ(STMiscStatBinCount(ten, 0), 0);
    EXPECT_EQ(STMiscStatBinCount(Variant()), 0);

    // (0, 1, 2, 3, 4, 10) in 4 bins: width 10/4 * 1.005 = 2.5125, bins start at 0, 2.5125,
    // 5.025, 7.5375: counts 3, 2, 0, 1 (the maximum 10 falls in the last bin).
    long maxCount = 0;
    EXPECT_EQ(numbers(STMiscStatBinData(list({0, 1, 2, 3, 4, 10}), 4, &maxCount)),
              (std::vector<double>{3, 2, 0, 1}));
    EXPECT_EQ(maxCount, 3);
    // The first 3 elements only, with the caller's limits 0..4: width 1.005: 0, 1 | 2 | - | -.
    maxCount = 0;
    EXPECT_EQ(numbers(STMiscStatBinData(list({0, 1, 2, 3, 4, 10}), 4, &maxCount, 3, 0, 4)),
              (std::vector<double>{2, 1, 0, 0}));
    // All values equal: width 0, every element in bin 0.
    maxCount = 5;
    EXPECT_EQ(numbers(STMiscStatBinData(list({5, 5, 5}), 3, &maxCount)), (std::vector<double>{3, 0, 0}));
    EXPECT_EQ(maxCount, 5);
}

} // namespace
