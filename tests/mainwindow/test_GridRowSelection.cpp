// Row visibility and marks of the All Data grid: hidden flags become row heights of 0, shown
// rows get their natural height back, dividers follow the axes shown, and marks are checks.
#include "GridFillTestSupport.h"

#include "GridRowSelection.h"

namespace {

class GridRowSelectionTest : public GridFillTest {
protected:
    std::shared_ptr<clsFeature> feature(int index) const
    {
        return gDataMatrix->Feature(gDataMatrix->FeatureKeys()[index]);
    }
    std::vector<long> rowsOf(long kind) const
    {
        std::vector<long> rows;
        for (std::size_t r = 0; r < info().tpRows.size(); ++r)
            if (info().tpRows[r].enRowType == kind)
                rows.push_back(static_cast<long>(r));
        return rows;
    }
    int height(long row) const { return grid.RowHeight(static_cast<int>(row)); }
    long markCol() const { return info().Column(gcMark); }
    // Two features of two axes each: HOLE (X, Y) and SLOT (U, V).
    void twoFeatures()
    {
        addSamples(2);
        addFeature("HOLE", {{"X", "5", "0.2", "0.2", "5.1", "4.9"}, {"Y", "6", "0.2", "0.2", "6.0", "6.1"}});
        addFeature("SLOT", {{"U", "5", "0.2", "0.2", "5.1", "4.9"}, {"V", "6", "0.2", "0.2", "6.0", "6.1"}});
    }
};

TEST_F(GridRowSelectionTest, DividersFollowTheAxesShownAndHiddenAxesTakeTheirStatisticRows)
{
    twoFeatures();
    for (const QString& id : feature(0)->AxisKeys())
        feature(0)->Axis(id)->setAxisInfo(7, true);
    struct Case {
        double dividersSetting;
        int holeDivider, slotDivider;
    } cases[] = {{1, 0, 240}, {0, 0, 0}};
    for (const Case& c : cases) {
        INIValueSet(58, c.dividersSetting);
        ASSERT_TRUE(VQ_FGADGridLoad(grid));
        const std::vector<long> dividers = rowsOf(rkBlank);
        ASSERT_EQ(dividers.size(), 2u);
        EXPECT_EQ(height(dividers[0]), c.holeDivider) << c.dividersSetting;
        EXPECT_EQ(height(dividers[1]), c.slotDivider) << c.dividersSetting;
    }
    for (const long row : rowsOf(rkAxis)) {
        const bool hole = info().tpRows[static_cast<std::size_t>(row)].strFeatureID == gDataMatrix->FeatureKeys()[0];
        EXPECT_EQ(height(row), hole ? 0 : 240) << row;
    }
    // Of the statistic rows only "% Tol. Used" of the shown axes stays in sight.
    long shownStats = 0;
    for (const long row : rowsOf(rkLineStat))
        shownStats += height(row) > 0 ? 1 : 0;
    EXPECT_EQ(shownStats, 2);
    // Showing the axes again gives the rows their natural height back.
    for (const QString& id : feature(0)->AxisKeys())
        feature(0)->Axis(id)->setAxisInfo(7, false);
    ASSERT_TRUE(VQ_FGADRowSelectionSet(grid, rsVisibility));
    for (const long row : rowsOf(rkAxis))
        EXPECT_EQ(height(row), 240) << row;
}

TEST_F(GridRowSelectionTest, TitlesFollowTheirHiddenFlags)
{
    addSamples(2);
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.30"}}, "Bore");
    feature(0)->setFeatureInfo(5, "Section A");
    feature(0)->setFeatureInfo(8, "Note A");
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    struct Case {
        long kind, flag;
    } cases[] = {{rkCharTitle, 13}, {rkFeatureTitle, 4}, {rkSectionTitle, 7}, {rkSectionNote, 10}};
    for (const Case& c : cases) {
        const long row = rowsOf(c.kind).at(0);
        const int natural = height(row);
        EXPECT_GT(natural, 0) << c.kind;
        feature(0)->setFeatureInfo(c.flag, true);
        VQ_FGADRowSelectionSet(grid, rsVisibility);
        EXPECT_EQ(height(row), 0) << c.kind;
        feature(0)->setFeatureInfo(c.flag, false);
        VQ_FGADRowSelectionSet(grid, rsVisibility);
        EXPECT_EQ(height(row), natural) << c.kind;
    }
}

TEST_F(GridRowSelectionTest, HiddenSamplesHideTheRowsBelowEachAxis)
{
    addSamples(2);
    INIValueSet(94, 1.0); // "Total Profile" rows for equal bilateral tolerances
    INIValueSet(61, "1,7,Deviation", 1); // and a second statistic row
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.30"}});
    feature(0)->Axis(feature(0)->AxisKeys()[0])->setAxisInfo(14, 2);
    for (const bool hidden : {false, true}) {
        INIValueSet(59, QString(hidden ? "0" : "1") + ",2000,4,Samples,9,8", 9);
        ASSERT_TRUE(VQ_FGADGridLoad(grid));
        ASSERT_EQ(rowsOf(rkTotalProfile).size(), 1u);
        EXPECT_EQ(height(rowsOf(rkTotalProfile)[0]), hidden ? 0 : 240) << hidden;
        long shown = 0;
        for (const long row : rowsOf(rkLineStat))
            shown += height(row) > 0 ? 1 : 0;
        EXPECT_EQ(shown, hidden ? 0 : 2) << hidden;
        EXPECT_EQ(height(rowsOf(rkAxis)[0]), 240) << hidden;
    }
}

TEST_F(GridRowSelectionTest, MarksAreChecksThatToggleAndReachTheWorstCaseTitle)
{
    addSamples(2);
    addFeature("HOLE", {{"X", "5", "0.2", "0.2", "5.1", "4.9"}}, "Bore");
    const auto axis = feature(0)->Axis("X");
    axis->setAxisInfo(9, true);
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const long row = rowsOf(rkAxis).at(0);
    const int r = static_cast<int>(row), c = static_cast<int>(markCol());
    EXPECT_EQ(grid.TextMatrix(r, c), QString(QChar(0x2713)));
    const vq::FlexCellStyle look = grid.CellStyleAt(r, c);
    EXPECT_EQ(look.backColor, 240 + 255 * 256 + 224 * 65536);
    EXPECT_EQ(look.foreColor, 175 + 80 * 256 + 224 * 65536);
    EXPECT_TRUE(look.bold);
    EXPECT_EQ(look.fontSize, 11.f);
    EXPECT_NE(look.fontName, "Wingdings");
    EXPECT_EQ(look.alignment, vq::flexAlignCenterCenter);

    for (const bool expected : {false, true}) {
        ASSERT_TRUE(VQ_FGADWriteMarkSelection(gdAllData, grid, row, rkAxis, false, true));
        EXPECT_EQ(axis->AxisInfo(9).ToBool(), expected);
        EXPECT_EQ(grid.TextMatrix(r, c).isEmpty(), !expected);
        EXPECT_EQ(grid.CellStyleAt(r, c).backColor, expected ? 240 + 255 * 256 + 224 * 65536 : 0xFFFFFF);
    }

    // A characteristic title of a feature with a worst-case block marks that block's title too.
    const long title = rowsOf(rkCharTitle).at(0);
    feature(0)->AxisAdd(std::make_shared<clsAxis>(), kProfileWorstCaseAxisID);
    ASSERT_TRUE(VQ_FGADWriteMarkSelection(gdAllData, grid, title, rkCharTitle, false, true));
    EXPECT_TRUE(feature(0)->FeatureInfo(17).ToBool());
    EXPECT_FALSE(grid.TextMatrix(static_cast<int>(title), c).isEmpty());
    EXPECT_FALSE(grid.TextMatrix(static_cast<int>(title + 1), c).isEmpty());
}

} // namespace
