// Which menu items and toolbar buttons are usable in the program's typical states, and the rules
// that decide whether a command applies to a grid cell.
#include "MainEnablingTable.h"
#include "MainMenuTable.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

GridCell axisCell(const QString& axis = QStringLiteral("AX1"))
{
    GridCell c;
    c.columnID = ciSample;
    c.rightOfFeat = true;
    c.rowKind = rkAxis;
    c.featureID = QStringLiteral("F1");
    c.axisID = axis;
    c.sampleKey = QStringLiteral("S1");
    return c;
}

struct Item {
    const char* name;
    int menu;
    int index;
};

// The items looked at, with the name the expectations use.
const Item kItems[] = {
    {"Save", mmFile, 3},          {"Excel", mmFile, 12},        {"Summary", mmFile, 20},
    {"Print", mmFile, 16},        {"Cut", mmEdit, 0},           {"Copy", mmEdit, 1},
    {"Paste", mmEdit, 2},         {"CopyReport", mmEdit, 4},    {"CopyAxis", mmEdit, 7},
    {"CopyMarked", mmEdit, 9},    {"Find", mmEdit, 17},         {"HeaderFooter", mmView, 0},
    {"SpecImages", mmSpecification, 2}, {"SpecClear", mmSpecification, 11}, {"ShowRow", mmTools, 5},
    {"MarkRow", mmTools, 6},      {"Charts", mmTools, 8},       {"Jump", mmTools, 12},
    {"GRR", mmTools, 16},         {"CFAdd", mmData, 0},         {"CFRemove", mmData, 1},
    {"FeatRemove", mmData, 4},    {"AddFiles", mmData, 8},      {"RemoveFile", mmData, 9},
    {"MergeFile", mmData, 11},    {"AxisME", mmData, 13},       {"FileInfo", mmData, 15},
    {"ChartPreview", mmData, 20}, {"New", mmFile, 0},
};

struct StateCase {
    const char* name;
    EnablingState state;
    QStringList enabled; // every item of kItems not listed here is disabled
};

EnablingState state(bool data, bool spec, int tab, EnablingState::Focus focus = EnablingState::focusGrid)
{
    EnablingState s;
    s.dataExists = data;
    s.specExists = spec;
    s.tab = tab;
    s.focus = focus;
    s.cell = {axisCell(), axisCell()};
    s.sampleCount = data ? 3 : 0;
    s.clipboardHasText = true;
    return s;
}

TEST(MainEnabling, ItemsFollowTheProgramsState)
{
    const QStringList always{"Print", "New", "SpecImages"};
    const StateCase cases[] = {
        {"empty program", state(false, false, 0), {"Print", "New"}},
        {"samples on the All Data tab", state(true, false, 0),
         always + QStringList{"Save", "Excel", "Copy", "CopyReport", "CopyAxis", "Find", "HeaderFooter", "SpecClear",
                              "ShowRow", "MarkRow", "Charts", "Jump", "GRR", "FeatRemove", "AddFiles",
                              "RemoveFile", "MergeFile", "AxisME", "FileInfo", "ChartPreview"}},
        {"samples on the PPAP tab", state(true, false, 1),
         always + QStringList{"Save", "Excel", "Copy", "Find", "HeaderFooter", "SpecClear", "Jump", "GRR", "AddFiles",
                              "RemoveFile", "FileInfo", "ChartPreview"}},
        {"samples on the Notes tab", state(true, false, 2),
         always + QStringList{"Save", "Excel", "SpecClear", "GRR", "FileInfo"}},
        {"specification only, All Data tab", state(false, true, 0),
         always + QStringList{"Save", "Copy", "CopyReport", "Find", "HeaderFooter", "ShowRow", "MarkRow", "Charts",
                              "Jump", "GRR", "AddFiles", "FileInfo"}},
        {"samples, text box focused", state(true, false, 2, EnablingState::focusText),
         always + QStringList{"Save", "Excel", "SpecClear", "GRR", "FileInfo", "Cut", "Copy", "Paste"}},
    };
    for (const StateCase& c : cases) {
        const EnablingConditions cond = MainEnablingConditions(c.state);
        for (const Item& item : kItems)
            EXPECT_EQ(MainMenuItemEnabled(item.menu, item.index, cond), c.enabled.contains(item.name))
                << c.name << ": " << item.name;
    }
}

TEST(MainEnabling, ToolbarTableGreysDisabledButtonsAndHidesTheSpecificationButtons)
{
    const ToolbarStateTable empty = MainToolbarStateTable(MainEnablingConditions(state(false, false, 0)));
    EXPECT_EQ(empty[0].key, "Save");
    EXPECT_FALSE(empty[0].enabled);
    EXPECT_EQ(empty[0].image, "Save_S_DB");
    EXPECT_EQ(empty[28].key, "DrwImageWizard");
    EXPECT_EQ(empty[28].image, "DrwImageWizard_S_DB");
    EXPECT_TRUE(empty[1].enabled) << "Export is always usable";
    EXPECT_EQ(empty[1].image, "Export_S");
    EXPECT_FALSE(empty[26].enabled) << "the summary report is never usable";

    const ToolbarStateTable loaded = MainToolbarStateTable(MainEnablingConditions(state(true, false, 0)));
    for (const ToolbarStateRow& row : loaded) {
        ASSERT_NE(MainToolbarButton(row.key), nullptr) << row.key.toStdString();
        EXPECT_EQ(row.image, row.key + (row.enabled ? "_S" : "_S_DB"));
    }
    EXPECT_TRUE(loaded[0].enabled);
    for (const char* key : {"OpenSpec", "DrwImageWizard", "PPAPWizard", "PPAPVerification"})
        EXPECT_TRUE(MainToolbarButtonAlwaysHidden(key)) << key;
    EXPECT_FALSE(MainToolbarButtonAlwaysHidden("Save"));
}

TEST(MainEnabling, CellRulesRefuseTitleRowsTheWorstCaseAxisAndSingleSamples)
{
    const GridCell worstCase = axisCell(QStringLiteral("AXPofileWC"));
    EXPECT_TRUE(VQ_MNUChartPBL(worstCase, true)) << "a chart of the worst case can be previewed";
    EXPECT_FALSE(VQ_MNUCopyAxisPBL(worstCase, true));
    EXPECT_FALSE(VQ_MNUChartPBL(axisCell(), false)) << "nothing applies without samples";

    GridCell title = axisCell();
    title.rowKind = rkCharTitle;
    EXPECT_FALSE(VQ_MNUSampleRMMGPBL(title, false, 3));
    EXPECT_TRUE(VQ_MNUSampleRMMGPBL(axisCell(), false, 1));
    EXPECT_FALSE(VQ_MNUSampleRMMGPBL(axisCell(), true, 1)) << "a merge needs two samples";
    EXPECT_TRUE(VQ_MNUSampleRMMGPBL(axisCell(), true, 2));

    GridCell feat = title;
    feat.columnID = ciFeat;
    feat.rightOfFeat = false;
    EXPECT_TRUE(VQ_MNUFeatureNTRMPBL(feat, true)) << "the Feat column names the feature on any row";
    EXPECT_FALSE(VQ_MNUFeatureNTRMPBL(title, true));
    EXPECT_TRUE(VQ_MNUFeatureFTEditPBL(title, true)) << "the feature information is editable on a title row";
}

TEST(MainEnabling, ControlFramesFollowTheNominalCellsFont)
{
    GridCell nominal = axisCell();
    nominal.columnID = ciNominal;
    struct Case {
        const char* name;
        int grid;
        bool gdtFont, spec, noGDT;
        bool add, remove;
    } cases[] = {
        {"plain nominal", 0, false, false, false, true, false},
        {"nominal in the GD&T font", 0, true, false, false, false, true},
        {"GD&T font switched off", 0, false, false, true, false, false},
        {"PPAP grid with a specification", 1, false, true, false, false, false},
        {"PPAP grid without one", 1, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        nominal.gdtFont = c.gdtFont;
        EXPECT_EQ(VQ_MNUControlFrameAddRMPBL(c.grid, nominal, false, true, c.spec, c.noGDT), c.add) << c.name;
        EXPECT_EQ(VQ_MNUControlFrameAddRMPBL(c.grid, nominal, true, true, c.spec, c.noGDT), c.remove) << c.name;
    }
    nominal.gdtFont = false;
    nominal.axisID = QStringLiteral("AXPofileWC");
    EXPECT_FALSE(VQ_MNUControlFrameAddRMPBL(0, nominal, false, true, false, false));

    GridCell custom = axisCell();
    custom.columnID = 45;
    EXPECT_TRUE(VQ_MNUCustomeFieldPasteDownPBL(custom, true));
    custom.columnID = 50;
    EXPECT_FALSE(VQ_MNUCustomeFieldPasteDownPBL(custom, true));
}

} // namespace
