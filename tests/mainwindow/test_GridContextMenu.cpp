// The grids' right-click menu: its entries, the entries the PPAP grid hides, which are greyed
// for the cell under the mouse; and the show flag stored by the sample toggle.
#include "GridContextMenu.h"
#include "GridInfo.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace {

// Builds the right-click menu from a plain state record and checks the entries, their order and
// their flags, with no grid or window involved. cellOf makes the cell under the mouse,
// GridMenuState adds the sample count and the marked and hidden states, and VQ_FGADMNUItems turns
// them into a list that the tests compare by position or reduce to texts with this helper. Hiding
// depends on the grid, greying on the cell and the samples. The last two tests cover the commands
// that change data and the stored show flag.
QStringList texts(const std::vector<tpMNUStructureGroup>& items, bool (*pick)(const tpMNUStructureGroup&))
{
    QStringList out;
    for (const tpMNUStructureGroup& item : items)
        if (pick(item))
            out << item.strText;
    return out;
}

GridCell cellOf(long columnID, bool rightOfFeat, long kind)
{
    GridCell cell;
    cell.columnID = columnID;
    cell.rightOfFeat = rightOfFeat;
    cell.rowKind = kind;
    // Feature and axis are filled in for every cell, so differences between cases come from the
    // column, the side and the row kind.
    cell.featureID = "F";
    cell.axisID = "A";
    return cell;
}

TEST(GridContextMenu, EntriesInOrderWithTheirIdsParentsAndThePPAPGridsHiddenOnes)
{
    GridMenuState state;
    state.cell = cellOf(9, true, rkAxis);
    state.sampleCount = 2;
    const auto items = VQ_FGADMNUItems(state);
    // Must hold before the loop, which uses the item index on both lists of expected values.
    ASSERT_EQ(items.size(), 30u);
    const QStringList order = {"Add Feature", "Remove Feature", "-", "Add Feature Note", "-", "Add File(s)",
                               "Remove File", "-", "Merge File", "-", "Copy", "Copy Special>", "Copy Report",
                               "Copy Characteristic", "Copy Feature", "Copy Axis", "Copy Axis - Vertical",
                               "Copy Axis - Marked", "Copy as Chart", "Custom Field Paste Down", "-",
                               "Edit Axis in Manual Entry", "-", "Edit File Information", "-",
                               "Edit Feature Information", "-", "Chart Preview", "-", "Hide Samples"};
    // Separators have the ID 0, and so does "Copy Special>", which only opens a submenu.
    const std::vector<int> ids = {9, 10, 0, 14, 0, 11, 12, 0, 13, 0, 2, 0, 19, 17, 18, 15, 16, 20, 40, 43, 0, 22, 0,
                                  21, 0, 36, 0, 35, 0, 42};
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].strText, order[static_cast<int>(i)]) << i;
        EXPECT_EQ(items[i].intID, ids[i]) << i;
        // Positions 12 to 17, "Copy Report" to "Copy Axis - Marked", are the submenu; they name
        // their parent without the ">".
        EXPECT_EQ(items[i].strParent, i >= 12 && i <= 17 ? "Copy Special" : "") << i;
        EXPECT_FALSE(items[i].bolHide) << i;
        EXPECT_FALSE(items[i].bolCheckBox) << i;
    }
    state.grid = 1;
    state.samplesHidden = true;
    const auto ppap = VQ_FGADMNUItems(state);
    std::vector<std::size_t> hidden;
    for (std::size_t i = 0; i < ppap.size(); ++i)
        if (ppap[i].bolHide)
            hidden.push_back(i + 1);
    EXPECT_EQ(hidden, (std::vector<std::size_t>{2, 4, 5, 9, 10, 12, 13, 22, 23, 26, 27, 29, 30}));
    EXPECT_EQ(ppap.back().strText, "Show Samples");
}

TEST(GridContextMenu, EntriesAreGreyedByTheRulesOfTheCellUnderTheMouse)
{
    struct Case {
        const char* what;
        GridCell cell;
        long samples;
        bool marked;
        QStringList disabled;
    } cases[] = {
        {"value cell", cellOf(9, true, rkAxis), 2, false, {"Copy Axis - Marked", "Custom Field Paste Down"}},
        {"value cell, one sample", cellOf(9, true, rkAxis), 1, true, {"Merge File", "Custom Field Paste Down"}},
        {"custom field", cellOf(41, true, rkAxis), 2, true, {"Remove File", "Merge File"}},
        {"feature title in Feat", cellOf(2, false, rkFeatureTitle), 2, true,
         {"Remove File", "Merge File", "Copy Axis", "Copy Axis - Vertical", "Copy as Chart", "Custom Field Paste Down",
          "Edit Axis in Manual Entry", "Chart Preview"}},
        {"no samples", cellOf(9, true, rkAxis), 0, false,
         {"Remove Feature", "Add Feature Note", "Add File(s)", "Remove File", "Merge File", "Copy", "Copy Special>",
          "Copy Axis", "Copy Axis - Vertical", "Copy Axis - Marked", "Copy as Chart", "Custom Field Paste Down",
          "Edit Axis in Manual Entry", "Edit File Information", "Edit Feature Information", "Chart Preview",
          "Hide Samples"}},
    };
    for (const Case& c : cases) {
        GridMenuState state;
        state.cell = c.cell;
        state.sampleCount = c.samples;
        state.anyAxisMarked = c.marked;
        // The texts keep the menu's order, so each expected list must be in that order too.
        // Without samples the report, characteristic and feature copies are not greyed themselves,
        // but the submenu that holds them is.
        EXPECT_EQ(texts(VQ_FGADMNUItems(state), [](const tpMNUStructureGroup& i) { return i.bolDisabled; }), c.disabled)
            << c.what;
    }
}

TEST(GridContextMenu, CommandsThatChangeTheData)
{
    // Together the two lists cover each command ID of the menu; hiding samples, 42, counts as a
    // change of view and not of data.
    for (const int id : {9, 10, 11, 12, 13, 14, 21, 22, 36, 43})
        EXPECT_TRUE(GridMenuCommandChangesData(id)) << id;
    for (const int id : {0, 2, 15, 16, 17, 18, 19, 20, 35, 40, 42})
        EXPECT_FALSE(GridMenuCommandChangesData(id)) << id;
}

TEST(GridSampleToggle, ShowFlagFromBothGridsStates)
{
    struct Case {
        int grid;
        bool thisHidden, otherHidden;
        // The grid matters only when both states agree: both hidden gives 2 for All Data and 3 for
        // PPAP, both shown the reverse. When they differ, 0 means that only the toggled grid shows
        // its samples and 1 that only the other one does.
        char flag;
    } cases[] = {{gdAllData, true, true, '2'}, {gdAllData, false, true, '0'}, {gdAllData, true, false, '1'},
                 {gdAllData, false, false, '3'}, {gdPPAP, true, true, '3'}, {gdPPAP, false, true, '0'},
                 {gdPPAP, true, false, '1'}, {gdPPAP, false, false, '2'}};
    for (const Case& c : cases)
        EXPECT_EQ(GridSampleToggleFlag(c.grid, c.thisHidden, c.otherHidden), c.flag)
            << c.grid << c.thisHidden << c.otherHidden;
}

} // namespace
