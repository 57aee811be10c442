// Line statistics of single values: deviation, OK/reject, out-by, share of tolerance, bonus.
#include "StatFixture.h"

#include "DataMatrixGlobals.h"
#include "basDataInterface.h"

using stattest::MakeAxis;
using vq::Variant;

namespace {

class LineStats : public stattest::StatTest {
protected:
    // The line statistic of the value of sample "ID1", fetched through the axis first.
    static Variant LS(const std::shared_ptr<clsAxis>& axis, long id, const QString& sample = "ID1")
    {
        return ::STLineStat(axis, axis->Actual(sample), id);
    }
};

TEST_F(LineStats, OutByVerdictAndShareOfTolerance)
{
    // Nominal 10, +0.05 / -0.03. Deviations are rounded to 12 places, so 10.05 - 10
    // (0.0500000000000007 in doubles) is exactly on the limit.
    struct Case {
        const char* value;
        double deviation, outBy;
        const char* verdict;
        double percent;
    };
    const Case cases[] = {
        {"10.05", 0.05, 0, "OK", 100},                  // on the plus limit
        {"9.95", -0.05, -0.02, "Reject", 166.666666666667}, // |-0.05| - 0.03, sign of d; 5/3 x 100
        {"10.08", 0.08, 0.03, "Reject", 160},
        {"9.98", -0.02, 0, "OK", 66.666666666667},      // 100 x 0.02 / 0.03
        {"10", 0, 0, "OK", 0},
    };
    for (const Case& c : cases) {
        const auto axis = MakeAxis("10", "0.05", "0.03", {c.value});
        EXPECT_DOUBLE_EQ(LS(axis, LS_Deviation).ToDouble(), c.deviation) << c.value;
        EXPECT_DOUBLE_EQ(LS(axis, LS_OutBy).ToDouble(), c.outBy) << c.value;
        EXPECT_EQ(LS(axis, LS_OKReject).ToString(), c.verdict) << c.value;
        EXPECT_DOUBLE_EQ(LS(axis, LS_TolPercentUsed).ToDouble(), c.percent) << c.value;
    }
}

TEST_F(LineStats, OneSidedAndMissingTolerances)
{
    // Only a plus tolerance: below nominal the missing minus side counts 0 (out by |d|, sign
    // of d) and a side tolerance of 0 is used up entirely.
    auto plusOnly = MakeAxis("10", "0.05", nullptr, {"9.99"});
    EXPECT_DOUBLE_EQ(LS(plusOnly, LS_OutBy).ToDouble(), -0.01);
    EXPECT_DOUBLE_EQ(LS(plusOnly, LS_TolPercentUsed).ToDouble(), 100);
    // No tolerance at all: never out, nothing used.
    auto none = MakeAxis("10", nullptr, nullptr, {"10.5"});
    EXPECT_DOUBLE_EQ(LS(none, LS_OutBy).ToDouble(), 0);
    EXPECT_EQ(LS(none, LS_OKReject).ToString(), "OK");
    EXPECT_DOUBLE_EQ(LS(none, LS_TolPercentUsed).ToDouble(), 0);
    // An empty nominal counts 0.
    EXPECT_DOUBLE_EQ(LS(MakeAxis(nullptr, "1", "1", {"0.25"}), LS_Deviation).ToDouble(), 0.25);
}

TEST_F(LineStats, WordsAndMissingValues)
{
    auto axis = MakeAxis("10", "0.05", "0.03", {"PASS", "fail", ""});
    axis->Actual("ID1")->setActualInfo(7, "checked by hand");
    for (long id = LS_Note; id <= LS_XRatio; ++id) {
        EXPECT_TRUE(IsBlank(LS(axis, id, "ID1"))) << id;
        EXPECT_TRUE(IsBlank(LS(axis, id, "ID2"))) << id;
        EXPECT_TRUE(IsBlank(LS(axis, id, "ID3"))) << id;
    }
    EXPECT_EQ(axis->Actual("ID1")->ActualInfo(7).ToString(), "checked by hand");
    EXPECT_TRUE(::STLineStat(axis, nullptr, LS_Deviation).IsEmpty());
    EXPECT_TRUE(LS(MakeAxis("10", "1", "1", {"10"}), 7).IsEmpty());
}

TEST_F(LineStats, NoteAndCarPositionAreTheStoredTexts)
{
    auto axis = MakeAxis("10", "0.05", "0.03", {"10.01"});
    axis->Actual("ID1")->setActualInfo(7, "re-measured");
    axis->Actual("ID1")->setActualInfo(6, "Front left");
    EXPECT_EQ(LS(axis, LS_Note).ToString(), "re-measured");
    EXPECT_EQ(LS(axis, LS_CarPosition).ToString(), "Front left");
    EXPECT_TRUE(IsBlank(LS(axis, LS_XRatio))); // no bonus on this axis
}

TEST_F(LineStats, ResultsAreCachedInTheValue)
{
    auto axis = MakeAxis("10", "0.05", "0.03", {"10.08"});
    EXPECT_DOUBLE_EQ(LS(axis, LS_OutBy).ToDouble(), 0.03);
    EXPECT_DOUBLE_EQ(axis->Actual("ID1")->LineStat(LS_OutBy).ToDouble(), 0.03);
    axis->Actual("ID1")->setLineStat(LS_OutBy, 7.5); // a cached entry is served as it is
    EXPECT_DOUBLE_EQ(LS(axis, LS_OutBy).ToDouble(), 7.5);
}

// A true-position axis: plus 0.1, nominal 0, bonus applicable; value 0.12 with bonus 0.05.
class LineStatsBonus : public LineStats {
protected:
    std::shared_ptr<clsAxis> BonusAxis()
    {
        auto axis = MakeAxis("0", "0.1", nullptr, {"0.12"});
        axis->setAxisInfo(6, 1);
        axis->setAxisInfo(27, true);
        axis->Actual("ID1")->setActualInfo(3, "0.05");
        return axis;
    }
};

TEST_F(LineStatsBonus, BonusWidensThePlusTolerance)
{
    gProgramState().BonusUse = true;
    auto axis = BonusAxis();
    EXPECT_DOUBLE_EQ(LS(axis, LS_OutBy).ToDouble(), 0); // 0.12 - (0.1 + 0.05) < 0
    EXPECT_DOUBLE_EQ(LS(axis, LS_TolPercentUsed).ToDouble(), 80); // 100 x 0.12 / 0.15
    gProgramState().BonusUse = false;
    axis = BonusAxis();
    EXPECT_DOUBLE_EQ(LS(axis, LS_OutBy).ToDouble(), 0.02);
}

TEST_F(LineStatsBonus, XRatioAndCPUCalcPosition)
{
    // X ratio = t x value / (t + bonus) = 0.1 x 0.12 / 0.15 = 0.08.
    gProgramState().BonusUse = true;
    auto axis = BonusAxis();
    EXPECT_DOUBLE_EQ(LS(axis, LS_XRatio).ToDouble(), 0.08);
    // With "CPU Calc Position" 1 the ratio is the value in use and the bonus is not added again.
    gProgramState().CPUCalcPosition = 1;
    EXPECT_DOUBLE_EQ(LS(axis, LS_Deviation).ToDouble(), 0.08);
    EXPECT_DOUBLE_EQ(LS(axis, LS_OutBy).ToDouble(), 0);
    // A minus tolerance, or no bonus, leaves the value as it is.
    axis = BonusAxis();
    axis->setAxisInfo(5, "0.02");
    EXPECT_DOUBLE_EQ(LS(axis, LS_XRatio).ToDouble(), 0.12);
}

TEST_F(LineStats, CacheFollowsMirrorModeAndCPUCalcPosition)
{
    // Nominal -5 mirrored reads 5 and the value -5.15 reads 5.15.
    auto axis = MakeAxis("-5", "0.1", "0.2", {"-5.15"});
    EXPECT_DOUBLE_EQ(LS(axis, LS_Deviation).ToDouble(), -0.15);
    gMirrorNegNominal = true;
    EXPECT_DOUBLE_EQ(LS(axis, LS_Deviation).ToDouble(), 0.15);
    gMirrorNegNominal = false;
    EXPECT_DOUBLE_EQ(LS(axis, LS_Deviation).ToDouble(), -0.15);

    gProgramState().BonusUse = true;
    auto bonus = MakeAxis("0", "0.1", nullptr, {"0.12"});
    bonus->setAxisInfo(6, 1);
    bonus->setAxisInfo(27, true);
    bonus->Actual("ID1")->setActualInfo(3, "0.05");
    EXPECT_DOUBLE_EQ(LS(bonus, LS_Deviation).ToDouble(), 0.12);
    LS(bonus, LS_XRatio);
    gProgramState().CPUCalcPosition = 1;
    EXPECT_DOUBLE_EQ(LS(bonus, LS_Deviation).ToDouble(), 0.08);
}

TEST_F(LineStats, TheDataMatrixReachesTheEngine)
{
    ASSERT_TRUE(static_cast<bool>(DIServices().LineStat));
    ASSERT_TRUE(static_cast<bool>(DIServices().ColumnStat));
    auto axis = MakeAxis("10", "0.05", "0.03", {"10.08"});
    EXPECT_DOUBLE_EQ(DIServices().LineStat(axis, axis->Actual("ID1"), LS_OutBy).ToDouble(), 0.03);
}

} // namespace
