// The chart engine: when a chart cannot be drawn, the control limits of every kind, the
// coordinate system and the drawing rules that a plausible chart can still get wrong.
#include "ChartTestSupport.h"
#include "clsChartInternal.h"

#include <algorithm>
#include <limits>

using namespace charttest;
using vq::Variant;

namespace {

// Ten values in two subgroups of five.
const std::vector<QString> kTen = Texts({10.0, 10.2, 9.9, 10.1, 10.3, 9.8, 10.0, 10.4, 10.1, 9.9});

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

void expectLimit(const Variant& value, double expected, const char* what, long kind)
{
    if (std::isnan(expected)) {
        EXPECT_TRUE(value.IsEmpty()) << what << " of kind " << kind << " is " << value.ToString().toStdString();
        return;
    }
    ASSERT_TRUE(value.IsNumberType()) << what << " of kind " << kind;
    EXPECT_NEAR(value.ToDouble(), expected, 1e-9) << what << " of kind " << kind;
}

} // namespace

TEST_F(ChartTest, ChartsThatCannotBeDrawnReportFalseWithoutAnError)
{
    struct Case {
        const char* name;
        std::vector<QString> values;
        long kind;
        long subgroupSize;
        bool unknownAxis;
    };
    const Case cases[] = {
        {"unknown axis", kTen, CT_Individuals, 5, true},
        {"no numeric values", {"abc", "Fail", ""}, CT_Individuals, 5, false},
        {"one value", {"10.1"}, CT_Individuals, 5, false},
        {"subgroup size 1", kTen, CT_XBarR, 1, false},
        {"subgroup size above 25", kTen, CT_XBarR, 26, false},
        {"scatter of a plain axis", kTen, CT_Scatter, 5, false},
        {"kind 12", kTen, 12, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DIMXClear(false);
        oneAxis(c.values);
        clsChart chart;
        plainChart(chart, c.kind);
        chart.setSubGroupSize(c.subgroupSize);
        if (c.unknownAxis)
            chart.setAxisID("AX99");
        EXPECT_FALSE(chart.ChartDraw(false));
        EXPECT_FALSE(chart.ChartDraw(true));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

    // The same values draw as an Individuals chart.
    clsChart chart;
    plainChart(chart, CT_Individuals);
    EXPECT_TRUE(chart.ChartDraw(false));
}

TEST_F(ChartTest, ControlLimitsOfEveryKind)
{
    // Worked out by hand: mean 10.07, mean moving range 2.5/9, subgroup means 10.1 and 10.04,
    // ranges 0.4 and 0.6, standard deviations 0.158114 and 0.230217, medians 10.1 and 10.0,
    // standard deviation of all ten 0.188856; factors for n = 5 (E2 and D4 for n = 2).
    const double sBar = (0.15811388300841897 + 0.23021728866442664) / 2;
    struct Case {
        long kind;
        double ucl, lcl;
    };
    const Case cases[] = {
        {CT_Individuals, 10.07 + 2.5 / 9 * 2.660, 10.07 - 2.5 / 9 * 2.660},
        {CT_MovingRange, 2.5 / 9 * 3.267, kNone},
        {CT_XBarR, 10.07 + 0.5 * 0.577, 10.07 - 0.5 * 0.577},
        {CT_RChart, 0.5 * 2.114, kNone}, // D3(5) is 0: no LCL at all
        {CT_XBarS, 10.07 + sBar * 1.427, 10.07 - sBar * 1.427},
        {CT_SChart, sBar * 2.089, kNone}, // B3(5) is 0
        {CT_CumulativeSum, kNone, kNone},
        {CT_Median, 10.05 + 0.5 * 0.691, 10.05 - 0.5 * 0.691},
        {CT_Histogram, 10.07 + 3 * 0.1888562063228705, 10.07 - 3 * 0.1888562063228705},
        {CT_HistogramHorizontal, 10.07 + 3 * 0.1888562063228705, 10.07 - 3 * 0.1888562063228705},
    };
    oneAxis(kTen);
    for (const Case& c : cases) {
        clsChart chart;
        plainChart(chart, c.kind);
        chart.setControlLineSH(5, true);
        chart.setControlLineSH(6, true);
        ASSERT_TRUE(chart.ChartDraw(false)) << "kind " << c.kind;
        expectLimit(chart.ChartStat(CSI_UCL), c.ucl, "UCL", c.kind);
        expectLimit(chart.ChartStat(CSI_LCL), c.lcl, "LCL", c.kind);
        // An omitted limit is not drawn: one dotted limit line per computed limit.
        const auto limitLines = recorder.linesOfColour(vqchart::Palette(12));
        EXPECT_EQ(limitLines.size(), std::size_t(!std::isnan(c.ucl)) + std::size_t(!std::isnan(c.lcl)))
            << "kind " << c.kind;
    }

    // Limits are computed when forced although the lines are hidden.
    clsChart forced;
    plainChart(forced, CT_XBarR);
    forced.setControlLimitForceCal(true);
    ASSERT_TRUE(forced.ChartDraw(false));
    expectLimit(forced.ChartStat(CSI_UCL), 10.3585, "forced UCL", CT_XBarR);
    EXPECT_TRUE(recorder.linesOfColour(vqchart::Palette(12)).empty());
}

TEST_F(ChartTest, AFixedUpperLimitWinsOverTheComputedOne)
{
    oneAxis(kTen);
    for (long kind : {0L, 1L, 2L, 3L, 4L, 5L, 7L, 8L, 9L}) {
        clsChart chart;
        plainChart(chart, kind);
        chart.setControlLineVL(5, 11.5);
        chart.setControlLineSH(6, true);
        ASSERT_TRUE(chart.ChartDraw(false)) << "kind " << kind;
        EXPECT_EQ(chart.ChartStat(CSI_UCL).ToDouble(), 11.5) << "kind " << kind;
        if (kind == CT_XBarR) {
            EXPECT_NEAR(chart.ChartStat(CSI_LCL).ToDouble(), 10.07 - 0.5 * 0.577, 1e-9);
        }
    }
}

TEST_F(ChartTest, PointsStandInTheChartUnitsWithYGrowingUpward)
{
    oneAxis(kTen);
    clsChart chart;
    plainChart(chart, CT_Individuals);
    ASSERT_TRUE(chart.ChartDraw(false));
    EXPECT_EQ(recorder.scaleTop, 10000);
    EXPECT_EQ(recorder.scaleBottom, 0);
    EXPECT_EQ(recorder.scaleRight, 10000);

    // The data line is cyan (&HFFFF00). The series spans 9.8..10.4, padded by 1/20 of it:
    // scale 9.77..10.43; x step 7000 / 11.
    const auto data = recorder.linesOfColour(0xFFFF00);
    ASSERT_EQ(data.size(), 9u);
    EXPECT_EQ(data[0].x1, 2136);                                  // 1500 + 636.36
    EXPECT_EQ(data[0].y1, std::lround(1500 + 7000 / 0.66 * 0.23)); // 10.0
    EXPECT_EQ(data[6].x2, std::lround(1500 + 7000.0 / 11 * 8));
    EXPECT_EQ(data[6].y2, 8182); // 10.4, the highest value, stands highest
    EXPECT_EQ(data[4].y2, 1818); // 9.8, the lowest
    for (const auto& line : data) {
        EXPECT_GE(std::min(line.y1, line.y2), 1500);
        EXPECT_LE(std::max(line.y1, line.y2), 8500);
    }

    // The statistics box adds its height above 10000 and is filled with the default cyan.
    clsChart boxed;
    plainChart(boxed, CT_Individuals);
    boxed.setChartInfoSH(5, true);
    ASSERT_TRUE(boxed.ChartDraw(false));
    EXPECT_EQ(recorder.scaleTop, 14000);
    const auto boxes = recorder.of(ChartRecorder::IBox);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes[0].fill, std::optional<long>(0xFFFF00));
    EXPECT_EQ(std::min(boxes[0].y1, boxes[0].y2), 10000);
    EXPECT_EQ(std::max(boxes[0].y1, boxes[0].y2), 14000);
}

TEST_F(ChartTest, SizeClampsComeAfterTheSubgroupsAreFormed)
{
    oneAxis(kTen);
    clsChart chart;
    plainChart(chart, CT_XBarR);
    chart.setSubGroupSize(1);
    chart.setLineWidth(9);
    EXPECT_FALSE(chart.ChartDraw(false)); // no whole subgroup of size 1

    // A kind without subgroups draws and raises the size to 2 and caps the line width at 4,
    // which the next subgroup chart then uses.
    chart.setChartType(CT_Individuals);
    ASSERT_TRUE(chart.ChartDraw(false));
    EXPECT_EQ(chart.SubGroupSize(), 2);
    for (const auto& line : recorder.linesOfColour(0xFFFF00))
        EXPECT_EQ(line.width, 4);
    chart.setChartType(CT_XBarR);
    ASSERT_TRUE(chart.ChartDraw(false));
    EXPECT_EQ(recorder.linesOfColour(0xFFFF00).size(), 4u); // five subgroups of two

    // A printed image draws every line 5 wide.
    clsChart printed;
    plainChart(printed, CT_Individuals);
    printed.setChartImagePrint(true);
    printed.setDataPointSize(30);
    printed.setDataPointHighlight(true);
    ASSERT_TRUE(printed.ChartDraw(false));
    EXPECT_EQ(printed.LineWidth(), 10);
    EXPECT_EQ(recorder.linesOfColour(0xFFFF00)[0].width, 5);
    EXPECT_EQ(recorder.of(ChartRecorder::ICircle)[0].r, 60); // stored doubled
}

TEST_F(ChartTest, CrowdedControlLineLabelsAreSpreadWithLeaderLines)
{
    // Nominal 10, mean 10.07 and USL 10.1 crowd each other; UCL and LCL stand apart.
    oneAxis(kTen, AxisSpec{"X", "10", "0.1", "0.5", 3});
    clsChart chart;
    plainChart(chart, CT_Individuals);
    chart.setChartInfoSH(7, true);
    for (int i : {0, 1, 3, 5, 6, 7})
        chart.setControlLineSH(i, true);
    ASSERT_TRUE(chart.ChartDraw(false));

    std::vector<ChartRecorder::Item> labels;
    for (const char* name : {"LCL", "Nom.", "Mean", "USL", "UCL"}) {
        const auto* item = recorder.text(QString::fromLatin1(name) + " = ");
        ASSERT_NE(item, nullptr) << name;
        labels.push_back(*item);
    }
    EXPECT_EQ(recorder.text("UCL = ")->text, "UCL = 10.809");
    // h: the text height at the label font of 4000 / 750 points.
    const double h = 4000.0 / 750 * 23 * 10000 / 4000;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].x1, 9000) << labels[i].text.toStdString();
        if (i > 0) {
            EXPECT_GE(labels[i].y1 - labels[i - 1].y1, h - 1e-6) << labels[i].text.toStdString();
        }
    }
    std::size_t leaders = 0;
    for (const auto& line : recorder.of(ChartRecorder::ILine)) {
        if (line.style == CLS_InsideSolid && line.x1 == 8575 && line.x2 == 8975)
            ++leaders;
    }
    EXPECT_EQ(leaders, 5u);

    // Lines far apart keep their labels beside the plot, without leaders.
    clsChart apart;
    plainChart(apart, CT_Individuals);
    apart.setChartInfoSH(7, true);
    apart.setControlLineSH(5, true);
    apart.setControlLineSH(6, true);
    ASSERT_TRUE(apart.ChartDraw(false));
    ASSERT_NE(recorder.text("UCL"), nullptr);
    EXPECT_EQ(recorder.text("UCL")->text, "UCL");
    EXPECT_EQ(recorder.text("UCL")->x1, 8600);
    EXPECT_EQ(recorder.text("LCL")->x1, 8600);
    for (const auto& line : recorder.of(ChartRecorder::ILine))
        EXPECT_NE(line.style, CLS_InsideSolid);
}

TEST_F(ChartTest, GammaPolynomial)
{
    EXPECT_NEAR(vqchart::GammaValue(1), 1, 1e-12);
    EXPECT_NEAR(vqchart::GammaValue(5), 24, 1e-9);
    EXPECT_NEAR(vqchart::GammaValue(0.5), 1.7724538509, 1e-6); // sqrt(pi)
    EXPECT_NEAR(vqchart::GammaValue(2.5), 1.3293403882, 1e-6); // 3/4 sqrt(pi)
    EXPECT_NEAR(vqchart::GammaValue(-0.5), -3.5449077018, 1e-5);
}

TEST_F(ChartTest, DistributionCurvesStandAtTheirSampleOffsets)
{
    // 25 samples (rough drawing) make the one-sample offset of the curves plain to see.
    const std::vector<double> values = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 7};
    oneAxis(Texts(values));
    clsChart chart;
    plainChart(chart, CT_Histogram);
    chart.setRoughDraw(true);
    chart.setChartInfoSH(6, true);
    chart.setDistributionCurveSH(0, true);
    chart.setDistributionCurveSH(3, true);
    ASSERT_TRUE(chart.ChartDraw(false));

    double mean = 0, squares = 0;
    for (double v : values)
        mean += v / values.size();
    const double origin = 1 - 0.000001;
    for (double v : values)
        squares += (v - origin) * (v - origin);
    const double s = std::sqrt(squares / (2.0 * values.size()));
    const double scaleMin = 1 - 6.0 / 20, span = 6 * 1.1;
    const double step = 7000.0 / 25;
    const auto peakX = [&](long colour) {
        double bestY = -1, bestX = 0;
        for (const auto& line : recorder.linesOfColour(colour))
            if (line.y2 > bestY) {
                bestY = line.y2;
                bestX = line.x2;
            }
        return bestX;
    };
    const double at = [&](double value) { return 1500 + 7000 * (value - scaleMin) / span; }(mean);
    EXPECT_NEAR(peakX(0x0000FF), at, step / 2 + 1);
    // Rayleigh peaks at t = s; its samples stand one step left of their values.
    EXPECT_NEAR(peakX(0xC000C0), 1500 + 7000 * (origin + s - scaleMin) / span - step, step / 2 + 1);

    // The Normal curve's peak is the highest bin count.
    double top = 0;
    for (const auto& line : recorder.linesOfColour(0x0000FF))
        top = std::max({top, line.y1, line.y2});
    EXPECT_NEAR(top, 1500 + 4 * 7000.0 / 5, 7000.0 / 5 * 0.1);
}

TEST_F(ChartTest, TargetChartScalesToShowTheToleranceZone)
{
    auto feature = addFeature("Hole 1");
    featID = featIDs.back();
    addAxis(feature, Texts({10.01, 9.98, 10.04, 9.97}), AxisSpec{"X", "10", "0", "0", 3});
    addAxis(feature, Texts({20.02, 19.99, 19.96, 20.03}), AxisSpec{"Y", "20", "0", "0", 3});
    axisID = addAxis(feature, Texts({0.05, 0.03, 0.09, 0.07}), AxisSpec{"TP", "0", "0.2", "0", 13});
    clsChart chart;
    plainChart(chart, CT_Target);
    chart.setActualsIDs(vq::VArray::FromList({"ID1", "ID2", "ID3", "ID4"}));
    ASSERT_TRUE(chart.ChartDraw(false));

    // Both axes share one scale: the tolerance radius 0.1 and 1/20 padding, i.e. 0.22 wide.
    const auto circles = recorder.of(ChartRecorder::ICircle);
    ASSERT_EQ(circles.size(), 5u); // four points and the tolerance zone
    const auto& zone = circles.back();
    EXPECT_FALSE(zone.fill.has_value());
    EXPECT_EQ(zone.x1, 5000);
    EXPECT_EQ(zone.y1, 5000);
    EXPECT_NEAR(zone.r, 7000 / 0.22 * 0.1, 1e-6);
    EXPECT_NEAR(zone.aspect, 4000.0 / 6000, 1e-9);
    // Points inside the zone; the first (10.01, 20.02).
    EXPECT_EQ(circles[0].x1, std::lround(1500 + 7000 * (10.01 - 9.89) / 0.22));
    EXPECT_EQ(circles[0].y1, std::lround(1500 + 7000 * (20.02 - 19.89) / 0.22));
    EXPECT_EQ(chart.ChartStat(CSI_CentroidXTitle).ToString(), "x axis: ");
    EXPECT_NEAR(chart.ChartStat(CSI_CentroidXDev).ToDouble(), 0.0, 1e-9);
    EXPECT_NEAR(chart.ChartStat(CSI_CentroidY).ToDouble(), 20.0, 1e-9);
}

TEST_F(ChartTest, ScatterOfAProfileAxisIsAnIndividualsChartOfDeviations)
{
    oneAxis(Texts({0.52, 0.48, 0.55}), AxisSpec{"P", "0.5", "0.1", "0.08", 14});
    clsChart chart;
    plainChart(chart, CT_Scatter);
    ASSERT_TRUE(chart.ChartDraw(false));
    EXPECT_NEAR(chart.ChartStat(CSI_Min).ToDouble(), -0.02, 1e-12);
    EXPECT_NEAR(chart.ChartStat(CSI_Max).ToDouble(), 0.05, 1e-12);
    EXPECT_NEAR(chart.ChartStat(CSI_Mean).ToDouble(), 0.05 / 3, 1e-12);
    EXPECT_EQ(chart.ChartStat(CSI_USL).ToDouble(), 0.1);
    EXPECT_EQ(chart.ChartStat(CSI_LSL).ToDouble(), -0.08);
    // Drawn as a line of deviations with the tolerance lines, not as a point cloud.
    EXPECT_EQ(recorder.linesOfColour(0xFFFF00).size(), 2u);
    EXPECT_EQ(recorder.linesOfColour(vqchart::Palette(6)).size(), 2u);
}

TEST_F(ChartTest, StatisticsBoxCellsFitTheirColumn)
{
    oneAxis(kTen);
    CHServices().GridColumnTitle = [](long id) -> QString {
        if (id == CS_SampleSize)
            return "Sample Size";
        if (id == CS_SubgroupSize)
            return "Subgroup Size";
        return "A caption far too long to stand in one third of the box";
    };
    // A wide surface, so that the cells' texts fit their columns.
    ChartRecorder wide(12000, 4000);
    clsChart chart;
    plainChart(chart, CT_Individuals);
    chart.setSurface(&wide);
    chart.setChartInfoSH(5, true);
    chart.setControlLineSH(5, true);
    const long codes[] = {CS_SampleSize, -7, CS_SubgroupSize, CS_Cp, 0, -9};
    for (int cell = 0; cell < 6; ++cell)
        chart.setControlBoxStats(cell, codes[cell]);
    ASSERT_TRUE(chart.ChartDraw(false));

    const auto textOf = [&](const char* prefix) {
        const auto* item = wide.text(prefix);
        return item ? item->text : QStringLiteral("<none>");
    };
    EXPECT_EQ(textOf("Sample Size: "), "Sample Size: 10");
    EXPECT_EQ(textOf("Chart UCL: "), "Chart UCL: 10.809");
    EXPECT_EQ(textOf("Subgroup Size: "), "Subgroup Size: 1");
    EXPECT_EQ(textOf("Chart Points > UCL: "), "Chart Points > UCL: 0");
    const auto* cut = wide.text("A caption");
    ASSERT_NE(cut, nullptr);
    EXPECT_LT(cut->text.size(), 40);
    EXPECT_LE(wide.TextWidth(cut->text, cut->font), 10000.0 / 3 - 100);
    // Cells in rows of three from the top-left, 50 units inside their column.
    ASSERT_NE(wide.text("Chart Points"), nullptr);
    EXPECT_EQ(wide.text("Sample Size: ")->x1, 50);
    EXPECT_NEAR(wide.text("Subgroup Size: ")->x1, 2 * 10000.0 / 3 + 50, 1e-9);
    EXPECT_GT(wide.text("Sample Size: ")->y1, wide.text("Chart Points")->y1);
}

TEST_F(ChartTest, AChartOfASpecificationAxisTakesItsLimitsAndTheResultsValues)
{
    oneAxis(kTen); // nominal 10, +-0.5
    auto specFeature = std::make_shared<clsFeature>();
    specFeature->setFeatureInfo(0, "SPEC");
    specFeature->setFeatureInfo(1, 1);
    auto specAxis = std::make_shared<clsAxis>();
    specAxis->setAxisInfo(2, "Item D");
    specAxis->setAxisInfo(3, "10.2");
    specAxis->setAxisInfo(4, "0.1");
    specAxis->setAxisInfo(5, "0.3");
    specFeature->AxisAdd(specAxis, "AX1");
    bool select = false;
    const QString specFeat = gSpecMatrix->FeatureAdd(specFeature, false, true, false, select);
    gSpecState().SpecName = "part.vqs";

    clsChart chart;
    plainChart(chart, CT_Individuals);
    chart.setSpecFeatID(specFeat);
    chart.setSpecAxisID("AX1");
    for (int i : {0, 1, 2})
        chart.setControlLineSH(i, true);
    ASSERT_TRUE(chart.ChartDraw(false));
    EXPECT_NEAR(chart.ChartStat(CSI_Nominal).ToDouble(), 10.2, 1e-12);
    EXPECT_NEAR(chart.ChartStat(CSI_USL).ToDouble(), 10.3, 1e-12);
    EXPECT_NEAR(chart.ChartStat(CSI_LSL).ToDouble(), 9.9, 1e-12);
    EXPECT_NEAR(chart.ChartStat(CSI_Mean).ToDouble(), 10.07, 1e-12); // the results' values
    // Neither the results axis nor its values took the specification's statistics.
    const auto dataAxis = gDataMatrix->Feature(featID)->Axis(axisID);
    EXPECT_TRUE(dataAxis->ColumnStat(CS_USL).IsEmpty());
    EXPECT_EQ(dataAxis->ActualCount(), 10);

    // Without a loaded specification the results axis is charted.
    gSpecState().SpecName.clear();
    clsChart plain;
    plainChart(plain, CT_Individuals);
    plain.setSpecFeatID(specFeat);
    plain.setSpecAxisID("AX1");
    plain.setControlLineSH(1, true);
    ASSERT_TRUE(plain.ChartDraw(false));
    EXPECT_NEAR(plain.ChartStat(CSI_USL).ToDouble(), 10.5, 1e-12);
}
