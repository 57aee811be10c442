// The copy texts of the All Data grid and the data side of the row, file and view commands.
#include "GridFillTestSupport.h"

#include "CopySpecial.h"
#include "GridRowCommands.h"

namespace {

// Checks the texts that the copy commands build from a loaded grid, and what the row, file and
// view commands write into the data matrix, the grid and the global program state. Most tests call
// load, which fills the matrix and loads the grid, then find their row with axisRowOf, since the
// commands take row numbers. The copy helper passes a kind, a row and a set of options and returns
// the text alone, so tests that care about refusal call the command directly. Rows and columns are
// looked up after the load, as their positions come from it.
class GridCommandTest : public GridFillTest {
protected:
    // Feature P ("=HYPERLINK(...)" as its name) with axis X: nominal -0.5, +0.1/-0.1, values
    // -0.45 and 12.5; then the run of characteristic "BORE" over features B1 and B2.
    void load()
    {
        addSamples(2);
        addFeature("=HYPERLINK(\"http://x\")", {{"X", "-0.5", "0.1", "0.1", "-0.45", "12.5"}}, "PLANE");
        addFeature("B1", {{"D", "10", "0.2", "0.2", "10.1", "9.9"}}, "BORE");
        addFeature("B2", {{"D", "11", "0.2", "0.2", "11.1", "10.9"}, {"E", "1", "0.2", "0.2", "1.1", ""}}, "BORE");
        // This item text looks like a decimal number on purpose: the copy with decimal commas must
        // leave "1.5" as it is while -0.5 becomes "-0,5".
        featureP()->Axis("X")->setAxisInfo(30, "1.5");
        ASSERT_TRUE(VQ_FGADGridLoad(grid));
    }
    // Relies on the keys coming in the order the features were added, with P first.
    std::shared_ptr<clsFeature> featureP() const { return gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0]); }
    long axisRowOf(const QString& featureName, const QString& axisID) const
    {
        for (std::size_t r = 0; r < info().tpRows.size(); ++r) {
            const GridRow& row = info().tpRows[r];
            // B1 and B2 both have an axis D, so the feature name must match too. The row kind is
            // tested first, which keeps the feature lookup to axis rows.
            if (row.enRowType == rkAxis && row.strAxisID == axisID &&
                gDataMatrix->Feature(row.strFeatureID)->FeatureInfo(2).ToString() == featureName)
                return static_cast<long>(r);
        }
        return -1;
    }
    QString copy(long kind, long row, const CopyOptions& o) const
    {
        QString text;
        VQ_MNUCopySpecialText(grid, kind, row, o, text);
        return text;
    }
};

TEST_F(GridCommandTest, CopyTextsFollowTheOptions)
{
    load();
    const long x = axisRowOf("=HYPERLINK(\"http://x\")", "X");
    const long e = axisRowOf("B2", "E");
    CopyOptions none;
    CopyOptions spec;
    spec.axisNames = spec.axisSpec = true;
    CopyOptions named;
    named.features = true;
    CopyOptions bonus;
    bonus.bonus = true;
    const QString tab = "\t", crlf = "\r\n";
    // A guarded text becomes a formula that joins a blank and the quoted text, with inner quotes
    // doubled, so a spreadsheet shows the name instead of running it. An axis value that is
    // missing is copied as one blank, which keeps the columns aligned: E with 1.1 and nothing
    // gives "1.1", TAB, blank. The bonus option puts one more cell after each value.
    struct Case {
        const char* what;
        long kind, row;
        CopyOptions options;
        bool comma;
        QString expected;
    } cases[] = {
        {"across, no options: values by TAB, no trailing line break", ckAxis, x, none, false, "-0.45\t12.5"},
        {"decimal comma only in values and tolerances", ckAxis, x, spec, true, "1.5\tX\t-0,5\t0,1\t0,1\t-0,45\t12,5"},
        {"an empty value is one blank", ckAxis, e, none, false, "1.1\t "},
        {"a name that reads as a formula arrives as text", ckAxis, x, named, false,
         "=\" \"&\"=HYPERLINK(\"\"http://x\"\")\"" + crlf + "-0.45\t12.5"},
        {"a feature: its name line, then its axes", ckFeature, e, named, false, "B2" + crlf + "11.1\t10.9" + crlf + "1.1\t "},
        {"the characteristic's run ending with the last feature", ckCharacteristic, e, none, false,
         "10.1\t9.9" + crlf + "11.1\t10.9" + crlf + "1.1\t "},
        {"bonus cells of an axis that is no bonus axis are blank", ckAxis, x, bonus, false, "-0.45\t \t12.5\t "},
    };
    for (const Case& c : cases) {
        // The decimal format is global state, so each case sets it before its copy, also to switch
        // it off again.
        gProgramState().EuroZoneFormat = c.comma;
        EXPECT_EQ(copy(c.kind, c.row, c.options), c.expected) << c.what;
    }
    Q_UNUSED(tab);
}

TEST_F(GridCommandTest, VerticalCopyWithTitlesKeepsANegativeNominalAsText)
{
    load();
    CopyOptions o;
    o.columnIDs = o.axisSpec = true;
    const QStringList lines = copy(ckAxisVertical, axisRowOf("=HYPERLINK(\"http://x\")", "X"), o).split("\r\n");
    ASSERT_GE(lines.size(), 5);
    // One line per column: its titles in the fixed rows, then the value.
    const QString fixedTail = QString("\t").repeated(static_cast<int>(info().lngFixedRows) - 1);
    EXPECT_EQ(lines[0], "Nominal" + fixedTail + "\t=\" \"&\"-0.5\"");
    // A leading plus sign makes a spreadsheet read the title as a formula, just as the minus does
    // for -0.5; the plain 0.1 needs no guard.
    EXPECT_EQ(lines[1], "=\" \"&\"+ Tol\"" + fixedTail + "\t0.1") << "a title is guarded too";
    EXPECT_TRUE(lines[3].startsWith("File: 1")) << lines[3].toStdString();
    EXPECT_TRUE(lines[3].endsWith("\t=\" \"&\"-0.45\"")) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].endsWith("\t12.5"));
}

TEST_F(GridCommandTest, ReportCopyNeedsAFeatureRowAndEndsWithNotesAndTraceability)
{
    load();
    gDataMatrix->setNoteInfo(1, "first run");
    // The leading @ is guarded in the traceability text as well, while "first run" is copied
    // unchanged.
    gDataMatrix->setNoteInfo(2, "@lot 7");
    CopyOptions o;
    o.notes = o.trace = true;
    QString text;
    EXPECT_FALSE(VQ_MNUCopySpecialText(grid, ckReport, 0, o, text)) << "a fixed row";
    EXPECT_TRUE(text.isEmpty());
    EXPECT_FALSE(VQ_MNUCopySpecialText(grid, ckReport, rowOfKind(rkBlank), o, text)) << "a divider row";
    ASSERT_TRUE(VQ_MNUCopySpecialText(grid, ckReport, axisRowOf("B1", "D"), o, text));
    // The row is in B1 but the text begins with the values of P: the report covers the features
    // from the start, and the row only has to belong to one.
    EXPECT_TRUE(text.startsWith("-0.45\t12.5\r\n10.1\t9.9\r\n"));
    EXPECT_TRUE(text.endsWith("\r\nNotes:\r\nfirst run\r\nTraceability:\r\n=\" \"&\"@lot 7\"")) << text.toStdString();
}

TEST_F(GridCommandTest, AddedFilesAreSamplesNamedMEWithOneStamp)
{
    EXPECT_FALSE(VQ_MNUSampleAddData(3)) << "no features";
    addFeature("HOLE", {{"D", "10", "0.1", "0.1"}});
    ASSERT_TRUE(VQ_MNUSampleAddData(3));
    ASSERT_EQ(gDataMatrix->SampleCount(false), 3);
    QStringList stamps;
    const vq::Variant ids = gDataMatrix->SampleEnum(false);
    for (const vq::Variant& id : ids.Array().Data()) {
        const std::shared_ptr<clsSample> sample = gDataMatrix->Sample(id.ToString());
        EXPECT_EQ(sample->FileInfo(1), "ME");
        stamps << sample->FileInfo(4);
    }
    // Without this check three empty stamps would pass as equal.
    EXPECT_FALSE(stamps[0].isEmpty());
    EXPECT_EQ(stamps.count(stamps[0]), 3);
    EXPECT_TRUE(gProgramState().DataChanged);
}

TEST_F(GridCommandTest, AControlFrameReplacesTheTolerancesAndGoesBackToTheNominal)
{
    addSamples(1);
    addFeature("HOLE", {{"D", "10", "0.1", "0.05", "10.01"}});
    ASSERT_TRUE(VQ_FGADGridLoad(grid));
    const long row = rowOfKind(rkAxis);
    const std::shared_ptr<clsAxis> axis = gDataMatrix->Feature(gDataMatrix->FeatureKeys()[0])->Axis("D");
    // The cell is described by hand, with the same feature, axis and column as the grid's current
    // cell set below.
    GridCell cell;
    cell.columnID = gcNominal;
    cell.rowKind = rkAxis;
    cell.rightOfFeat = true;
    cell.featureID = gDataMatrix->FeatureKeys()[0];
    cell.axisID = "D";
    grid.setRow(static_cast<int>(row));
    grid.setCol(static_cast<int>(info().Column(gcNominal)));
    EXPECT_FALSE(VQ_MNUControlFrameAddRM(grid, gdAllData, cell, true)) << "no frame to remove";
    ASSERT_TRUE(VQ_MNUControlFrameAddRM(grid, gdAllData, cell, false));
    // The frame's value is the sum of the two tolerances, 0.1 + 0.05.
    EXPECT_EQ(axis->AxisInfo(15).ToString(), "[" + DIDTValueFormat(vq::Variant(0.15), true).ToString() + "]");
    EXPECT_EQ(text(row, gcNominal), axis->AxisInfo(15).ToString());
    EXPECT_EQ(grid.CellStyleAt(static_cast<int>(row), static_cast<int>(info().Column(gcNominal))).fontName, "VQGDT");
    // The frame stands in for the tolerances, so their cell is emptied although the frame's value
    // was made from them.
    EXPECT_EQ(text(row, gcPlusTol), "");
    EXPECT_TRUE(gProgramState().DataChanged);

    // The description has to follow the cell, which now shows the frame in the frame font.
    cell.gdtFont = true;
    // Removal takes the text between the brackets as the new nominal, so "[12.5]" gives 12.5 and
    // not the earlier 10.
    axis->setAxisInfo(15, "[12.5]");
    ASSERT_TRUE(VQ_MNUControlFrameAddRM(grid, gdAllData, cell, true));
    EXPECT_EQ(axis->AxisInfo(3).ToString(), "12.5");
    EXPECT_TRUE(axis->AxisInfo(15).ToString().isEmpty());
    EXPECT_EQ(grid.CellStyleAt(static_cast<int>(row), static_cast<int>(info().Column(gcNominal))).fontName,
              "MS Sans Serif");
    EXPECT_FALSE(text(row, gcPlusTol).isEmpty());
}

TEST_F(GridCommandTest, PasteDownChangesNothingWhenARowHasNoAxis)
{
    load();
    const long first = axisRowOf("=HYPERLINK(\"http://x\")", "X");
    const long col = info().Column(gcCustom1);
    // The text is put into the grid cell only, so the paste must take it from there and write it
    // to the axes of the rows below.
    grid.setTextMatrix(static_cast<int>(first), static_cast<int>(col), "gauge 4");
    ASSERT_TRUE(VQ_MNUCustomFieldPasteDown(grid, gdAllData, col, first));
    EXPECT_EQ(gDataMatrix->Feature(info().tpRows[axisRowOf("B2", "E")].strFeatureID)->Axis("E")->AxisInfo(17).ToString(),
              "gauge 4");
    EXPECT_EQ(text(axisRowOf("B1", "D"), gcCustom1), "gauge 4");
    EXPECT_TRUE(gGridRefresh().ppap);

    grid.setTextMatrix(static_cast<int>(first), static_cast<int>(col), "gauge 5");
    // The last row now names an axis that does not exist. B1 lies above it and must still read
    // "gauge 4", so a paste that fails must not leave the earlier rows changed.
    gGridInfo[gdAllData].tpRows[static_cast<std::size_t>(axisRowOf("B2", "E"))].strAxisID = "gone";
    EXPECT_FALSE(VQ_MNUCustomFieldPasteDown(grid, gdAllData, col, first));
    EXPECT_EQ(gDataMatrix->Feature(info().tpRows[axisRowOf("B1", "D")].strFeatureID)->Axis("D")->AxisInfo(17).ToString(),
              "gauge 4");
}

TEST_F(GridCommandTest, GridJumpCyclesThroughTheSections)
{
    load();
    // The current tag decides where this jump goes, and the result describes the next one: with FL
    // the grid moves to the sample columns and the button then offers the charts. Four steps lead
    // back to FL.
    struct Step {
        QString tag, next, tip;
        long target;
    } steps[] = {{"FL", "CH", "Jump to Charts", info().lngSampleColStart},
                 {"CH", "ST", "Jump to Stats", info().lngChartColStart},
                 {"ST", "SI", "Jump to Spec Info", info().lngColumnStatColStart},
                 {"SI", "FL", "Jump to Files", info().lngFixedCols}};
    for (const Step& s : steps) {
        const GridJumpStep step = VQ_MNUGridJumpStep(gdAllData, s.tag, false);
        EXPECT_EQ(step.nextTag, s.next);
        EXPECT_EQ(step.toolTip, s.tip);
        EXPECT_EQ(step.targetColumn, s.target) << s.tag.toStdString();
    }
    // Initialising offers the files whatever tag is passed, and the target -1 means no jump.
    const GridJumpStep init = VQ_MNUGridJumpStep(gdAllData, "ST", true);
    EXPECT_EQ(init.nextTag, "FL");
    EXPECT_EQ(init.toolTip, "Jump to Files");
    EXPECT_EQ(init.targetColumn, -1);
}

TEST_F(GridCommandTest, DocumentNamesAndChartColumnList)
{
    EXPECT_EQ(ChartSelectionDocName(3, "Individuals"), "Chart Selection (3 Individuals Charts)");
    EXPECT_EQ(ChartSelectionDocName(1, "Xbar Chart"), "Chart Selection (1 Xbar Chart)");
    EXPECT_EQ(GRRSelectionDocName(1), "GRR Selection (1 axis)");
    EXPECT_EQ(GRRSelectionDocName(4), "GRR Selection (4 axes)");
    load();
    // Only 50 and 53 keep a width. Hidden columns are left out of the list, and each ID in it is
    // followed by a comma, the last one too.
    for (long id = gcChart1; id <= gcChartLast; ++id)
        grid.setColWidth(static_cast<int>(info().Column(id)), id == 50 || id == 53 ? 1000 : 0);
    EXPECT_EQ(VQ_MNUSelectChartColumns(grid, gdAllData), "50,53,");
}

} // namespace
