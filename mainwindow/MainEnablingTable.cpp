/*
 * Turns a snapshot of the window's state into enabled flags for menu items and toolbar buttons.
 * MainEnablingConditions runs the cell rules on the current grid cells and stores the answers as
 * flags. MainMenuItemEnabled and MainToolbarStateTable then find the condition an item is bound to
 * in a static table and read its flag through holds, so the conditions must be worked out first.
 * Apart from VQ_MNUCopyAxisMKPBL, which walks the global data matrix, the results depend on the
 * arguments alone.
 */
#include "MainEnablingTable.h"

#include "DataMatrixGlobals.h"
#include "MainMenuTable.h"
#include "RuntimeError.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <initializer_list>

namespace {

bool kindIn(long kind, std::initializer_list<long> kinds)
{
    for (long k : kinds)
        if (k == kind)
            return true;
    return false;
}

// A cell can carry kProfileWorstCaseAxisID as its axis ID, so testing for an empty ID is not
// enough.
bool axisUsable(const GridCell& c) { return !c.axisID.isEmpty() && c.axisID != kProfileWorstCaseAxisID; }

// The conditions an item can be bound to.
enum Cond {
    cAlways, cNever, cD, cTab0, cAllData, cGridTab, cChartSel, cChart, cCopyAxis, cCopyMarked, cTextEdit, cCopy,
    cPaste, cAnyData, cCFAdd, cCFRemove, cFeatRemove, cFeatEdit, cFileRemove, cFileMerge, cAxisME, cReports,
    cDataOrSpec, cDataNoSpec, cItemCheck
};

// A new Cond needs a case here; without one the switch drops to the final return and the items
// bound to it stay disabled.
bool holds(Cond cond, const EnablingConditions& c)
{
    switch (cond) {
    case cAlways: return true;
    case cNever: return false;
    case cD: return c.D;
    case cTab0: return c.Tab0;
    case cAllData: return c.AllData;
    case cGridTab: return c.GridTab;
    case cChartSel: return c.ChartSel;
    case cChart: return c.Chart;
    case cCopyAxis: return c.CopyAxis;
    case cCopyMarked: return c.CopyMarked;
    case cTextEdit: return c.TextEdit;
    case cCopy: return c.Copy;
    case cPaste: return c.Paste;
    case cAnyData: return c.AnyData;
    case cCFAdd: return c.CFAdd;
    case cCFRemove: return c.CFRemove;
    case cFeatRemove: return c.FeatRemove;
    case cFeatEdit: return c.FeatEdit;
    case cFileRemove: return c.FileRemove;
    case cFileMerge: return c.FileMerge;
    case cAxisME: return c.AxisME;
    case cReports: return c.Reports;
    case cDataOrSpec: return c.DataOrSpec;
    case cDataNoSpec: return c.DataNoSpec;
    case cItemCheck: return c.ItemCheck;
    }
    return false;
}

// The index list is a view of an array that lives as long as the rule, because kMenuRules is
// brace-initialised in place. Copies of such a rule do not extend that life, so rules built at run
// time would need a container that owns its numbers.
struct MenuRule {
    int menu;
    std::initializer_list<int> indexes;
    Cond cond;
};

// The numbers are positions in the caption lists of buildMenus, separators included, so moving a
// caption there means renumbering here. Edit index 9, for example, is Copy Axis - Marked and
// follows CopyMarked.
const MenuRule kMenuRules[] = {
    {mmFile, {3, 4, 14}, cAnyData}, {mmFile, {11, 16, 17, 22}, cAlways}, {mmFile, {12}, cD}, {mmFile, {20}, cNever},
    {mmEdit, {0, 11, 12, 14, 15}, cTextEdit}, {mmEdit, {1}, cCopy}, {mmEdit, {2}, cPaste},
    {mmEdit, {4, 5, 6}, cAllData}, {mmEdit, {7, 8}, cCopyAxis}, {mmEdit, {9}, cCopyMarked}, {mmEdit, {17}, cGridTab},
    {mmView, {0}, cGridTab},
    {mmSpecification, {0, 5, 8, 9}, cAlways}, {mmSpecification, {2, 3}, cDataOrSpec},
    {mmSpecification, {6}, cItemCheck}, {mmSpecification, {11}, cDataNoSpec},
    {mmTools, {2}, cAlways}, {mmTools, {5, 11}, cTab0}, {mmTools, {6, 9}, cAllData}, {mmTools, {8}, cChartSel},
    {mmTools, {12}, cGridTab}, {mmTools, {14, 16, 17}, cReports}, {mmTools, {19}, cItemCheck},
    {mmData, {0}, cCFAdd}, {mmData, {1}, cCFRemove}, {mmData, {4, 6}, cFeatRemove}, {mmData, {8}, cGridTab},
    {mmData, {9}, cFileRemove}, {mmData, {11}, cFileMerge}, {mmData, {13}, cAxisME},
    {mmData, {15, 16, 22}, cAnyData}, {mmData, {18}, cFeatEdit}, {mmData, {20}, cChart},
};

// The zero value of cond is cAlways, so a row missing from the fixed 29 of kToolbarRows would
// still compile and come out enabled with a null key.
struct ToolbarRule {
    const char* key;
    Cond cond;
};

// Row index = position in this table.
const ToolbarRule kToolbarRows[29] = {
    {"Save", cAnyData}, {"Export", cAlways}, {"ExportExcel", cD}, {"DocumentPreview", cAlways},
    {"Print", cAlways}, {"QuickPrint", cAlways}, {"Refresh", cAnyData}, {"Cut", cTextEdit}, {"Copy", cCopy},
    {"Paste", cPaste}, {"Find", cGridTab}, {"ShowColumn", cAlways}, {"ShowRow", cTab0}, {"MarkRow", cAllData},
    {"LineStats", cTab0}, {"ChartSelect", cChartSel}, {"GridJump", cGridTab}, {"EditFileList", cAnyData},
    {"StatSelect", cAllData}, {"ChartExport", cReports}, {"EditFileInfo", cAnyData}, {"GRRMode", cReports},
    {"GRRExport", cReports}, {"PPAPWizard", cAlways}, {"PPAPItemCheck", cItemCheck},
    {"PPAPVerification", cAlways}, {"SummaryReport", cNever}, {"OpenSpec", cAlways}, {"DrwImageWizard", cDataOrSpec},
};

} // namespace

// The worst-case axis is accepted here; VQ_MNUCopyAxisPBL builds on this rule and refuses it.
bool VQ_MNUChartPBL(const GridCell& cell, bool dataExists)
{
    return dataExists && cell.rightOfFeat && cell.rowKind == rkAxis && !cell.axisID.isEmpty();
}

bool VQ_MNUCopyAxisPBL(const GridCell& cell, bool dataExists)
{
    return VQ_MNUChartPBL(cell, dataExists) && cell.axisID != kProfileWorstCaseAxisID;
}

// The missing data check is carried by the count, which the caller sets to 0 without data. With
// one sample, removing is allowed but merging is not, as it needs a second.
bool VQ_MNUSampleRMMGPBL(const GridCell& cell, bool merge, long sampleCount)
{
    if (sampleCount <= 0 || cell.columnID != ciSample)
        return false;
    if (kindIn(cell.rowKind, {rkBlank, rkCharTitle, rkFeatureTitle, rkSectionTitle, rkSectionNote, rkTotalProfileWCTitle}))
        return false;
    return !merge || sampleCount > 1;
}

// In the Feat column the row kind does not matter. Right of it the kind decides, and an empty axis
// ID passes, so a feature title row qualifies while a characteristic title does not.
bool VQ_MNUFeatureNTRMPBL(const GridCell& cell, bool dataExists)
{
    if (!dataExists || cell.featureID.isEmpty())
        return false;
    if (cell.columnID == ciFeat)
        return true;
    return cell.rightOfFeat && cell.axisID != kProfileWorstCaseAxisID &&
           !kindIn(cell.rowKind, {rkBlank, rkCharTitle, rkSectionTitle, rkSectionNote, rkTotalProfileWCTitle});
}

// Wider than VQ_MNUFeatureNTRMPBL: right of the Feat column, characteristic title, section title
// and section note rows pass as well.
bool VQ_MNUFeatureFTEditPBL(const GridCell& cell, bool dataExists)
{
    if (!dataExists || cell.featureID.isEmpty())
        return false;
    if (cell.columnID == ciFeat)
        return true;
    return cell.rightOfFeat && cell.axisID != kProfileWorstCaseAxisID &&
           !kindIn(cell.rowKind, {rkBlank, rkTotalProfileWCTitle});
}

bool VQ_MNUControlFrameAddRMPBL(int grid, const GridCell& cell, bool remove, bool dataExists, bool specExists,
                                bool noGDTFont)
{
    // A loaded specification blocks the PPAP grid (1) but not the All Data grid (0).
    if (!dataExists || (grid == 1 && specExists) || noGDTFont || cell.columnID != ciNominal)
        return false;
    if (!kindIn(cell.rowKind, {rkAxis, rkBonus, rkTotalProfile, rkMin, rkMax, rkMeas}))
        return false;
    if (cell.featureID.isEmpty() || !axisUsable(cell))
        return false;
    // Removing needs a cell already in the GD&T font and adding needs one that is not, so for a
    // cell that gets this far exactly one of the two is allowed.
    return remove == cell.gdtFont;
}

// Column IDs 40 to 49 are accepted, both ends included; 39 and 50 fail.
bool VQ_MNUCustomeFieldPasteDownPBL(const GridCell& cell, bool dataExists)
{
    return dataExists && cell.rightOfFeat && cell.columnID >= 40 && cell.columnID <= 49 &&
           cell.rowKind == rkAxis && axisUsable(cell);
}

// Stops at the first marked axis. Having no data matrix counts as nothing marked.
bool VQ_MNUCopyAxisMKPBL()
{
    return vq::Trap(QStringLiteral("frmVelquor: VQ_MNUCopyAxisMKPBL"), false, [] {
        if (!gDataMatrix)
            return false;
        for (const QString& featureKey : gDataMatrix->FeatureKeys()) {
            const std::shared_ptr<clsFeature> feature = gDataMatrix->Feature(featureKey);
            for (const QString& axisKey : feature->AxisKeys())
                if (feature->Axis(axisKey)->AxisInfo(9).ToBool())
                    return true;
        }
        return false;
    });
}

EnablingConditions MainEnablingConditions(const EnablingState& s)
{
    EnablingConditions c;
    c.D = s.dataExists;
    c.S = s.specExists;
    c.Tab0 = (s.dataExists || s.specExists) && s.tab == 0;
    c.DataOrSpec = s.dataExists || s.specExists;
    c.DataNoSpec = s.dataExists && !s.specExists;
    c.ItemCheck = true;
    // With neither samples nor a specification, every flag but ItemCheck keeps its false default,
    // even those for text editing.
    if (!c.DataOrSpec)
        return c;
    const bool D = s.dataExists;
    const GridCell& cell0 = s.cell[0];
    const GridCell& cell1 = s.cell[1];
    if (s.tab == 0) {
        c.AllData = c.GridTab = c.ChartSel = true;
        // The cell rules get D rather than DataOrSpec: with just a specification loaded, AllData
        // is true but Chart and CopyAxis are false.
        c.Chart = VQ_MNUChartPBL(cell0, D);
        c.CopyAxis = VQ_MNUCopyAxisPBL(cell0, D);
        c.CopyMarked = s.anyAxisMarked;
    } else if (s.tab == 1) {
        c.Ppap = c.GridTab = true;
        c.Chart = VQ_MNUChartPBL(cell1, D);
    }
    // Text focus enables editing on whichever tab is open, while grid focus gives Copy just on
    // tabs 0 and 1. This reads AllData and Ppap, so it must follow the block that sets them.
    if (s.focus == EnablingState::focusText) {
        c.TextEdit = c.Copy = true;
        c.Paste = s.clipboardHasText;
    } else {
        c.Copy = s.focus == EnablingState::focusGrid && (c.AllData || c.Ppap);
    }
    c.AnyData = true;
    // The cell array has two entries, so the tab must be checked before it serves as an index.
    if (s.tab == 0 || s.tab == 1) {
        const GridCell& cell = s.cell[static_cast<std::size_t>(s.tab)];
        c.CFAdd = VQ_MNUControlFrameAddRMPBL(s.tab, cell, false, D, s.specExists, s.noGDTFont);
        c.CFRemove = VQ_MNUControlFrameAddRMPBL(s.tab, cell, true, D, s.specExists, s.noGDTFont);
        c.FileRemove = VQ_MNUSampleRMMGPBL(cell, false, D ? s.sampleCount : 0);
    }
    if (s.tab == 0) {
        c.FeatRemove = VQ_MNUFeatureNTRMPBL(cell0, D);
        c.FeatEdit = VQ_MNUFeatureFTEditPBL(cell0, D);
        c.FileMerge = VQ_MNUSampleRMMGPBL(cell0, true, D ? s.sampleCount : 0);
        c.AxisME = c.CopyAxis;
    }
    c.Reports = true;
    return c;
}

// The first rule listing the pair decides, so a second entry for the same item would have no
// effect. File index 0, New Session, is in no rule and falls through to true.
bool MainMenuItemEnabled(int menu, int index, const EnablingConditions& c)
{
    for (const MenuRule& rule : kMenuRules)
        if (rule.menu == menu)
            for (int i : rule.indexes)
                if (i == index)
                    return holds(rule.cond, c);
    return true;
}

ToolbarStateTable MainToolbarStateTable(const EnablingConditions& c)
{
    ToolbarStateTable table;
    for (std::size_t i = 0; i < table.size(); ++i) {
        ToolbarStateRow& row = table[i];
        row.key = QString::fromLatin1(kToolbarRows[i].key);
        row.enabled = holds(kToolbarRows[i].cond, c);
        // Save gives "Save_S" when enabled and "Save_S_DB" when disabled; the undecorated name
        // equals the button's picture in the toolbar definition.
        row.image = row.key + QStringLiteral("_S") + (row.enabled ? QString() : QStringLiteral("_DB"));
    }
    return table;
}

// These four are also defined as hidden in buildToolbar. WorkinProgress starts hidden too but is
// not covered by this answer.
bool MainToolbarButtonAlwaysHidden(const QString& key)
{
    return key == QLatin1String("OpenSpec") || key == QLatin1String("DrwImageWizard") ||
           key == QLatin1String("PPAPWizard") || key == QLatin1String("PPAPVerification");
}
