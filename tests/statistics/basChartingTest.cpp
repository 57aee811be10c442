// The charting front end: per-kind settings, names and titles, chart links, the hit map and the
// test of which selected axes can draw a kind.
#include "ChartTestSupport.h"

#include "PictureBox.h"

using namespace charttest;
using vq::Variant;

namespace {
// Numbers from 1, so ids(3) is "ID1", "ID2", "ID3". Tests pass as many IDs as the axis has values;
// n below 1 gives an array made from an empty list.
Variant ids(long n)
{
    std::vector<Variant> list;
    for (long i = 1; i <= n; ++i)
        list.push_back(QStringLiteral("ID%1").arg(i));
    return vq::VArray::FromList(list);
}
// A specification feature "SPEC" with one axis "AX1" (axis name "D") of this item number.
QString addSpecFeature(long occurrence, const QString& item)
{
    auto feature = std::make_shared<clsFeature>();
    feature->setFeatureInfo(0, "SPEC");
    // The occurrence becomes part of the feature's match ID: occurrence 2 shows up as "SPEC2" in
    // the link that ChartLinksRoundTrip checks.
    feature->setFeatureInfo(1, occurrence);
    auto axis = std::make_shared<clsAxis>();
    axis->setAxisInfo(0, "D");
    axis->setAxisInfo(30, item);
    feature->AxisAdd(axis, "AX1");
    bool select = false;
    return gSpecMatrix->FeatureAdd(feature, false, true, false, select);
}
} // namespace

// Kind -1 is a combination and has a name in both forms, bracketed only in the long one. Numbers
// outside the known kinds, here 12 and -2, must give an empty string and not a neighbour's name.
TEST_F(ChartTest, KindNames)
{
    struct Case {
        long kind;
        bool shortForm;
        const char* name;
    };
    const Case cases[] = {
        {3, true, "R Chart"},       {3, false, "Range"},     {5, true, "S Chart"},
        {5, false, "Standard Deviation"}, {9, true, "Histogram"}, {9, false, "Histogram Horizontal"},
        {2, true, "XBar(R)"},       {-1, false, "[Combo]"},  {-1, true, "Combo"},
        {11, false, "Target"},      {12, false, ""},         {-2, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CHChartNameGet(c.kind, c.shortForm), c.name) << c.kind << " " << c.shortForm;
}

TEST_F(ChartTest, KindSettingsAtTheirDefaults)
{
    struct Case {
        long kind;
        const char* infoFlags;  // ChartInfoSH 1..8
        const char* lineFlags;  // ControlLineSH 0..7
        long boxCell3;
        bool centroid;
    };
    const Case cases[] = {
        {CT_Individuals, "11111010", "00010111", 26, false},
        {CT_MovingRange, "11111010", "00010101", 26, false},
        {CT_CumulativeSum, "11111000", "00000000", 26, false},
        {CT_Histogram, "11111110", "11111111", 32, false},
        {CT_Scatter, "11111010", "10000001", 7, false},
        {CT_Target, "11111010", "00010001", 7, true},
    };
    for (const Case& c : cases) {
        // A new chart for each kind, so that no flag set for the previous kind can satisfy the
        // checks of the next.
        clsChart chart;
        ASSERT_TRUE(CHChartTypeSet(chart, c.kind, "", ""));
        QString info, lines;
        for (int v = 1; v <= 8; ++v)
            info += chart.ChartInfoSH(v) ? '1' : '0';
        for (int v = 0; v <= 7; ++v)
            lines += chart.ControlLineSH(v) ? '1' : '0';
        EXPECT_EQ(info, c.infoFlags) << "kind " << c.kind;
        EXPECT_EQ(lines, c.lineFlags) << "kind " << c.kind;
        EXPECT_EQ(chart.ControlBoxStats(3), c.boxCell3) << "kind " << c.kind;
        EXPECT_EQ(chart.TSChartDrawCenroid(), c.centroid) << "kind " << c.kind;
        EXPECT_EQ(chart.DistributionCurveSH(0), c.kind == CT_Histogram) << "kind " << c.kind;
    }

    // A ninth item gives the eighth flag; Cumulative Sum of individuals follows setting 229.
    ASSERT_TRUE(INIValueSet(215, "1,1,1,1,1,0,1,0,1", 0));
    ASSERT_TRUE(INIValueSet(229, 1L));
    // CHChartTypeSet is the step that brings both settings into the chart: they are stored first,
    // and the flags are read right after the call without any drawing. The same chart then changes
    // kind.
    clsChart chart;
    CHChartTypeSet(chart, CT_Individuals, "", "");
    EXPECT_TRUE(chart.ChartInfoSH(8));
    CHChartTypeSet(chart, CT_CumulativeSum, "", "");
    EXPECT_TRUE(chart.CSChartIndividuals());
}

TEST_F(ChartTest, TitlesFromTheNamesOrTheSpecificationItem)
{
    oneAxis({"1", "2"});
    EXPECT_EQ(CHChartTitleGet(0, featID, axisID, true, true), "Characteristic: 1, Hole 1, X");
    // The text of setting 220 becomes the last part of the title, after the feature and axis
    // names.
    ASSERT_TRUE(INIValueSet(220, "mm"));
    EXPECT_EQ(CHChartTitleGet(0, featID, axisID, false, false), "Hole 1, X, mm");
    // Items 1 and 2 of setting 219 at 0 take the feature and axis names out of the title. Only the
    // text of setting 220 is left, with no comma before it.
    ASSERT_TRUE(INIValueSet(219, 0L, 1));
    ASSERT_TRUE(INIValueSet(219, 0L, 2));
    EXPECT_EQ(CHChartTitleGet(0, featID, axisID, false, false), "mm");

    // A chart linked to a specification axis is named by its item, whatever setting 219 says.
    const QString specFeat = addSpecFeature(1, "7");
    // A specification counts as loaded only while it has a name; clsChartTest.cpp shows that with
    // an empty name the results axis is charted instead.
    gSpecState().SpecName = "part.vqs";
    EXPECT_EQ(CHChartTitleGet(0, featID, axisID, true, false, specFeat, "AX1"), "Item 7");
}

TEST_F(ChartTest, ChartLinksRoundTrip)
{
    oneAxis({"1", "2", "3"});
    // The axis match ID is the data matrix's own (name and tolerances by setting 54).
    const QString axisMatch = gDataMatrix->Feature(featID)->AxisAXGetMatchID(axisID);
    // The link holds the kind number, then the feature and axis match IDs, then the same pair for
    // the specification, left empty here. CHChartImageGetID has to search the matrix by match ID
    // to get back to featID and axisID.
    const QString link = CHChartLinkBuild(CT_XBarR, featID, axisID, "", "");
    EXPECT_EQ(link, "[CHI]2~FTHOLE1~AX" + axisMatch + "~FT~AX");
    gDataMatrix->setImageInfo(5, link);

    // The outputs start with values that the link cannot give, so the checks below prove that each
    // was written: the kind replaced and both specification IDs cleared.
    QString feat, axis, specFeat = "x", specAxis = "x";
    long kind = -5;
    EXPECT_TRUE(CHChartImageGetID("IM05", feat, axis, kind, specFeat, specAxis));
    EXPECT_EQ(feat, featID);
    EXPECT_EQ(axis, axisID);
    EXPECT_EQ(kind, CT_XBarR);
    EXPECT_TRUE(specFeat.isEmpty());
    EXPECT_TRUE(specAxis.isEmpty());

    // A field name is "IM" and exactly two digits: one digit, three digits, another prefix, a
    // letter among the digits and an empty name are each refused.
    for (const char* field : {"IM5", "IM005", "XX05", "IM0A", ""})
        EXPECT_FALSE(CHChartImageGetID(field, feat, axis, kind, specFeat, specAxis)) << field;

    // A kind that is not a number, or not 0..11, is not drawn.
    vq::PictureBox picture(QSize(300, 200));
    // The third text has a valid kind 2 and is refused for its "[CH]" prefix. Reading the ID and
    // loading the image must both return false for each text.
    for (const char* text : {"[CHI]12~FTHOLE1~AXX,1~FT~AX", "[CHI]x~FTHOLE1~AXX,1~FT~AX", "[CH]2~FTHOLE1~AXX,1~FT~AX"}) {
        gDataMatrix->setImageInfo(6, text);
        EXPECT_FALSE(CHChartImageGetID("IM06", feat, axis, kind, specFeat, specAxis)) << text;
        EXPECT_FALSE(CHChartImageLoad(&picture, false, "", "", -1, "IM06", false, false, "", "")) << text;
    }

    // A link to a specification axis carries its match IDs too.
    const QString specFeatID = addSpecFeature(2, "3");
    const auto specFeature = gSpecMatrix->Feature(specFeatID);
    gDataMatrix->setImageInfo(7, CHChartLinkBuild(CT_Target, featID, axisID, specFeatID, "AX1"));
    EXPECT_EQ(gDataMatrix->ImageInfo(7).ToString(),
              "[CHI]11~FTHOLE1~AX" + axisMatch + "~FTSPEC2~AX" + specFeature->AxisAXGetMatchID("AX1"));
    EXPECT_TRUE(CHChartImageGetID("IM07", feat, axis, kind, specFeat, specAxis));
    EXPECT_EQ(specFeat, specFeatID);
    EXPECT_EQ(specAxis, "AX1");
}

TEST_F(ChartTest, LinkedChartsAreStoredAndDrawnThroughTheHooks)
{
    oneAxis(Texts({10.0, 10.2, 9.9, 10.1, 10.3, 9.8}));
    samples(6);
    // The load gets no list of samples as an argument; this hook supplies the keys, one for each
    // of the six values.
    CHServices().GridSampleKeys = [] { return QStringList{"ID1", "ID2", "ID3", "ID4", "ID5", "ID6"}; };
    QString stored;
    CHServices().DataFieldSet = [&](vq::PictureBox*, const QString& text) { stored = text; };
    // The hook plays the user's choice and returns true to accept it. Its moving range wins over
    // the Individuals kind passed to CHChartImageLoad, which is why the stored link begins with
    // "[CHI]1".
    CHServices().ChartSelect = [&](ChartSelection& choice) {
        choice.ChartType = CT_MovingRange;
        choice.FeatID = featID;
        choice.AxisID = axisID;
        return true;
    };
    vq::PictureBox picture(QSize(300, 200));
    EXPECT_TRUE(CHChartImageLoad(&picture, true, "", "", CT_Individuals, "", false, false, "", ""));
    EXPECT_EQ(stored, "[CHI]1~FTHOLE1~AX" + gDataMatrix->Feature(featID)->AxisAXGetMatchID(axisID) + "~FT~AX");

    // Loading reads the link of the layout control the picture box names.
    gDataMatrix->setImageInfo(3, stored);
    // With no field name passed, the lookup goes from the tag "imgChart" through the hook to
    // "IM03", and so to image slot 3, where the stored link was just put.
    picture.setTag("imgChart");
    CHServices().ControlDataField = [](const QString& name) { return name == "imgChart" ? "IM03" : ""; };
    EXPECT_TRUE(CHChartImageLoad(&picture, false, "", "", -1, "", false, false, "", ""));
}

TEST_F(ChartTest, HitMapOfPointsAndBins)
{
    oneAxis(Texts({10.0, 10.2, 9.9, 10.1, 10.3, 9.8}));
    vq::PictureBox picture(QSize(300, 200));
    ASSERT_TRUE(CHChartDraw(&picture, CT_Individuals, featID, axisID, false, "", true, ids(6)));
    std::vector<ChartMapEntry> map = CHChartMapInfo();
    // The map may hold more than the six points, so only a lower bound is checked; the points come
    // first, in sample order.
    ASSERT_GE(map.size(), 6u);
    EXPECT_EQ(map[2].Title, "Data Point 3");
    EXPECT_EQ(map[2].Text, "Value: 9.900");
    EXPECT_EQ(map[2].Right - map[2].Left, 70); // the point size of setting 226, both ways
    EXPECT_EQ(map[2].Top - map[2].Bottom, 70);

    // Drawing with the map on replaces the last chart's map. Eight values in four bins put
    // five values in the second.
    DIMXClear(false);
    // By the bin rules worked out in STMiscTest.cpp, log2(8) + 1 gives 4 bins of width 3/4 * 1.005
    // = 0.75375, starting at 1, 1.75375, 2.5075 and 3.26125. The counts are 1, 5, 1, 1.
    oneAxis(Texts({1, 2, 2, 2, 2, 2, 3, 4}));
    ASSERT_TRUE(CHChartDraw(&picture, CT_Histogram, featID, axisID, false, "", true, ids(8)));
    map = CHChartMapInfo();
    ASSERT_GE(map.size(), 4u);
    EXPECT_EQ(map[0].Title, "Bin 1");
    EXPECT_EQ(map[1].Title, "Bin 2");
    EXPECT_EQ(map[1].Text, "Items: 5");
    EXPECT_EQ(map[3].Title, "Bin 4");
    const auto labels = std::count_if(map.begin(), map.end(),
                                      [](const ChartMapEntry& e) { return e.Title == "Chart Information"; });
    EXPECT_GT(labels, 0);
    // A leftover "Data Point" entry would mean that the histogram's entries were added to the
    // first chart's map.
    EXPECT_FALSE(std::any_of(map.begin(), map.end(), [](const ChartMapEntry& e) { return e.Title.startsWith("Data"); }));
}

TEST_F(ChartTest, AHistogramOfIdenticalValuesHasOneBinFortyUnitsWide)
{
    // The five values have a range of 0, so a bin width taken from the range would be 0 and the
    // bar invisible; the nominal 9.9 lies apart from them.
    oneAxis({"10", "10", "10", "10", "10"}, AxisSpec{"X", "9.9", "0.5", "0.5", 3});
    clsChart chart;
    plainChart(chart, CT_Histogram);
    chart.setControlLineSH(0, true);
    chart.setChartInfoMapCreate(true);
    ASSERT_TRUE(chart.ChartDraw(false));
    const auto bars = recorder.of(ChartRecorder::IBox);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(std::fabs(bars[0].x2 - bars[0].x1), 40);
    const auto map = CHChartMapInfo();
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map[0].Text, "Items: 5");
    EXPECT_EQ(map[0].Right - map[0].Left, 40);
}

TEST_F(ChartTest, SelectionInfoListsTheSelectedAxesThatCanDraw)
{
    auto feature = addFeature();
    const QString drawable = addAxis(feature, Texts({1, 2, 3, 4, 5, 6}));
    const QString single = addAxis(feature, Texts({1}));
    const QString unselected = addAxis(feature, Texts({1, 2, 3}));
    // Axis info 29 is the selection mark. Of the two marked axes, the second has a single value,
    // too few for an Individuals chart, so only the first passes both tests.
    feature->Axis(drawable)->setAxisInfo(29, true);
    feature->Axis(single)->setAxisInfo(29, true);
    feature->Axis(unselected)->setAxisInfo(29, false);
    vq::PictureBox picture(QSize(100, 60));

    QString firstFeat, firstAxis;
    long count = 0;
    vq::VArray feats, axes;
    EXPECT_TRUE(CHChartSelectionInfo(&picture, CT_Individuals, firstFeat, firstAxis, count, feats, axes, ids(6)));
    EXPECT_EQ(count, 1);
    ASSERT_EQ(axes.Count(), 1);
    EXPECT_EQ(axes(0).ToString(), drawable);

    // The count is read as well as written: the call above started at 0 and gave the number and
    // the lists, while -1 asks for the first drawable axis and its feature. It must be set again
    // before each call.
    count = -1;
    EXPECT_TRUE(CHChartSelectionInfo(&picture, CT_Individuals, firstFeat, firstAxis, count, feats, axes, ids(6)));
    EXPECT_EQ(firstAxis, drawable);
    EXPECT_EQ(firstFeat, featIDs.back());

    count = 0;
    // A scatter chart cannot be drawn from a plain axis, so no selected axis qualifies and the
    // result is false.
    EXPECT_FALSE(CHChartSelectionInfo(&picture, CT_Scatter, firstFeat, firstAxis, count, feats, axes, ids(6)));
}
