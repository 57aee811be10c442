// Column statistics of an axis: counts, capability, spread and shape, the subgroup rules, the
// one-sided setting, the caches and the list mode.
#include "StatFixture.h"

#include "DataMatrixGlobals.h"

#include <algorithm>
#include <cstdint>

using stattest::MakeAxis;
using vq::Variant;

namespace {

class ColumnStats : public stattest::StatTest {};

// Nominal 10, +0.05 / -0.03 (USL 10.05, LSL 9.97), subgroup size 5, the ten values
//   10.01 10.03 9.98 10.06 10.00 | 10.02 9.99 10.04 10.01 10.08
// Worked out by hand:
//   sum 100.22, mean 10.022; deviations from the mean (x 1e-3):
//   -12 8 -42 38 -22 -2 -32 18 -12 58; squares sum 0.00876, each term / 9 rounded to 12 places
//   sums to 0.000973333333, s = sqrt = 0.031198290546; Std Dev P = sqrt(0.00876 / 10)
//   = 0.029597297174. Cubes sum 0.00013536, fourth powers sum 0.00001794672:
//   skewness = 0.00013536 / (s^3 x 9) = 0.495285303441, kurtosis = 0.00001794672 / (s^4 x 9)
//   = 2.104841435138.
//   Subgroups: ranges 0.08 and 0.09 -> R-bar 0.085; means 10.016 and 10.028 -> X-double-bar
//   10.022. Sigma^ = 0.085 / d2(5) = 0.085 / 2.326 = 0.036543422184.
//   Cp = 0.08 / (6 Sigma^) = 0.364862745098, CR = 1 / Cp = 2.740756663801;
//   CPU = 0.028 / (3 Sigma^) = 0.255403921569, CPL = 0.052 / (3 Sigma^) = 0.474321568628,
//   Cpk = CPU; Z Min = 0.028 / Sigma^ = 0.766211764706.
//   Pp = 0.08 / (6 s) = 0.427373843245, PR = 2.339871790953; PPU = 0.028 / (3 s)
//   = 0.299161690272, PPL = 0.052 / (3 s) = 0.555585996219, Ppk = PPU.
//   10.06 and 10.08 are out by 0.01 and 0.03: Reject 2, OK 8, Out By 0.03, % 80 / 20.
//   Sorted, the middle pair is 10.01 and 10.02: median 10.015.
const std::vector<QString> kTen = {"10.01", "10.03", "9.98", "10.06", "10.00",
                                   "10.02", "9.99",  "10.04", "10.01", "10.08"};

TEST_F(ColumnStats, TenValuesInTwoSubgroups)
{
    const auto axis = MakeAxis("10", "0.05", "0.03", kTen);
    struct Case { long id; double value; };
    const Case cases[] = {
        {CS_Mean, 10.022},       {CS_StdDev, 0.031198290546},  {CS_StdDevP, 0.029597297174},
        {CS_SigmaHat, 0.036543422184}, {CS_Cp, 0.364862745098}, {CS_CR, 2.740756663801},
        {CS_CPU, 0.255403921569}, {CS_CPL, 0.474321568628},   {CS_Cpk, 0.255403921569},
        {CS_ZMin, 0.766211764706}, {CS_Pp, 0.427373843245},    {CS_PR, 2.339871790953},
        {CS_PPU, 0.299161690272}, {CS_PPL, 0.555585996219},    {CS_Ppk, 0.299161690272},
        {CS_Skewness, 0.495285303441}, {CS_Kurtosis, 2.104841435138},
        {CS_OK, 8}, {CS_Reject, 2}, {CS_OutBy, 0.03}, {CS_PercentOK, 80}, {CS_PercentReject, 20},
        {CS_SampleSize, 10}, {CS_SubgroupSize, 5}, {CS_MeanDev, 0.022}, {CS_Min, 9.98},
        {CS_Max, 10.08}, {CS_MaxDev, 0.08}, {CS_Range, 0.1}, {CS_Median, 10.015},
        {CS_USL, 10.05}, {CS_LSL, 9.97},
    };
    for (const Case& c : cases) {
        const Variant v = CS(axis, c.id);
        ASSERT_TRUE(v.IsNumberType()) << "id " << c.id;
        EXPECT_NEAR(v.ToDouble(), c.value, 2e-12) << "id " << c.id;
    }
}

TEST_F(ColumnStats, OnlyCompleteSubgroupsCount)
{
    // 7 values, subgroup size 5: only 10.01 10.03 9.98 10.06 10.00 form a subgroup (range
    // 0.08, mean 10.016); 11 and 9 are left out. Sigma^ = 0.08 / 2.326 = 0.034393809114,
    // CPU = (10.05 - 10.016) / (3 Sigma^) = 0.32951666667.
    const auto axis = MakeAxis("10", "0.05", "0.03", {"10.01", "10.03", "9.98", "10.06", "10.00", "11", "9"});
    EXPECT_NEAR(CS(axis, CS_SigmaHat).ToDouble(), 0.034393809114, 2e-12);
    EXPECT_NEAR(CS(axis, CS_CPU).ToDouble(), 0.32951666667, 2e-11);
    // Fewer values than one subgroup: no sigma-hat and nothing built on it.
    const auto few = MakeAxis("10", "0.05", "0.03", {"10.01", "10.03", "9.98"});
    for (long id : {CS_SigmaHat, CS_Cp, CS_Cpk, CS_CPU, CS_CPL, CS_CR, CS_ZMin})
        EXPECT_TRUE(IsBlank(CS(few, id))) << id;
    EXPECT_FALSE(IsBlank(CS(few, CS_StdDev)));
    // A subgroup size without d2 leaves sigma-hat blank.
    gProgramState().SubGroupSize = 30;
    EXPECT_TRUE(IsBlank(CS(MakeAxis("10", "0.05", "0.03", kTen), CS_SigmaHat)));
}

TEST_F(ColumnStats, ValuesAreTakenInSampleOrder)
{
    // Added as ID2, ID10, ID1 (values 2, 10, 1): in sample order 1, 2, 10, so with subgroup
    // size 2 the one subgroup is (1, 2): R-bar 1, Sigma^ = 1 / 1.128 = 0.886524822695.
    gProgramState().SubGroupSize = 2;
    const auto axis = MakeAxis("0", "5", "5", {"2", "10", "1"}, {"ID2", "ID10", "ID1"});
    EXPECT_NEAR(CS(axis, CS_SigmaHat).ToDouble(), 0.886524822695, 1e-12);
}

TEST_F(ColumnStats, UpperOnlyToleranceAndSetting84)
{
    // The ten values with only a plus tolerance: Cp falls back to Cpk (= CPU) and Pp to Ppk
    // (= PPU) when setting 84 is 1, and both are blank when it is 0.
    gProgramState().CPPPUnilateralsReport = 1;
    auto axis = MakeAxis("10", "0.05", nullptr, kTen);
    EXPECT_NEAR(CS(axis, CS_Cp).ToDouble(), 0.255403921569, 2e-12);
    EXPECT_NEAR(CS(axis, CS_Pp).ToDouble(), 0.299161690272, 2e-12);
    EXPECT_DOUBLE_EQ(CS(axis, CS_Cp).ToDouble(), CS(axis, CS_Cpk).ToDouble());
    EXPECT_TRUE(IsBlank(CS(axis, CS_CPL)));
    EXPECT_TRUE(IsBlank(CS(axis, CS_LSL)));

    gProgramState().CPPPUnilateralsReport = 0;
    axis = MakeAxis("10", "0.05", nullptr, kTen);
    EXPECT_TRUE(IsBlank(CS(axis, CS_Cp)));
    EXPECT_TRUE(IsBlank(CS(axis, CS_Pp)));
    EXPECT_TRUE(IsBlank(CS(axis, CS_CR)));

    // A lower-only tolerance never falls back.
    gProgramState().CPPPUnilateralsReport = 1;
    axis = MakeAxis("10", nullptr, "0.03", kTen);
    EXPECT_TRUE(IsBlank(CS(axis, CS_Cp)));
    EXPECT_FALSE(IsBlank(CS(axis, CS_Cpk)));
}

TEST_F(ColumnStats, EqualValuesHaveNoSpread)
{
    const auto axis = MakeAxis("10", "0.05", "0.03", {"10.02", "10.02", "10.02", "10.02", "10.02", "10.02"});
    for (long id : {CS_StdDev, CS_StdDevP, CS_Pp, CS_Ppk, CS_PPU, CS_PPL, CS_PR, CS_Kurtosis, CS_Skewness, CS_Cp,
                    CS_Cpk, CS_CR, CS_ZMin})
        EXPECT_TRUE(IsBlank(CS(axis, id))) << id;
    EXPECT_DOUBLE_EQ(CS(axis, CS_SigmaHat).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(CS(axis, CS_Range).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(CS(axis, CS_Mean).ToDouble(), 10.02);
}

TEST_F(ColumnStats, OneValue)
{
    const auto axis = MakeAxis("10", "0.05", "0.03", {"10.04"});
    for (long id : {CS_Mean, CS_Min, CS_Max, CS_Median})
        EXPECT_DOUBLE_EQ(CS(axis, id).ToDouble(), 10.04) << id;
    for (long id : {CS_Range, CS_StdDev, CS_StdDevP, CS_Kurtosis, CS_Skewness, CS_Pp, CS_Ppk})
        EXPECT_TRUE(IsBlank(CS(axis, id))) << id;
}

TEST_F(ColumnStats, CountsWithWords)
{
    // 3 numbers (10.06 out by 0.01), a pass word and two reject words.
    const auto axis = MakeAxis("10", "0.05", "0.03", {"10.01", "PASS", "10.06", "Fail", "FAIL", "9.99"});
    EXPECT_EQ(CS(axis, CS_SampleSize).ToDouble(), 6);
    EXPECT_EQ(CS(axis, CS_Reject).ToDouble(), 3); // one number and two words
    EXPECT_EQ(CS(axis, CS_OK).ToDouble(), 3);     // two numbers and the pass word
    EXPECT_DOUBLE_EQ(CS(axis, CS_PercentOK).ToDouble(), 50);
    EXPECT_DOUBLE_EQ(CS(axis, CS_Mean).ToDouble(), 10.02); // numbers only
}

TEST_F(ColumnStats, NoRejectsAndRejOutByAsZero)
{
    auto axis = MakeAxis("10", "0.05", "0.03", {"10.01", "10.02"});
    for (long id : {CS_Reject, CS_PercentReject, CS_OutBy})
        EXPECT_TRUE(IsBlank(CS(axis, id))) << id;
    gProgramState().RejOutByAsZero = true;
    axis = MakeAxis("10", "0.05", "0.03", {"10.01", "10.02"});
    for (long id : {CS_Reject, CS_PercentReject, CS_OutBy}) {
        const Variant v = CS(axis, id);
        EXPECT_TRUE(v.IsNumberType() && v.ToDouble() == 0) << id;
    }
}

TEST_F(ColumnStats, OKWithoutTolerance)
{
    // No tolerance and "Non Tol as OK" off: only pass words are good; on: every number too.
    auto axis = MakeAxis("10", nullptr, nullptr, {"10.01", "PASS", "10.5"});
    EXPECT_EQ(CS(axis, CS_OK).ToDouble(), 1);
    gProgramState().NonTolAsOK = true;
    axis = MakeAxis("10", nullptr, nullptr, {"10.01", "PASS", "10.5"});
    EXPECT_EQ(CS(axis, CS_OK).ToDouble(), 3);
    // Neither numbers counted nor pass words: blank.
    gProgramState().NonTolAsOK = false;
    EXPECT_TRUE(IsBlank(CS(MakeAxis("10", nullptr, nullptr, {"10.01"}), CS_OK)));
}

TEST_F(ColumnStats, WorstCaseAxisHasNoSpreadStatistics)
{
    const auto axis = MakeAxis("10", "0.05", "0.03", kTen);
    axis->setAxisInfo(14, 5);
    for (long id : {CS_Ppk, CS_PPU, CS_PPL, CS_Pp, CS_StdDev, CS_Cpk, CS_CPU, CS_CPL, CS_Cp, CS_SigmaHat, CS_StdDevP})
        EXPECT_TRUE(IsBlank(CS(axis, id))) << id;
    EXPECT_NEAR(CS(axis, CS_Mean).ToDouble(), 10.022, 1e-12);
    EXPECT_EQ(CS(axis, CS_Reject).ToDouble(), 2);
}

TEST_F(ColumnStats, ResultsAreCachedInTheAxis)
{
    const auto axis = MakeAxis("10", "0.05", "0.03", kTen);
    // A cached "" (or any cached value) is served without computing.
    axis->setColumnStat(CS_Mean, QString());
    axis->setColumnStat(CS_Max, 99.0);
    EXPECT_TRUE(IsBlank(CS(axis, CS_Mean)));
    EXPECT_DOUBLE_EQ(CS(axis, CS_Max).ToDouble(), 99);
    // Without the mode argument the cache is not read, but written.
    EXPECT_NEAR(STColumnStat(axis, CS_Mean, "F1").ToDouble(), 10.022, 1e-12);
    EXPECT_NEAR(axis->ColumnStat(CS_Mean).ToDouble(), 10.022, 1e-12);
    // A computed blank is cached as "".
    const auto one = MakeAxis("10", "0.05", "0.03", {"10.01"});
    EXPECT_TRUE(IsBlank(CS(one, CS_StdDev)));
    EXPECT_TRUE(IsBlank(one->ColumnStat(CS_StdDev)));
}

TEST_F(ColumnStats, SampleListModeCachesNothing)
{
    const auto axis = MakeAxis("10", "0.05", "0.03", kTen);
    STColumnStatResetData();
    // ID4 10.06 and ID10 10.08: mean 10.07, both rejected; ID99 is not on the axis.
    const Variant ids = vq::VArray::FromList({"ID10", "ID4", "ID99"});
    EXPECT_NEAR(STColumnStat(axis, CS_Mean, "F1", ids).ToDouble(), 10.07, 1e-12);
    EXPECT_EQ(STColumnStat(axis, CS_Reject, "F1", ids).ToDouble(), 2);
    EXPECT_EQ(STColumnStat(axis, CS_SampleSize, "F1", ids).ToDouble(), 2);
    EXPECT_TRUE(axis->ColumnStat(CS_Mean).IsEmpty());
    EXPECT_TRUE(axis->ColumnStat(CS_Reject).IsEmpty());
    // Back in axis mode the list is rebuilt from the axis.
    EXPECT_NEAR(CS(axis, CS_Mean).ToDouble(), 10.022, 1e-12);
}

TEST_F(ColumnStats, ActualsSetReadsTheListAgain)
{
    // After a value changes, reading the list again gives the statistics of the new values:
    // ID10 10.08 -> 10.02 makes the sum 100.16, mean 10.016; the second subgroup's range
    // drops to 0.05, R-bar (0.08 + 0.05) / 2 = 0.065.
    const auto axis = MakeAxis("10", "0.05", "0.03", kTen);
    EXPECT_NEAR(CS(axis, CS_Mean).ToDouble(), 10.022, 1e-12);
    axis->Actual("ID10")->setActualInfo(0, "10.02");
    EXPECT_TRUE(STActualsSet(axis));
    EXPECT_NEAR(STColumnStat(axis, CS_Mean, QString()).ToDouble(), 10.016, 1e-12);
    EXPECT_NEAR(STColumnStatRBar(axis).ToDouble(), 0.065, 1e-12);
    EXPECT_EQ(STColumnStat(axis, CS_Reject, QString()).ToDouble(), 1);

    stattest::SinkGuard sink;
    EXPECT_FALSE(STActualsSet(nullptr));
    EXPECT_EQ(sink.labels, QStringList{"basStatistics: STActualsSet"});
}

TEST_F(ColumnStats, AnotherAxisWithTheSameKeyGetsItsOwnList)
{
    const auto a = MakeAxis("10", "0.05", "0.03", {"10.01", "10.03"});
    const auto b = MakeAxis("10", "0.05", "0.03", {"9.99", "9.97"});
    EXPECT_NEAR(CS(a, CS_Mean).ToDouble(), 10.02, 1e-12);
    EXPECT_NEAR(CS(b, CS_Mean).ToDouble(), 9.98, 1e-12);
}

TEST_F(ColumnStats, CacheFollowsMirrorSubgroupAndCPUCalcPosition)
{
    // Mirror mode: nominal -10 reads 10, the values -10.01 .. read 10.01 ..
    std::vector<QString> negative;
    for (const QString& v : kTen)
        negative.push_back("-" + v);
    const auto axis = MakeAxis("-10", "0.03", "0.05", negative);
    EXPECT_NEAR(CS(axis, CS_Mean).ToDouble(), -10.022, 1e-12);
    gMirrorNegNominal = true;
    EXPECT_NEAR(CS(axis, CS_Mean).ToDouble(), 10.022, 1e-12);
    EXPECT_NEAR(CS(axis, CS_Cp).ToDouble(), 0.364862745098, 2e-12);
    EXPECT_EQ(CS(axis, CS_Reject).ToDouble(), 2);
    gMirrorNegNominal = false;
    EXPECT_NEAR(CS(axis, CS_Mean).ToDouble(), -10.022, 1e-12);
    // The working list itself is read again, even for a caller that reuses it (key "").
    gMirrorNegNominal = true;
    EXPECT_NEAR(STColumnStat(axis, CS_Mean, QString()).ToDouble(), 10.022, 1e-12);
    gMirrorNegNominal = false;

    // Subgroup size: 2 gives subgroups (10.01 10.03) (9.98 10.06) (10.00 10.02) (9.99 10.04)
    // (10.01 10.08): ranges sum 0.02+0.08+0.02+0.05+0.07 = 0.24, R-bar 0.048,
    // Sigma^ = 0.048 / 1.128 = 0.042553191489.
    const auto plain = MakeAxis("10", "0.05", "0.03", kTen);
    EXPECT_NEAR(CS(plain, CS_SigmaHat).ToDouble(), 0.036543422184, 2e-12);
    gProgramState().SubGroupSize = 2;
    EXPECT_NEAR(CS(plain, CS_SigmaHat).ToDouble(), 0.042553191489, 2e-12);
    EXPECT_EQ(CS(plain, CS_SubgroupSize).ToDouble(), 2);

    // "CPU Calc Position" 1 makes the bonus-scaled values the ones in use: with plus 0.1,
    // bonus 0.05 everywhere, each value v becomes 0.1 v / 0.15; mean 0.12 -> 0.08.
    gProgramState().SubGroupSize = 5;
    const auto bonus = MakeAxis("0", "0.1", nullptr, {"0.10", "0.14"});
    bonus->setAxisInfo(6, 1);
    bonus->setAxisInfo(27, true);
    bonus->ActualsForEach([](const QString&, const std::shared_ptr<clsActual>& a) { a->setActualInfo(3, "0.05"); });
    EXPECT_NEAR(CS(bonus, CS_Mean).ToDouble(), 0.12, 1e-12);
    gProgramState().CPUCalcPosition = 1;
    EXPECT_NEAR(CS(bonus, CS_Mean).ToDouble(), 0.08, 1e-12);
}

TEST_F(ColumnStats, MedianMinAndMaxOfLongLists)
{
    // Lists long enough for the partitioning selection: odd and even lengths, many equal
    // values, ascending and descending; the reference is the middle of a sorted copy.
    std::uint32_t seed = 7;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
    struct Shape { int count; int distinct; int order; }; // order 0 random, 1 ascending, -1 descending
    const Shape shapes[] = {{33, 1000, 0}, {100, 1000, 0}, {101, 3, 0}, {1000, 1, 0}, {257, 1000, 1}, {256, 1000, -1}};
    for (const Shape& shape : shapes) {
        std::vector<double> numbers;
        for (int i = 0; i < shape.count; ++i)
            numbers.push_back(10 + static_cast<int>(next() % shape.distinct) / 1000.0);
        if (shape.order)
            std::sort(numbers.begin(), numbers.end());
        if (shape.order < 0)
            std::reverse(numbers.begin(), numbers.end());
        std::vector<QString> texts;
        for (double v : numbers)
            texts.push_back(QString::number(v, 'f', 3));
        std::vector<double> sorted = numbers;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        const double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
        const auto axis = MakeAxis("10", "1", "1", texts);
        EXPECT_NEAR(CS(axis, CS_Median).ToDouble(), median, 1e-12) << shape.count;
        EXPECT_DOUBLE_EQ(CS(axis, CS_Min).ToDouble(), sorted.front()) << shape.count;
        EXPECT_DOUBLE_EQ(CS(axis, CS_Max).ToDouble(), sorted.back()) << shape.count;
    }
}

TEST_F(ColumnStats, NoValuesAndNoAxis)
{
    const auto empty = MakeAxis("10", "0.05", "0.03", {});
    for (long id : {CS_Mean, CS_Min, CS_Median, CS_StdDev, CS_OK, CS_Reject, CS_MaxDev, CS_PercentOK})
        EXPECT_TRUE(IsBlank(CS(empty, id))) << id;
    EXPECT_EQ(CS(empty, CS_SampleSize).ToDouble(), 0);
    EXPECT_DOUBLE_EQ(CS(empty, CS_USL).ToDouble(), 10.05);
    EXPECT_TRUE(IsBlank(CS(nullptr, CS_Mean)));
    EXPECT_TRUE(IsBlank(CS(empty, 45)));
}

} // namespace
