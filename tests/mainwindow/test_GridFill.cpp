// The All Data grid without widgets: the column table and its display order, the layout
// records, the rows of each feature and axis, the statistic columns, the load decisions.
#include "GridFillTestSupport.h"

namespace {

// The expected order is spelled out by column id, so moving a column in the default table breaks
// this test even when that column is hidden and the visible titles stay the same.
TEST_F(GridFillTest, DefaultTableGivesTheSectionOrderAndShowsExactlyTheDefaultColumns)
{
    addSamples(3);
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.02", "10.06"}});
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    std::vector<long> expected = {0, 1, 2, 3, 4, 66, 67, 5, 6, 64, 65, 7, 8};
    for (long id = 68; id <= 76; ++id)
        expected.push_back(id);
    // Id 9 is repeated once per sample, so three samples give three entries; the other ids occur
    // once.
    expected.insert(expected.end(), {9, 9, 9});
    for (long id = 50; id <= 61; ++id)
        expected.push_back(id);
    for (long id = 40; id <= 49; ++id)
        expected.push_back(id);
    expected.insert(expected.end(), {62, 63});
    for (long id = 10; id <= 39; ++id)
        expected.push_back(id);
    EXPECT_EQ(columnIDs(), expected);

    QStringList shown;
    // A column counts as shown when its width is above 0, so hidden columns have to be told apart
    // by width and not by a missing title.
    for (int c = 0; c < grid.Cols(); ++c)
        if (grid.ColWidth(c) > 0)
            shown << grid.TextMatrix(0, c);
    EXPECT_EQ(shown, QStringList({"Line", "Feat", "Mark", "Item", "Axis", "Nominal", "Spec Type", "Spec Note",
                                  "+ Tol", "- Tol", "Meas Note", "File: 1", "File: 2", "File: 3", "OK", "Reject",
                                  "Out By", "Ppk", "Pp", "Std Dev", "Cpk", "Cp", "Sigma^", "Sample Size", "Mean",
                                  "Mean Dev", "Max Dev", "Range"}));
    // Hidden columns are there with width 0 and keep their place in the dictionary.
    EXPECT_EQ(grid.ColWidth(static_cast<int>(info().Column(gcChar))), 0);
    // The sample columns share one id, so a lookup by that id gives the first of them. A
    // particular sample is found by its text id instead: ID2 lies one column further on, ID3 two.
    EXPECT_EQ(info().Column(gcSamples), info().lngSampleColStart);
    EXPECT_EQ(info().Column("ID2"), info().lngSampleColStart + 1);
    EXPECT_EQ(info().tpColumns[static_cast<std::size_t>(info().lngSampleColStart + 2)].strSampleID, "ID3");
    // The stored block starts must agree with the first id of each block in the list above: 62 for
    // the column statistics, 50 for the charts.
    EXPECT_EQ(info().lngColumnStatColStart, info().Column(62));
    EXPECT_EQ(info().lngChartColStart, info().Column(50));
    EXPECT_EQ(info().lngTitleColStart, info().Column(gcItem));
}

TEST_F(GridFillTest, DefinitionTextsAreReadFieldByField)
{
    // Three commas are the minimum: "abc,,," is defined with zeros and an empty title, while
    // "1,500,4" ends before the title and is not. Width is rounded and held between 0 and 4000
    // (749.6 gives 750, -20 gives 0, 5000 gives 4000). Alignment 12 becomes 4 while 9 stays, and
    // the leading number of " 3x" still counts. Fields after the title are ignored, as in
    // "Nominal,6,6".
    struct Case {
        const char* text;
        bool defined;
        long show, width;
        int alignment;
        const char* title;
    } cases[] = {
        {"2,5000,12,T", true, 2, 4000, 4, "T"},
        {"1,749.6,7,Nominal,6,6", true, 1, 750, 7, "Nominal"},
        {" 3x,-20,9,A", true, 3, 0, 9, "A"},
        {"abc,,,", true, 0, 0, 0, ""},
        {"1,500,4", false, 0, 0, 0, ""},
        {"", false, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const GridColumnDefinition d = GridColumnDefinitionParse(c.text);
        EXPECT_EQ(d.defined, c.defined) << c.text;
        // An undefined text promises nothing about the remaining fields, so they are not compared.
        if (!c.defined)
            continue;
        EXPECT_EQ(d.show, c.show) << c.text;
        EXPECT_EQ(d.width, c.width) << c.text;
        EXPECT_EQ(d.alignment, c.alignment) << c.text;
        EXPECT_EQ(d.title, c.title) << c.text;
    }
    // Show flags per grid: 0 hides both, 2 only the PPAP grid's, 3 only the All Data grid's.
    for (const auto& [show, allData, ppap] : {std::tuple{0L, true, true}, {1L, false, false}, {2L, false, true},
                                              {3L, true, false}, {7L, false, false}}) {
        // Flags 1 and 7 hide the column in neither grid, so a value without a rule of its own
        // leaves the column visible.
        EXPECT_EQ(GridColumnHidden(show, gdAllData), allData) << show;
        EXPECT_EQ(GridColumnHidden(show, gdPPAP), ppap) << show;
    }
}

TEST_F(GridFillTest, ChangedDefinitionsMoveHideAndDropColumns)
{
    addSamples(2);
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.02"}});
    // Setting 59 holds the column definitions and takes the column id as its last argument. The
    // changes must be in place before the load, which builds the column table from them.
    INIValueSet(59, "2,5000,12,Spec Type", 64);
    INIValueSet(59, "1,1000,4", 65); // no title: no column at all
    INIValueSet(68, 1.0);            // samples after the statistics
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const long specType = info().Column(64);
    // Stops the test when the column is absent, because the width and alignment calls below would
    // otherwise get -1 as their column.
    ASSERT_GE(specType, 0);
    EXPECT_EQ(grid.ColWidth(static_cast<int>(specType)), 4000);
    EXPECT_EQ(grid.ColAlignment(static_cast<int>(specType)), 4);
    EXPECT_EQ(info().Column(65), -1);
    // The table itself is searched as well, so a leftover entry for id 65 is noticed even if the
    // lookup no longer finds it.
    for (const GridColumn& c : info().tpColumns)
        EXPECT_NE(c.lngColumnID, 65);
    // Id 39 closes the statistic block in the default order, so samples placed after the
    // statistics begin directly behind it.
    EXPECT_EQ(info().lngSampleColStart, info().Column(39) + 1);
    EXPECT_EQ(info().Column(gcSamples), info().lngSampleColStart);
    EXPECT_EQ(text(0, gcSamples), "File: 1");
}

TEST_F(GridFillTest, FixedRowsShowTheChosenSampleItems)
{
    addSamples(2);
    gDataMatrix->Sample("ID1")->setFileInfo(1, "part 1.txt");
    gDataMatrix->Sample("ID2")->setFileInfo(1, "part 2.txt");
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.02"}});
    // Index 0 is the default "Sample" row. Switching it off leaves the title row and the one
    // chosen on the next line, hence two fixed rows.
    INIValueSet(60, 0.0, 0);
    INIValueSet(60, 1.0, 3); // the file name
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    EXPECT_EQ(grid.FixedRows(), 2);
    // The title row has no entry in this list: two fixed rows, one kind.
    EXPECT_EQ(info().intFixedRowKinds, std::vector<int>{-1});
    EXPECT_EQ(text(1, gcSamples), "part 1.txt");
    EXPECT_EQ(grid.TextMatrix(1, static_cast<int>(info().lngSampleColStart + 1)), "part 2.txt");
    // The file names belong to the sample columns; the Axis column stays empty in this row.
    EXPECT_EQ(text(1, gcAxis), "");
}

TEST_F(GridFillTest, FeatureRowsFollowTheirKindsAndTitleHeightsTheirLines)
{
    addSamples(2);
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.30"}}, "Bore");
    std::shared_ptr<clsFeature> hole = gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0]);
    // Infos 5 and 8 are the section title and note; 9 and 3 are the line counts of the note and of
    // the feature title, which decide the row heights checked below.
    hole->setFeatureInfo(5, "Section A");
    hole->setFeatureInfo(8, "Note A");
    hole->setFeatureInfo(9, 2);
    hole->setFeatureInfo(3, 40);
    addFeature("SLOT", {{"X", "5", "0.2", "0.2", "5.1", "4.9"}, {"Y", "6", "0.2", "0.2", "6.0", "6.1"}}, "Bore");
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const long f = info().lngFixedRows; // titles and the default "Sample" row
    ASSERT_EQ(f, 2);
    // The first feature takes 12 rows: section title and note, characteristic title, feature
    // title, the axis row (6), its six statistic rows (8) and a closing row (1).
    const std::vector<long> feature1 = {4, 5, 2, 3, 6, 8, 8, 8, 8, 8, 8, 1};
    // The second feature takes 16 rows: its title, two axes of 1 + 6 rows and the closing row.
    const std::vector<long> feature2 = {3, 6, 8, 8, 8, 8, 8, 8, 6, 8, 8, 8, 8, 8, 8, 1};
    std::vector<long> expected = {0, 0};
    expected.insert(expected.end(), feature1.begin(), feature1.end());
    expected.insert(expected.end(), feature2.begin(), feature2.end()); // same characteristic: no title
    EXPECT_EQ(rowKinds(), expected);
    EXPECT_EQ(grid.Rows(), static_cast<int>(expected.size()));
    // A title row is 200 per line plus 150, with the lines capped at 32: one line gives 350, three
    // give 750, and the 40-line title stops at 6550.
    EXPECT_EQ(grid.RowHeight(f), 350);                 // section title, one line
    EXPECT_EQ(grid.RowHeight(f + 1), 2 * 200 + 150);   // section note, two lines
    EXPECT_EQ(grid.RowHeight(f + 3), 32 * 200 + 150);  // feature title of 40 lines
    EXPECT_EQ(GridTitleHeight(3), 750);
    EXPECT_EQ(text(f, gcItem), "Section A");
    EXPECT_EQ(text(f + 3, gcAxis), "HOLE");
    // Numbering: the section rows carry their characteristic's number; the second feature
    // shares the characteristic but counts as feature 2.
    EXPECT_EQ(text(f, gcChar), "1");
    // Row f + 12 is the title of the second feature, right behind the 12 rows of the first.
    EXPECT_EQ(text(f + 12, gcChar), "1");
    EXPECT_EQ(text(f + 3, gcFeat), " 1 ");
    EXPECT_EQ(text(f + 12, gcFeat), " 2 ");
    // The default line statistic (% Tol. Used) is the one statistic row left in sight.
    EXPECT_EQ(grid.RowHeight(f + 5), 0);
    // Rows f + 5 to f + 10 are the statistic rows of axis D. Unselected ones stay in the layout
    // with height 0, so row offsets do not depend on which statistic is chosen.
    EXPECT_EQ(grid.TextMatrix(f + 9, static_cast<int>(VQ_FGADWriteLineStatTTCol())), "% Tol. Used");
    EXPECT_GT(grid.RowHeight(f + 9), 0);
    // Line numbers count from the first row below the fixed ones: (f + 4) - f + 1 = 5.
    EXPECT_EQ(text(f + 4, gcLine), "5");
}

TEST_F(GridFillTest, AxisRowShowsAttributesValuesAndStatisticsOfTheEngine)
{
    addSamples(3);
    // The tolerance band runs from 9.9 to 10.1, so 10.01 and 10.02 pass and 10.15 lies 0.05 above
    // the limit.
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.02", "10.15"}});
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const long row = rowOfKind(rkAxis);
    EXPECT_EQ(text(row, gcAxis), "D");
    EXPECT_EQ(text(row, gcNominal), "10");
    EXPECT_EQ(text(row, gcPlusTol), "0.1");
    EXPECT_EQ(text(row, gcTestQty), "3");
    const int first = static_cast<int>(info().lngSampleColStart);
    EXPECT_EQ(grid.TextMatrix(static_cast<int>(row), first), "10.01");
    EXPECT_EQ(grid.TextMatrix(static_cast<int>(row), first + 2), "10.15");
    // OK 2, Reject 1, Out By 0.05: worked out from the values by hand.
    EXPECT_EQ(text(row, 10), "2");
    EXPECT_EQ(text(row, 11), "1");
    EXPECT_EQ(text(row, 12).toDouble(), 0.05);
    const std::shared_ptr<clsAxis> axis = gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0])->Axis("D");
    // The expected text comes from the statistics engine and its formatter, so this loop checks
    // that each result reaches its own column, not that the formulas are right.
    for (long s : {19L, 22L, 27L, 18L})
        EXPECT_EQ(text(row, s), DIDTCSFormat(STColumnStat(axis, s, gDataMatrix->FeatureKeys()[0], true), s).ToString())
            << s;
    // The reject is coloured, the values within tolerance are not.
    auto style = [&](long r, long c) { return grid.CellStyleAt(static_cast<int>(r), static_cast<int>(c)); };
    // Colours keep red in the lowest byte: 254 + 84 * 256 + 8 * 65536 = 546046.
    EXPECT_EQ(style(row, info().Column(11)).backColor, 546046); // RGB 254, 84, 8
    EXPECT_EQ(style(row, info().Column(10)).backColor, 16777215);
    EXPECT_EQ(style(row, first + 2).foreColor, 192);              // dark red
    EXPECT_EQ(style(row, first).foreColor, 0);
    // The 32 statistic columns start at id 62.
    std::vector<long> stats;
    // The block is walked by position instead of looking ids up, so a gap or a swapped column
    // inside it shows.
    for (long c = info().lngColumnStatColStart; c < info().lngColumnStatColStart + kGridColumnStatCount; ++c)
        stats.push_back(info().tpColumns[static_cast<std::size_t>(c)].lngColumnID);
    std::vector<long> expected = {62, 63};
    for (long id = 10; id <= 39; ++id)
        expected.push_back(id);
    EXPECT_EQ(stats, expected);
    // The statistic rows below the axis carry the feature block's shade in those columns.
    EXPECT_EQ(style(row + 1, info().Column(13)).backColor, 15132390); // RGB 230, 230, 230
}

TEST_F(GridFillTest, AxisOutOfStatisticsShowsEmptyStatistics)
{
    addSamples(2);
    // 10.30 is above the upper limit of 10.1 and would normally count as one reject, so an empty
    // column 11 shows that the axis was really left out.
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.30"}});
    gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0])->Axis("D")->setAxisInfo(28, false);
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const long row = rowOfKind(rkAxis);
    for (long s : {10L, 11L, 19L, 62L})
        EXPECT_EQ(text(row, s), "") << s;
}

TEST_F(GridFillTest, WithoutColumn62TheStatisticsLeaveTheFirstColumnsAlone)
{
    addSamples(2);
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.30"}});
    // Without a title field the definition is undefined and column 62 drops out, although it
    // normally marks the start of the statistic block.
    INIValueSet(59, "0,750,4", 62);
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    EXPECT_EQ(info().Column(62), -1);
    // Statistics placed relative to a lookup of -1 would land in the leading columns. Line, Axis
    // and Nominal are therefore read back, and the reject count must still be found under its own
    // id.
    const long row = rowOfKind(rkAxis);
    EXPECT_EQ(grid.TextMatrix(0, 0), "Line");
    EXPECT_EQ(text(row, gcLine), QString::number(row - info().lngFixedRows + 1));
    EXPECT_EQ(text(row, gcAxis), "D");
    EXPECT_EQ(text(row, gcNominal), "10");
    EXPECT_EQ(text(row, 11), "1");
}

TEST_F(GridFillTest, EmptyMatrixGivesTheFixedRowsAndOneEmptyRow)
{
    INIValueSet(60, 0.0, 0); // titles only
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    // One empty row follows the titles even when there is nothing to list.
    EXPECT_EQ(grid.Rows(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(text(0, gcSamples), "Samples");
    // Features without samples size the grid but are not filled.
    addFeature("HOLE", {{"D", "10", "0.1", "0.1"}});
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    // One fixed row, two title rows, the axis with its six statistic rows and the closing row make
    // 11.
    EXPECT_EQ(grid.Rows(), 1 + 1 + 1 + 7 + 1);
    // Row 2 is the feature title, which shows the feature's name in the Axis column once samples
    // exist.
    EXPECT_EQ(text(2, gcAxis), "");
}

TEST_F(GridFillTest, LargeLoadsGoThroughTheProgressDialog)
{
    // Samples times features decides: 25 loads directly, 26 (as 26 x 1 or 13 x 2) needs the
    // dialog, and either flag turns it off even for 100 x 100.
    struct Case {
        long samples, features;
        bool spec, refresh, progress;
    } cases[] = {{5, 5, false, false, false}, {26, 1, false, false, true}, {13, 2, false, false, true},
                 {25, 1, false, false, false}, {100, 100, true, false, false}, {100, 100, false, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(GridLoadNeedsProgress(c.samples, c.features, c.spec, c.refresh), c.progress)
            << c.samples << "x" << c.features;
}

TEST_F(GridFillTest, CancelStopsTheFillAtTheNextFeature)
{
    addSamples(2);
    for (const char* name : {"A", "B", "C"})
        addFeature(name, {{"D", "10", "0.1", "0.1", "10.01", "10.02"}});
    QStringList messages;
    GridFillProgress progress;
    // The callback receives the feature's name and cancels by returning true, which happens here
    // on the second call.
    progress.step = [&](long, const QString& message) {
        messages << message;
        return messages.size() == 2;
    };
    // A cancelled load reports false, and the missing "C" shows that the third feature was not
    // reached.
    EXPECT_FALSE(VQ_FGADGridLoad(grid, &progress));
    EXPECT_EQ(messages, QStringList({"A", "B"}));
}

TEST_F(GridFillTest, DeferredRefreshRebuildsEveryFlaggedGridAndClearsOnlyThose)
{
    for (const auto& [allData, ppap] : {std::pair{true, false}, {false, true}, {true, true}, {false, false}}) {
        // The flags are global, so each round sets both of them and does not depend on the round
        // before.
        gGridRefresh() = {allData, ppap};
        std::vector<int> rebuilt;
        VQ_TabGridRefresh([&](int g) { rebuilt.push_back(g); });
        std::vector<int> expected;
        if (allData)
            expected.push_back(gdAllData);
        if (ppap)
            expected.push_back(gdPPAP);
        // The order counts too: with both flags set, All Data is rebuilt before PPAP.
        EXPECT_EQ(rebuilt, expected);
        EXPECT_FALSE(gGridRefresh().allData);
        EXPECT_FALSE(gGridRefresh().ppap);
    }
    // A flag set while the other grid is rebuilt stays for its own refresh.
    gGridRefresh() = {true, false};
    // Only the All Data flag is set at the start, and its rebuild raises the other one. Resetting
    // both flags after the rebuild would lose that request.
    VQ_TabGridRefresh([](int) { gGridRefresh().ppap = true; });
    EXPECT_TRUE(gGridRefresh().ppap);
}

} // namespace
