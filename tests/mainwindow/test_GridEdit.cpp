// In-place editing of the grids without widgets: which cells are editable, where Tab goes, and
// what a confirmed edit writes into the data matrix and the grid.
#include "GridFillTestSupport.h"

#include "GridEdit.h"
#include "GridEditWriteBack.h"
#include "clsPrintJobAxis.h"

#include <cstring>

namespace {

// Drives the editing functions directly, without an editor widget: one decides whether a cell may
// be edited, one finds the next cell for Tab, and one writes a confirmed entry into the data
// matrix and redraws what depends on it. A test fills the matrix, loads the grid, and then checks
// the stored value, the texts in the grid and the global flags for changed data and pending
// refreshes. Row and column numbers hold only for the current load. The derived fixture at the end
// adds a specification and a small PPAP grid, where an entry has to create the data it belongs to.
class GridEditTest : public GridFillTest {
protected:
    void SetUp() override
    {
        GridFillTest::SetUp();
        // Message boxes are recorded as "title: message" instead of being shown, so a test can
        // also prove that none came up.
        MCMsgBoxPresenterSet({[] { return true; }, [this](MsgBoxRequest& r) {
                                  messages << r.title + QStringLiteral(": ") + r.message;
                                  return 3L;
                              }});
    }
    // HOLE with axis D (nominal 10 +-0.1) measured 10.01, 10.02, 10.15, 10.03 and 9.98 by ID1..ID5.
    void loadHole()
    {
        addSamples(5);
        addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01", "10.02", "10.15", "10.03", "9.98"}});
        // Cleared after the matrix is built, so that a later true can only come from an edit.
        gProgramState().DataChanged = false;
        ASSERT_TRUE(VQ_FGADGridLoad(grid));
        axisRow = rowOfKind(rkAxis);
    }
    // Looked up anew on each call, because tests clear and refill the matrix and a pointer kept
    // from before would be to the old axis.
    std::shared_ptr<clsAxis> axisD() const { return gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0])->Axis("D"); }
    long col(long columnID) const { return info().Column(columnID); }
    // Samples are counted from 1, so sampleCol(3) is the column of ID3.
    long sampleCol(int n) const { return info().lngSampleColStart + n - 1; }
    // The tests give the row first, while the editing functions take the column first; these
    // wrappers keep the two orders from being mixed up.
    bool editable(long row, long c, bool message = false) const { return VQ_FGADEditValidCell(grid, c, row, message); }
    bool update(long row, long c, const QString& entry)
    {
        return VQ_FGADEditCompleteUpdate(grid, gdAllData, c, row, entry, 1);
    }
    // A snapshot of a whole row, used to show that an edit and its reversal leave no trace in any
    // column.
    QStringList rowTexts(long row) const
    {
        QStringList texts;
        for (int c = 0; c < grid.Cols(); ++c)
            texts << grid.TextMatrix(static_cast<int>(row), c);
        return texts;
    }

    long axisRow = -1;
    QStringList messages;
};

TEST_F(GridEditTest, EditableCellsFollowTheRowKindAndTheColumn)
{
    loadHole();
    const long title = rowOfKind(rkFeatureTitle);
    const long tolUsed = axisRow + 1; // the "% Tol. Used" line statistic, the one shown by default
    ASSERT_EQ(info().tpRows[static_cast<std::size_t>(tolUsed)].enRowType, rkLineStat);
    struct Case {
        long row, col;
        bool editable;
    } cases[] = {
        {title, col(gcItem), true},     {title, col(gcFeat), false},         {axisRow, col(gcItem), true},
        {axisRow, col(gcNominal), true}, {axisRow, col(gcPlusTol), true},    {axisRow, col(gcMinusTol), true},
        {axisRow, col(64), true},        {axisRow, col(76), true},           {axisRow, col(gcAxis), false},
        {axisRow, col(gcFeat), false},   {axisRow, col(gcTestQty), false},   {axisRow, sampleCol(1), true},
        {axisRow, sampleCol(3), true},   {tolUsed, sampleCol(1), false},     {axisRow, col(10), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(editable(c.row, c.col), c.editable) << c.row << "," << c.col;
    // Hidden cells are never editable: a custom column (width 0) and a hidden column.
    EXPECT_FALSE(editable(axisRow, col(gcCustom1)));
    // Nominal was editable in the table above, so the width of 0 alone must make the difference.
    grid.setColWidth(static_cast<int>(col(gcNominal)), 0);
    EXPECT_FALSE(editable(axisRow, col(gcNominal)));
    // A control frame in the GD&T font stands in for the tolerances.
    axisD()->setAxisInfo(15, "p|0.1|A]");
    EXPECT_FALSE(editable(axisRow, col(gcPlusTol)));
    // With this setting on, the tolerance can be edited although the frame is still there.
    INIValueSet(106, 1.0);
    EXPECT_TRUE(editable(axisRow, col(gcPlusTol)));
    // The checks above did not ask for a message, so a refused cell stays silent.
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(GridEditTest, NothingIsEditableWithoutSamplesAndTheWorstCaseProfileSaysSo)
{
    addFeature("HOLE", {{"D", "10", "0.1", "0.1"}});
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    // Goes over the fixed rows and columns too, as no cell may be an exception.
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = 0; c < grid.Cols(); ++c)
            ASSERT_FALSE(editable(r, c)) << r << "," << c;

    // The first HOLE must go, because axisD takes the first feature and would otherwise find the
    // axis without values.
    DIMXClear(false);
    loadHole();
    axisD()->setAxisInfo(14, 5);
    EXPECT_FALSE(editable(axisRow, sampleCol(1)));
    EXPECT_TRUE(messages.isEmpty());
    // The last argument asks for the reason to be shown; the same refusal without it was silent.
    EXPECT_FALSE(editable(axisRow, sampleCol(1), true));
    EXPECT_EQ(messages, QStringList{"Worst Case Profile: Can not edit Worst Case profile."});
}

TEST_F(GridEditTest, TabSkipsHiddenCellsAndTakesATitleAsOneCell)
{
    loadHole();
    const long title = rowOfKind(rkFeatureTitle);
    const long characteristic = rowOfKind(rkCharTitle);
    // The expected cells rest on these rows being neighbours, the characteristic title directly
    // above the feature title and that directly above the axis row.
    ASSERT_EQ(title + 1, axisRow);
    ASSERT_EQ(characteristic + 1, title);
    ASSERT_EQ(characteristic, info().lngFixedRows);
    grid.setColWidth(static_cast<int>(col(gcNominal)), 0);
    // A title counts as one cell wherever the cursor is in it: forward from any of its columns
    // leads to the next row, and backward leads to the first cell of the title above. With no
    // editable cell left in the direction asked for, row and column come back unchanged, even when
    // the cursor is in the middle of a title.
    struct Case {
        long row, col;
        bool backward;
        long toRow, toCol;
    } cases[] = {
        {axisRow, col(gcItem), false, axisRow, col(64)},         // Nominal hidden, Axis not editable
        {axisRow, col(64), true, axisRow, col(gcItem)},
        {axisRow, col(76), false, axisRow, sampleCol(1)},
        {title, col(gcItem), false, axisRow, col(gcItem)},        // the rest of the title is the same cell
        {title, grid.Cols() - 1, false, axisRow, col(gcItem)},
        {axisRow, col(gcItem), true, title, col(gcItem)},         // back onto the title's first cell
        {title, col(gcItem) + 3, true, characteristic, col(gcItem)}, // from inside a title to the one above
        {characteristic, col(gcItem) + 3, true, characteristic, col(gcItem) + 3}, // the first editable cell: stays
        {axisRow, sampleCol(5), false, axisRow, sampleCol(5)},    // the last editable cell: stays
    };
    for (const Case& c : cases) {
        // Row and column are passed as variables because the function moves them in place.
        long r = c.row, k = c.col;
        VQ_FGADEditNextCell(gdAllData, grid, k, r, c.backward);
        EXPECT_EQ(std::make_pair(r, k), std::make_pair(c.toRow, c.toCol)) << c.row << "," << c.col << (c.backward ? " back" : "");
    }
}

TEST_F(GridEditTest, AxisFieldEditsStoreTheEntry)
{
    loadHole();
    // The same number of the same kind is no change: nothing is stored, nothing redrawn.
    grid.setTextMatrix(static_cast<int>(axisRow), static_cast<int>(col(10)), "sentinel");
    // "10.0" equals the stored 10 as a number, so the old text "10" stays and the data does not
    // count as changed.
    EXPECT_TRUE(update(axisRow, col(gcNominal), "10.0"));
    EXPECT_EQ(axisD()->AxisInfo(3).ToString(), "10");
    EXPECT_FALSE(gProgramState().DataChanged);
    EXPECT_EQ(grid.TextMatrix(static_cast<int>(axisRow), static_cast<int>(col(10))), "sentinel");

    EXPECT_TRUE(update(axisRow, col(gcPlusTol), "+0.015"));
    // The plus sign of the entry is not stored.
    EXPECT_EQ(axisD()->AxisInfo(4).ToString(), "0.015");
    EXPECT_TRUE(gProgramState().DataChanged);
    // The block was written again: with 10.015 as the upper limit 10.02 and 10.03 are rejects
    // too (OK 2, Reject 3 by hand).
    EXPECT_EQ(text(axisRow, 10), "2");
    EXPECT_EQ(text(axisRow, 11), "3");
    EXPECT_TRUE(gGridRefresh().ppap);

    EXPECT_TRUE(update(axisRow, col(65), "  checked by hand  "));
    // Blanks around the entry are cut off before it is stored.
    EXPECT_EQ(axisD()->AxisInfo(32).ToString(), "checked by hand");
    EXPECT_TRUE(update(axisRow, col(74), "12/30/26"));
    // The date is filled in first, so that this clears an existing value. It leaves an empty text,
    // whereas the cleared tolerance further down becomes an empty variant, a difference that code
    // reading these fields can see.
    EXPECT_TRUE(update(axisRow, col(74), ""));
    EXPECT_TRUE(axisD()->AxisInfo(33).IsString()) << "an empty test date stays a text";
    EXPECT_TRUE(update(axisRow, col(gcMinusTol), ""));
    EXPECT_TRUE(axisD()->AxisInfo(5).IsEmpty());
}

TEST_F(GridEditTest, AFrameTextInTheNominalColumnSetsBothTolerances)
{
    loadHole();
    axisD()->setAxisInfo(15, "p|0.1|A]");
    // The entry is recognised as a frame and goes to field 15, not to the nominal, which stays 10.
    // Its 0.3 becomes the plus tolerance and the minus tolerance becomes 0.
    EXPECT_TRUE(update(axisRow, col(gcNominal), "p|0.3|A]"));
    EXPECT_EQ(axisD()->AxisInfo(15).ToString(), "p|0.3|A]");
    EXPECT_EQ(axisD()->AxisInfo(3).ToString(), "10");
    EXPECT_EQ(axisD()->AxisInfo(4).ToDouble(), 0.3);
    EXPECT_EQ(axisD()->AxisInfo(5).ToDouble(), 0.0);
}

TEST_F(GridEditTest, AValueEditRewritesTheStatisticsAndTypingTheOldValueRestoresThem)
{
    loadHole();
    const QStringList before = rowTexts(axisRow);
    // The limits are 9.9 and 10.1, so 10.15 is the one reject.
    EXPECT_EQ(text(axisRow, 11), "1");
    // 10.05 lies within the limits, which makes all five values OK and empties the reject cell
    // instead of showing 0.
    EXPECT_TRUE(update(axisRow, sampleCol(3), "10.05"));
    EXPECT_EQ(axisD()->Actual("ID3")->ActualInfo(0).ToString(), "10.05");
    EXPECT_TRUE(gProgramState().DataChanged);
    EXPECT_EQ(text(axisRow, 10), "5"); // OK, worked out by hand
    EXPECT_EQ(text(axisRow, 11), "");  // no reject left
    EXPECT_NE(text(axisRow, 27), before[static_cast<int>(col(27))]) << "Mean";
    EXPECT_NE(text(axisRow, 18), before[static_cast<int>(col(18))]) << "Std Dev";
    // The rewritten block reads as a whole new load does.
    const QStringList rewritten = rowTexts(axisRow);
    // A separate grid loaded from the edited matrix gives the expected texts, so the partial
    // rewrite is compared with a full load column by column.
    vq::FlexGrid fresh;
    ASSERT_TRUE(VQ_FGADGridLoad(fresh));
    for (int c = 0; c < grid.Cols(); ++c)
        EXPECT_EQ(rewritten[c], fresh.TextMatrix(static_cast<int>(axisRow), c)) << c;

    // The load into the other grid went through the shared row and column table, so this grid is
    // loaded again to match it before the next edit.
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    EXPECT_TRUE(update(axisRow, sampleCol(3), "10.15"));
    EXPECT_EQ(rowTexts(axisRow), before);
}

TEST_F(GridEditTest, ClearingAValueWithoutMinAndMaxRemovesIt)
{
    loadHole();
    EXPECT_TRUE(update(axisRow, sampleCol(3), ""));
    // The value object itself is removed, not just blanked, and so the tested quantity falls from
    // 5 to 4.
    EXPECT_FALSE(axisD()->ActualExists("ID3"));
    EXPECT_EQ(text(axisRow, gcTestQty), "4");
    EXPECT_EQ(grid.TextMatrix(static_cast<int>(axisRow), static_cast<int>(sampleCol(3))), "");
    // A value typed where there was none is made under the sample's ID.
    EXPECT_TRUE(update(axisRow, sampleCol(3), "9.95"));
    ASSERT_TRUE(axisD()->ActualExists("ID3"));
    EXPECT_EQ(axisD()->Actual("ID3")->ActualInfo(0).ToString(), "9.95");
    EXPECT_EQ(text(axisRow, gcTestQty), "5");
}

TEST_F(GridEditTest, ClearingMeasKeepsAValueThatStillHasAMin)
{
    ProgramState& ps = gProgramState();
    // These switches give the axis separate Min, Max and Meas rows, which must be set before the
    // load that makes the rows.
    ps.ShowMinMaxMeas = true;
    ps.ShowMinMaxAxes = {1, 1, 1};
    ps.ShowMeasAxes = {1, 1, 1};
    addSamples(1);
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01"}});
    // Field 2 is the Min and field 1 the Max; field 0 holds the measured value that the sample was
    // added with.
    axisD()->Actual("ID1")->setActualInfo(2, "9.99");
    axisD()->Actual("ID1")->setActualInfo(1, "10.03");
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const long meas = rowOfKind(rkMeas);
    ASSERT_GT(meas, 0);
    EXPECT_FALSE(editable(rowOfKind(rkAxis), sampleCol(1))) << "the Min, Max and Meas rows take the values";
    EXPECT_TRUE(editable(meas, sampleCol(1)));
    EXPECT_TRUE(update(meas, sampleCol(1), ""));
    // The Min and Max are still there, so only the measured value is emptied and the object stays.
    ASSERT_TRUE(axisD()->ActualExists("ID1"));
    EXPECT_TRUE(axisD()->Actual("ID1")->ActualInfo(0).IsEmpty());
    EXPECT_TRUE(update(rowOfKind(rkMax), sampleCol(1), ""));
    EXPECT_TRUE(update(rowOfKind(rkMin), sampleCol(1), ""));
    // The object goes once the last of the three is cleared, here the Min.
    EXPECT_FALSE(axisD()->ActualExists("ID1"));
}

TEST_F(GridEditTest, TheNoteOfASampleWithoutAValueMakesTheValue)
{
    INIValueSet(61, 1.0, 0); // the Note line statistic shown
    addSamples(2);
    addFeature("HOLE", {{"D", "10", "0.1", "0.1", "10.01"}});
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    long note = -1;
    // The note is the line statistic with ID 0. The kind must be tested as well, since the ID
    // alone says nothing about other kinds of row.
    for (std::size_t r = 0; r < info().tpRows.size(); ++r)
        if (info().tpRows[r].enRowType == rkLineStat && info().tpRows[r].lngLineStatID == 0)
            note = static_cast<long>(r);
    ASSERT_GT(note, 0);
    // A row without height counts as hidden and would not be editable.
    if (grid.RowHeight(static_cast<int>(note)) == 0)
        grid.setRowHeight(static_cast<int>(note), 240);
    EXPECT_TRUE(editable(note, sampleCol(2)));
    EXPECT_TRUE(update(note, sampleCol(2), "re-measured"));
    // ID2 had no measurement, so the note alone is enough to make a value object, with the text in
    // field 7.
    ASSERT_TRUE(axisD()->ActualExists("ID2"));
    EXPECT_EQ(axisD()->Actual("ID2")->ActualInfo(7).ToString(), "re-measured");
}

TEST_F(GridEditTest, AnAxisEditOfALinkedAxisMarksThePPAPGridAndMatchesTheLinkAgain)
{
    loadHole();
    auto feature = std::make_shared<clsFeature>();
    feature->setFeatureInfo(0, "SPEC");
    feature->setFeatureInfo(1, 1);
    auto spec = std::make_shared<clsAxis>();
    // Nominal and tolerances equal those of axis D, so the link starts out in agreement.
    for (const auto& [i, v] : std::vector<std::pair<long, const char*>>{{2, "D"}, {3, "10"}, {4, "0.1"}, {5, "0.1"}, {30, "1"}})
        spec->setAxisInfo(i, v);
    const std::shared_ptr<clsFeature> hole = gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0]);
    // Fields 41 to 44 point at the linked axis by the first two identifying fields of its feature
    // and of the axis itself. Field 45 is the state of the link: 1 matched, 2 mismatched.
    spec->setAxisInfo(41, hole->FeatureInfo(0));
    spec->setAxisInfo(42, hole->FeatureInfo(1));
    spec->setAxisInfo(43, axisD()->AxisInfo(0));
    spec->setAxisInfo(44, axisD()->AxisInfo(1));
    spec->setAxisInfo(45, 1);
    feature->AxisAdd(spec, "A1");
    bool select = false;
    gSpecMatrix->FeatureAdd(feature, false, true, false, select);
    gProgramState().SpecExists = true;
    const std::shared_ptr<clsAxis> linked = gSpecMatrix->Feature(gSpecMatrix->FeatureKeys()[0])->Axis("A1");

    // A value edit: the PPAP grid shows it too.
    gGridRefresh() = {};
    EXPECT_TRUE(update(axisRow, sampleCol(1), "10.04"));
    EXPECT_TRUE(gGridRefresh().ppap);
    // A measured value is no part of the specification, so the link stays matched.
    EXPECT_EQ(linked->AxisInfo(45).ToLong(), 1);
    // A tolerance that no longer agrees with the specification: the link is mismatched.
    gGridRefresh() = {};
    // The specification still has 0.1 as its plus tolerance, so 0.2 breaks the agreement.
    EXPECT_TRUE(update(axisRow, col(gcPlusTol), "0.2"));
    EXPECT_TRUE(gGridRefresh().ppap);
    EXPECT_EQ(linked->AxisInfo(45).ToLong(), 2);
}

// The PPAP grid while a specification is loaded: item 1 has two places, each an axis row (the
// first with a Meas row below it); item 2 follows.
class GridEditSpecTest : public GridEditTest {
protected:
    void SetUp() override
    {
        GridEditTest::SetUp();
        auto feature = std::make_shared<clsFeature>();
        feature->setFeatureInfo(0, "SPEC");
        feature->setFeatureInfo(1, 1);
        // Both items get the places P1 and P2, but the row table below has no row for the second
        // place of item 2.
        for (const char* item : {"1", "2"}) {
            auto axis = std::make_shared<clsAxis>();
            axis->setAxisInfo(2, QStringLiteral("Item ") + item);
            axis->setAxisInfo(3, "5");
            axis->setAxisInfo(4, "0.2");
            axis->setAxisInfo(5, "0.1");
            axis->setAxisInfo(30, item);
            for (const char* place : {"P1", "P2"})
                axis->AxisPlaceAdd(std::make_shared<clsPrintJobAxis>(), place);
            feature->AxisAdd(axis, QStringLiteral("A") + item);
        }
        bool select = false;
        gSpecMatrix->FeatureAdd(feature, false, true, false, select);
        gProgramState().SpecExists = true;
        specFeature = gSpecMatrix->FeatureKeys()[0];

        // The table is built by hand instead of by a load, so it must keep the rules of a loaded
        // one: a heading at index 0 and one entry for each grid row.
        GridInfo& ppap = gGridInfo[gdPPAP];
        ppap.lngFixedRows = 1;
        ppap.lngSampleColStart = 1;
        ppap.lngTitleColStart = 1;
        ppap.tpColumns.resize(2);
        ppap.tpColumns[0].lngColumnID = gcLine;
        ppap.tpColumns[1].lngColumnID = gcSamples;
        auto row = [&](long kind, const char* axis, const char* place) {
            GridRow r;
            r.enRowType = kind;
            r.strSpecFeatureID = specFeature;
            r.strSpecAxisID = axis;
            r.strAxisPlaceID = place;
            ppap.tpRows.push_back(r);
        };
        ppap.tpRows.emplace_back();
        // The rows are 1 for A1 at P1, 2 for its Meas row, 3 for A1 at P2 and 4 for A2 at P1; the
        // test uses these numbers.
        row(rkAxis, "A1", "P1");
        row(rkMeas, "A1", "P1");
        row(rkAxis, "A1", "P2");
        row(rkAxis, "A2", "P1");
        ppapGrid.setRows(5);
        ppapGrid.setCols(2);
        ppapGrid.setFixedRows(1);
    }
    std::shared_ptr<clsPrintJobAxis> place(const char* axis, const char* id) const
    {
        return gSpecMatrix->Feature(specFeature)->Axis(axis)->AxisPlace(id);
    }
    bool ppapUpdate(long row, const QString& entry)
    {
        // Entries go to column 1, the only sample column of this grid.
        return VQ_FGADEditCompleteUpdate(ppapGrid, gdPPAP, 1, row, entry, 1);
    }

    QString specFeature;
    vq::FlexGrid ppapGrid;
};

TEST_F(GridEditSpecTest, AResultOnAnEmptyMatrixMakesTheManualEntrySampleFeatureAndOneAxisPerPlace)
{
    // An entry of blanks only is refused before a sample or feature is made, so nothing has to be
    // undone.
    EXPECT_FALSE(ppapUpdate(1, "  "));
    EXPECT_EQ(gDataMatrix->SampleCount(false), 0);
    EXPECT_EQ(gDataMatrix->FeatureCount(), 0);

    // Row 3 is the second place of item 1, which shows that the new axes are made for the whole
    // item and not just for the edited row.
    EXPECT_TRUE(ppapUpdate(3, "5.05"));
    ASSERT_EQ(gDataMatrix->SampleCount(false), 1);
    const QString sampleID = gDataMatrix->SampleEnum(false).Array().Data().front().ToString();
    EXPECT_EQ(gDataMatrix->Sample(sampleID)->FileInfo(1), "ME");
    ASSERT_EQ(gDataMatrix->FeatureCount(), 1);
    const std::shared_ptr<clsFeature> me = gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0]);
    EXPECT_EQ(me->FeatureInfo(2).ToString(), "ME 1");
    EXPECT_EQ(me->FeatureInfo(11).ToString(), "Manual Entry");
    ASSERT_EQ(me->AxisCount(false), 2) << "one axis per place, none for the Meas row";
    for (const QString& id : me->AxisKeys()) {
        const std::shared_ptr<clsAxis> axis = me->Axis(id);
        EXPECT_EQ(axis->AxisInfo(2).ToString(), "M.E.");
        // The new axis takes its item number and nominal from the specification axis, here 1 and
        // 5.
        EXPECT_EQ(axis->AxisInfo(13).ToLong(), 1);
        EXPECT_EQ(axis->AxisInfo(30).ToString(), "1");
        EXPECT_EQ(axis->AxisInfo(3).ToString(), "5");
    }
    const GridInfo& ppap = gGridInfo[gdPPAP];
    for (const char* p : {"P1", "P2"}) {
        const std::shared_ptr<clsPrintJobAxis> link = place("A1", p);
        // Each place now holds the link to its data: state 1, the first field of the new feature
        // and the first field of the new axis.
        EXPECT_EQ(link->AxisInfo(7).ToLong(), 1) << p;
        EXPECT_EQ(link->AxisInfo(3).ToString(), me->FeatureInfo(0).ToString()) << p;
        // P1 is row 1 and P2 row 3. The edit also writes the IDs of the new axes into the row
        // table, which is how the test finds them.
        const GridRow& r = ppap.tpRows[std::strcmp(p, "P1") == 0 ? 1 : 3];
        EXPECT_EQ(link->AxisInfo(5).ToString(), me->Axis(r.strAxisID)->AxisInfo(0).ToString()) << p;
    }
    // The typed result is the value of the edited place's axis; item 2 is left alone.
    const std::shared_ptr<clsAxis> edited = me->Axis(ppap.tpRows[3].strAxisID);
    // Must hold before the value is read on the next line.
    ASSERT_TRUE(edited->ActualExists(sampleID));
    EXPECT_EQ(edited->Actual(sampleID)->ActualInfo(0).ToString(), "5.05");
    EXPECT_TRUE(ppap.tpRows[4].strAxisID.isEmpty());
    EXPECT_TRUE(place("A2", "P1")->AxisInfo(7).IsEmpty());
    EXPECT_TRUE(gProgramState().DataChanged);
    // The edit has added a sample, a feature and axes, so a reload is requested rather than one
    // block being written again.
    EXPECT_TRUE(gProgramState().GridReloadRequested);
    EXPECT_TRUE(gGridRefresh().allData);
}

} // namespace
