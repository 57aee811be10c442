// Charts in the chart columns of the All Data grid: the box they are drawn in, which cells get a
// picture and which a name, the row heights, drawing on first use; the chart clipboard.
#include "GridFillTestSupport.h"

#include "ChartClipboard.h"
#include "GridCharts.h"
#include "PictureBox.h"
#include "basCharting.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace {

// Loads a small data matrix into the All Data grid and checks what each chart cell ends up with: a
// picture, a chart name or nothing, and the row height that goes with it. The fixture stores a
// chart setting and a global sample-key hook before each test; fiveAxes fills the matrix, the grid
// load turns it into rows, and axisRow finds them again through the grid's row table. Limits and
// chart settings are stored before the load that reads them. The clipboard test needs no grid and
// works on the process-wide chart record and the system clipboard.
class GridChartsTest : public GridFillTest {
protected:
    void SetUp() override
    {
        GridFillTest::SetUp();
        // The last argument is the column the setting belongs to, as with 57 in the histogram
        // test. The chart type in the fourth field gives the text of a cell without a picture.
        INIValueSet(59, "1,1250,4,Individuals,50,10", 50);
        CHServices().GridSampleKeys = [] { return GridSampleKeys(); };
    }
    void TearDown() override
    {
        // The hook lives in a global service object, so it would stay installed for later tests if
        // it were not emptied here.
        CHServices().GridSampleKeys = {};
        GridFillTest::TearDown();
    }
    // Axes "A".."E" of one feature, five samples; B is not charted, E has no numbers.
    void fiveAxes()
    {
        addSamples(5);
        addFeature("HOLE", {{"A", "10", "0.1", "0.1", "10.01", "10.02", "10.06", "9.98", "10.03"},
                            {"B", "10", "0.1", "0.1", "10.01", "10.02", "10.06", "9.98", "10.03"},
                            {"C", "5", "0.1", "0.1", "5.01", "5.02", "5.06", "4.98", "5.03"},
                            {"D", "5", "0.1", "0.1", "5.01", "5.02", "5.06", "4.98", "5.03"},
                            {"E", "0", "0", "0", "x", "y", "z", "u", "v"}});
        const auto feature = gDataMatrix->Feature(gDataMatrix->FeatureKeys().first());
        // E is flagged as charted too, so its empty chart cell comes from its missing numbers and
        // not from the flag.
        for (const QString& id : feature->AxisKeys())
            feature->Axis(id)->setAxisInfo(16, id != "B");
    }
    long axisRow(const QString& name) const
    {
        // The row kind is compared as well as the axis ID, because statistic rows can carry the ID
        // of their axis. The feature is not compared, so this fits data with one feature only.
        for (std::size_t r = 0; r < info().tpRows.size(); ++r)
            if (info().tpRows[r].enRowType == rkAxis && info().tpRows[r].strAxisID == name)
                return static_cast<long>(r);
        return -1;
    }
    int chartCol() const { return static_cast<int>(info().Column(gcChart1)); }
    static bool drawnOn(const QImage& image)
    {
        // White counts as background and the mask drops the alpha byte; a null image has no pixels
        // and gives false.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                    return true;
        return false;
    }
};

TEST(GridChartBox, SizeFollowsTheChartSizeSetting)
{
    struct Case {
        // The cases fit a width of 1440 + 28.8 * size and a height of three quarters of that, each
        // rounded: size 33 gives 2390.4, so 2390, and 1792.8, so 1793.
        long size, width, height;
    } cases[] = {{50, 2880, 2160}, {1, 1469, 1102}, {33, 2390, 1793}, {100, 4320, 3240}};
    for (const Case& c : cases) {
        const GridChartBox box = GridChartBoxTwips(c.size);
        EXPECT_EQ(box.width, c.width) << c.size;
        EXPECT_EQ(box.height, c.height) << c.size;
    }
}

TEST_F(GridChartsTest, ChartsUpToTheLimitThenNamesAndChartlessRowsKeepTheirTextHeight)
{
    fiveAxes();
    // The limit counts pictures in row order: A takes the first, B none, C the second, so D is
    // left with its name.
    INIValueSet(210, 2.0); // Max Charts
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const int col = chartCol();
    ASSERT_GT(col, 0);
    EXPECT_EQ(grid.ColWidth(col), 2880);
    EXPECT_EQ(GridChartStateGet(gdAllData).drawn, 2);

    struct Expect {
        const char* axis;
        bool picture;
        const char* text;
        int height;
    } expected[] = {{"A", true, "", 2160},
                    {"B", false, "", 240},           // not charted
                    {"C", true, "", 2160},
                    {"D", false, "Individuals", 240}, // over the limit: the name
                    {"E", false, "", 240}};           // nothing to chart
    for (const Expect& e : expected) {
        const long row = axisRow(e.axis);
        ASSERT_GT(row, 0) << e.axis;
        EXPECT_EQ(grid.CellHasPicture(static_cast<int>(row), col), e.picture) << e.axis;
        EXPECT_EQ(grid.TextMatrix(static_cast<int>(row), col), e.text) << e.axis;
        EXPECT_EQ(grid.RowHeight(static_cast<int>(row)), e.height) << e.axis;
        // The height is kept both in the grid and in the row table, and the two must agree.
        EXPECT_EQ(info().tpRows[static_cast<std::size_t>(row)].lngHeight, e.height) << e.axis;
    }
    // The picture is drawn when it is first asked for, at the size of the chart box.
    const QImage picture = grid.CellPictureAt(static_cast<int>(axisRow("A")), col);
    vq::PictureBox box;
    box.setSizeTwips(2880, 2160);
    EXPECT_EQ(picture.size(), box.SizePixels());
    EXPECT_TRUE(drawnOn(picture));
    // Equal cache keys mean the second request got the image already drawn, not a new one.
    EXPECT_EQ(grid.CellPictureAt(static_cast<int>(axisRow("A")), col).cacheKey(), picture.cacheKey());
}

TEST_F(GridChartsTest, WithoutChartsAllowedEveryDrawableCellShowsItsName)
{
    fiveAxes();
    // A limit of 0 means no pictures at all, not an unlimited number.
    INIValueSet(210, 0.0);
    INIValueSet(59, "1,1250,4,Histogram Horizontal,57,10", 57);
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const int hist = static_cast<int>(info().Column(57));
    for (const char* axis : {"A", "C", "D"}) {
        const int row = static_cast<int>(axisRow(axis));
        EXPECT_FALSE(grid.CellHasPicture(row, chartCol())) << axis;
        EXPECT_EQ(grid.TextMatrix(row, chartCol()), "Individuals") << axis;
        EXPECT_EQ(grid.TextMatrix(row, hist), "Histogram") << axis;
        EXPECT_EQ(grid.RowHeight(row), 240) << axis;
    }
    EXPECT_EQ(GridChartStateGet(gdAllData).drawn, 0);
}

TEST_F(GridChartsTest, ChartSelectionRedrawsAfterTheChartedFlagsChanged)
{
    fiveAxes();
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const auto feature = gDataMatrix->Feature(gDataMatrix->FeatureKeys().first());
    // The flags are swapped after the load, so the grid is out of date until the chart selection
    // runs; A must then lose its picture and B gain one.
    feature->Axis("A")->setAxisInfo(16, false);
    feature->Axis("B")->setAxisInfo(16, true);
    ASSERT_TRUE(VQ_FGADChartSelection(gdAllData, grid));
    EXPECT_FALSE(grid.CellHasPicture(static_cast<int>(axisRow("A")), chartCol()));
    EXPECT_EQ(grid.RowHeight(static_cast<int>(axisRow("A"))), 240);
    EXPECT_TRUE(grid.CellHasPicture(static_cast<int>(axisRow("B")), chartCol()));
    EXPECT_EQ(grid.RowHeight(static_cast<int>(axisRow("B"))), 2160);
    // Giving the pictures back leaves their names.
    ASSERT_TRUE(VQ_FGADChartClearMem(gdAllData, grid));
    EXPECT_FALSE(grid.CellHasPicture(static_cast<int>(axisRow("B")), chartCol()));
    EXPECT_EQ(grid.TextMatrix(static_cast<int>(axisRow("B")), chartCol()), "Individuals");
    // A second call finds no pictures to give back and says so with false.
    EXPECT_FALSE(VQ_FGADChartClearMem(gdAllData, grid));
}

TEST(ChartClipboardTest, TheSystemClipboardIsClearedOnlyWhileItHoldsOurChart)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    vq::PictureBox box(QSize(8, 8));
    auto clearWith = [&](bool filled, bool copiedByUs, bool otherCopiedSince) {
        // This text gives the clipboard at least one format, so a count of 0 at the end can only
        // come from clearing it.
        clipboard->setText(QStringLiteral("before"));
        if (copiedByUs)
            CHChartCopy(&box);
        if (otherCopiedSince)
            clipboard->setText(QStringLiteral("another program"));
        if (filled)
            VQ_CHCBSet(0, "F", "A", "", "");
        VQ_CHCBClear();
        EXPECT_EQ(gChartClipboard().ChartType, -1);
        EXPECT_FALSE(gChartClipboard().Filled);
        return clipboard->mimeData() ? clipboard->mimeData()->formats().size() : 0;
    };
    EXPECT_GT(clearWith(false, false, false), 0);
    EXPECT_GT(clearWith(false, true, false), 0); // not filled: nothing of ours to clear
    // Our copy had replaced "before", yet it stays on the clipboard because the record was not
    // filled.
    EXPECT_EQ(clipboard->text(), QString());
    EXPECT_GT(clearWith(true, true, true), 0);
    EXPECT_EQ(clipboard->text(), "another program");
    EXPECT_EQ(clearWith(true, true, false), 0);
}

} // namespace
