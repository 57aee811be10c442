// The PPAP grid without widgets: items and their blocks from the data matrix, a loaded
// specification joined to its linked results, and the item check's report.
#include "../datamatrix/DataMatrixTestSupport.h"

#include "FlexGrid.h"
#include "GridColumns.h"
#include "GridFillInternal.h"
#include "GridLayout.h"
#include "GridPPAPFill.h"
#include "MainEnablingTable.h"
#include "MainSettingsCache.h"
#include "basStatistics.h"
#include "clsPrintJobAxis.h"

namespace {

// Background expected on cells that show the drawing's own data, as opposed to kGridWhite on cells
// taken from the results.
constexpr long kSpecYellow = GridRGB(254, 219, 116);

// Runs the PPAP load against the global data and specification matrices. Tests build features with
// feature(), join drawing axes to results with link() and addPlace(), load the grid, and then read
// it back through info(), text(), back() and blocks().
class GridPPAPTest : public DataMatrixTest {
protected:
    void SetUp() override
    {
        DataMatrixTest::SetUp();
        DefaultSettingsUse(vqtest::TestFolder());
        STServicesInstall();
        STColumnStatResetData();
        VQ_STReadWrite(false);
        errors.clear(); // the settings cache asks for template lists no test here loads
        // The grid records are global and outlive a test, so they are emptied here and again in
        // TearDown.
        gGridInfo = {};
        addSamples({"ID1", "ID2"});
    }
    void TearDown() override
    {
        gGridInfo = {};
        DataMatrixTest::TearDown();
    }

    // A feature of the matrix with axes {name, item, nominal, value 1, value 2}.
    std::shared_ptr<clsFeature> feature(clsDataMatrix& matrix, const QString& name,
                                        const std::vector<std::vector<const char*>>& axes)
    {
        auto f = std::make_shared<clsFeature>();
        f->setFeatureInfo(0, name);
        f->setFeatureInfo(1, 1);
        f->setFeatureInfo(2, name);
        // Item numbers go to info 30 and may be empty. Both tolerances are fixed at 0.1, so a
        // nominal of 5 gives limits of 4.9 and 5.1.
        for (const auto& a : axes) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, a[0]);
            axis->setAxisInfo(30, a[1]);
            axis->setAxisInfo(3, a[2]);
            axis->setAxisInfo(4, "0.1");
            axis->setAxisInfo(5, "0.1");
            axis->setAxisInfo(17, "custom");
            // Values start at index 3, so v - 2 turns the first into ID1 and the second into ID2,
            // the samples added in SetUp. An axis given with three texts gets no results, which is
            // how the drawing axes are made.
            for (std::size_t v = 3; v < a.size(); ++v) {
                auto actual = std::make_shared<clsActual>();
                actual->setActualInfo(0, a[v]);
                axis->ActualAdd(actual, QStringLiteral("ID%1").arg(v - 2), false);
            }
            f->AxisAdd(axis, f->AxisIDGetNext());
            // Infos 0 and 1, the name and a number, are the identity that link() and addPlace()
            // copy. They are separate from the key the axis was added under.
            axis->setAxisInfo(0, a[0]);
            axis->setAxisInfo(1, 1);
        }
        bool select = false;
        matrix.FeatureAdd(f, false, true, false, select);
        return f;
    }
    // Joins by name and number of the feature and axis, not by their keys. The data feature must
    // already hold axisID, since the axis is dereferenced without a check.
    static void link(clsAxis& spec, const clsFeature& data, const QString& axisID)
    {
        spec.setAxisInfo(41, data.FeatureInfo(0));
        spec.setAxisInfo(42, data.FeatureInfo(1));
        spec.setAxisInfo(43, data.Axis(axisID)->AxisInfo(0));
        spec.setAxisInfo(44, data.Axis(axisID)->AxisInfo(1));
    }
    // A place linked to a data axis; axisMatch other than empty names one that is not there.
    static void addPlace(clsAxis& spec, const clsFeature& data, const QString& axisID, const QString& axisMatch = {})
    {
        auto place = std::make_shared<clsPrintJobAxis>();
        place->setAxisInfo(3, data.FeatureInfo(0));
        place->setAxisInfo(4, data.FeatureInfo(1));
        // A substitute name leaves the feature part of the link valid and breaks just the axis
        // part.
        place->setAxisInfo(5, axisMatch.isEmpty() ? data.Axis(axisID)->AxisInfo(0) : vq::Variant(axisMatch));
        place->setAxisInfo(6, data.Axis(axisID)->AxisInfo(1));
        // The same new id is stored in the place and used as its key, so the two agree.
        const QString id = spec.AxisPlaceIDGetNext();
        place->setAxisInfo(2, id);
        spec.AxisPlaceAdd(place, id);
    }

    // Filled by the load, so row and column positions read from it are meaningful only afterwards.
    static const GridInfo& info() { return gGridInfo[gdPPAP]; }
    QString text(long row, long columnID) const
    {
        return grid.TextMatrix(static_cast<int>(row), static_cast<int>(info().Column(columnID)));
    }
    // Not const, because the colour is read from the current cell and the grid's row and column
    // have to be moved there first.
    long back(long row, long columnID)
    {
        grid.setRow(static_cast<int>(row));
        grid.setCol(static_cast<int>(info().Column(columnID)));
        return grid.CellBackColor();
    }
    // Item, axis name and first value of every axis row; "|" for a divider.
    QStringList blocks() const
    {
        QStringList out;
        // A record's index is also its grid row, so the records and the cells can be read side by
        // side.
        for (std::size_t r = 0; r < info().tpRows.size(); ++r) {
            const long kind = info().tpRows[r].enRowType;
            const long row = static_cast<long>(r);
            // Trimming removes the blank left by a missing value, so a row without a result reads
            // "1 DIA".
            if (kind == rkAxis)
                out << (text(row, gcItem) + " " + text(row, gcAxis) + " " +
                        grid.TextMatrix(static_cast<int>(row), static_cast<int>(info().lngSampleColStart)))
                           .trimmed();
            else if (kind == rkBlank)
                out << "|";
        }
        return out;
    }

    vq::FlexGrid grid;
};

TEST_F(GridPPAPTest, ItemsListTheirAxesInNumberOrderWithThinDividers)
{
    feature(*gDataMatrix, "HOLE", {{"D", "10", "5", "5.01", "5.02"}, {"X", "2", "1", "1.1", "1.2"}});
    feature(*gDataMatrix, "SLOT", {{"W", "2", "3", "3.05", "3.06"}, {"L", "", "8", "8", "8"}});
    ASSERT_TRUE(VQ_FGPPAPGridLoad(grid));
    // Item 2 comes before 10, so numbers are compared by value and not as text. Axes of different
    // features with the same item share one block, and L, which has no item number, is left out.
    EXPECT_EQ(blocks(), QStringList({"2 X 1.1", "2 W 3.05", "|", "10 D 5.01", "|"}));
    long rows = 0;
    // Called with a null first argument, the fill still reports its row count, which must equal
    // the rows the load gave the grid.
    ASSERT_TRUE(VQ_FGPPAPDataFill(nullptr, rows));
    EXPECT_EQ(rows, grid.Rows());
    for (std::size_t r = 0; r < info().tpRows.size(); ++r) {
        const GridRow& row = info().tpRows[r];
        if (row.enRowType == rkBlank) {
            EXPECT_EQ(grid.RowHeight(static_cast<int>(r)), 5);
        } else if (row.enRowType == rkAxis) {
            EXPECT_EQ(grid.RowHeight(static_cast<int>(r)), 360);
            // With no specification loaded, a row's specification axis is the data axis itself.
            EXPECT_EQ(row.strSpecAxisID, row.strAxisID);
        }
    }
    // Attribute columns of one item merge; blanks never do.
    const long first = info().lngFixedRows;
    EXPECT_TRUE(grid.MergeCol(static_cast<int>(info().Column(gcItem))));
    EXPECT_FALSE(grid.MergeCol(static_cast<int>(info().Column(gcCustom1))));
    EXPECT_EQ(text(first, gcFeat), "HOLE");
    // This cell holds two blanks, not an empty text, so comparisons with "" would fail.
    EXPECT_EQ(text(first, 67), "  ");
    EXPECT_FALSE(gMirrorNegNominal);
}

TEST_F(GridPPAPTest, EmptyItemListGivesTheFixedRowsAndOneEmptyRow)
{
    // The axis has results but no item number, so nothing is listed and the load still succeeds.
    feature(*gDataMatrix, "HOLE", {{"D", "", "5", "5.01", "5.02"}});
    ASSERT_TRUE(VQ_FGPPAPGridLoad(grid));
    EXPECT_EQ(grid.Rows(), info().lngFixedRows + 1);
}

TEST_F(GridPPAPTest, SpecificationRowsShowTheDrawingJoinedToTheirResults)
{
    // The data axes carry no item numbers; the items 1 and 2 expected below come from the drawing.
    const auto data = feature(*gDataMatrix, "R", {{"D", "", "5", "5.01", "5.02"}, {"E", "", "5", "5.03", "5.04"}});
    const auto spec = feature(*gSpecMatrix, "DRAWING", {{"DIA", "1", "5.5"}, {"LEN", "2", "7.5"}});
    link(*spec->Axis("ID1"), *data, "ID1");
    addPlace(*spec->Axis("ID1"), *data, "ID2");
    addPlace(*spec->Axis("ID1"), *data, "ID2", "GONE"); // a place whose result is gone
    gSpecState().SpecName = "Drawing";
    ASSERT_TRUE(VQ_FGPPAPGridLoad(grid));
    // DIA gets a row for its own link and one for each place, in that order. A place whose result
    // is gone keeps its row without a value, and LEN is listed although it was never linked.
    EXPECT_EQ(blocks(), QStringList({"1 DIA 5.01", "1 DIA 5.03", "1 DIA", "|", "2 LEN", "|"}));

    const long linked = info().lngFixedRows, place = linked + 1, gone = linked + 2;
    // The record keeps two pairs of ids: feature and axis of the result, and feature and axis of
    // the drawing. Both features are "ID1" because each is the first in its own matrix.
    const GridRow& record = info().tpRows[static_cast<std::size_t>(place)];
    EXPECT_EQ(record.strFeatureID, "ID1");
    EXPECT_EQ(record.strAxisID, "ID2");
    EXPECT_EQ(record.strSpecFeatureID, "ID1");
    EXPECT_EQ(record.strSpecAxisID, "ID1");
    EXPECT_EQ(record.strAxisPlaceID, "ID1");
    EXPECT_TRUE(info().tpRows[static_cast<std::size_t>(gone)].strAxisID.isEmpty());

    // The drawing's nominal as written, on the specification colour; results beside it.
    EXPECT_EQ(text(linked, gcNominal), "5.5");
    EXPECT_EQ(back(linked, gcNominal), kSpecYellow);
    EXPECT_EQ(back(linked, 64), kSpecYellow);
    EXPECT_EQ(back(linked, gcCustom1), kGridWhite);
    EXPECT_EQ(text(linked, gcCustom1), "custom");
    EXPECT_EQ(text(linked, gcTestQty), "2");
    // The drawing axis has the text "custom" too, so an empty cell here shows that this column is
    // read from the result.
    EXPECT_EQ(text(gone, gcCustom1), "");
    EXPECT_EQ(text(gone, gcTestQty), "  ");
    // The statistics measure the results against the drawing's nominal (5.5 +/- 0.1).
    EXPECT_EQ(text(linked, 11), "2");
    EXPECT_TRUE(text(gone, 11).isEmpty());
    // Depends on SetUp having cleared the messages raised while the settings were read.
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
}

TEST_F(GridPPAPTest, ItemCheckReportsTheRangeGapsAndStrayNumbers)
{
    // Gaps are found by number, so 2, 10 misses 3 to 9. "2-1" and "2A" are enough to cover item 2,
    // and a leading "A" is accepted as the start of the range, while a list ending in "A1" yields
    // no range.
    struct Case {
        QStringList numbers;
        QString report;
    } cases[] = {
        {{"1", "2", "4", "5"}, "Items Range From 1  to 5\r\nItem 3  Not Found\r\n"},
        {{"1", "2", "10"},
         "Items Range From 1  to 10\r\nItem 3  Not Found\r\nItem 4  Not Found\r\nItem 5  Not Found\r\n"
         "Item 6  Not Found\r\nItem 7  Not Found\r\nItem 8  Not Found\r\nItem 9  Not Found\r\n"},
        {{"1", "2-1", "2A", "3"}, "Items Range From 1  to 3\r\nNo Missing Items Found"},
        {{"A", "1", "2"}, "Items Range From A  to 2\r\nNo Missing Items Found"},
        {{"2", "A1"}, "No Item Range Found (Possible Cause - Alpha Numeric Item Numbers)"},
        {{}, "No items found."},
    };
    for (const Case& c : cases) {
        QString report;
        // The callback asks whether to go on with a very long list. These gaps are small, so being
        // asked at all fails the test, and the check returns true even when it finds no range.
        EXPECT_TRUE(PPAPItemCheckText(c.numbers, report, [] {
            ADD_FAILURE() << "asked";
            return true;
        }));
        EXPECT_EQ(report, c.report) << c.numbers.join(",").toStdString();
    }
}

TEST_F(GridPPAPTest, ItemCheckOfAHugeGapAsksOnceAndListsOnlyTheFirstNumbers)
{
    int asked = 0;
    QString report;
    // The callback counts its calls and always agrees, since the incremented count is above 0.
    ASSERT_TRUE(PPAPItemCheckText({"1", "1000000"}, report, [&] { return ++asked > 0; }));
    EXPECT_EQ(asked, 1);
    // The closing summary also ends in "Not Found", hence the extra one. Of the 999998 missing
    // numbers the first 1000, items 2 to 1001, are listed, which leaves 998998 for the summary.
    EXPECT_EQ(report.count("  Not Found\r\n"), kItemCheckListed + 1);
    EXPECT_TRUE(report.contains("Item 1000  Not Found\r\n"));
    EXPECT_FALSE(report.contains("Item 1002  Not Found"));
    EXPECT_TRUE(report.endsWith("... and 998998 more items  Not Found\r\n"));
    EXPECT_LT(report.size(), 40000);

    // Declining the question makes the check return false; 4998 missing numbers are enough for it
    // to be asked.
    EXPECT_FALSE(PPAPItemCheckText({"1", "5000"}, report, [] { return false; }));
}

TEST_F(GridPPAPTest, ItemCheckShowsItsReportInTheMessageBox)
{
    feature(*gDataMatrix, "HOLE", {{"D", "1", "5"}, {"E", "2", "5"}, {"F", "4", "5"}, {"G", "5", "5"}});
    QString title, shown;
    MsgBoxPresenter presenter;
    presenter.windowsLoaded = [] { return true; };
    // Stands in for the real message box: it records the title and text and returns an answer at
    // once, so the test does not wait for a user.
    presenter.show = [&](MsgBoxRequest& request) {
        title = request.title;
        shown = request.message;
        return 3L;
    };
    MCMsgBoxPresenterSet(presenter);
    EXPECT_TRUE(VQ_PPAPItemCheck());
    EXPECT_EQ(title, "PPAP Item Check");
    // Items 1, 2, 4 and 5 come from the matrix here, and must give the same report as the list
    // passed in directly above.
    EXPECT_EQ(shown, "Items Range From 1  to 5\r\nItem 3  Not Found\r\n");
}

} // namespace
