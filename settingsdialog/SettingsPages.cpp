/*
 * Holds the fixed tables from which the settings dialog's tree and main pages are described, and
 * the small lookups that hand them out. A binding row ties a control name to a setting id and
 * element, together with its caption, kind, storing rule and effect flags, and may add option
 * captions, a frame and the box that enables it. kPages gathers the rows of each root page under a
 * key that kNodes uses too, so a tree node leads to its rows through SettingsMainPage. The results
 * point into static data: callers own nothing, and what they get stays valid for the whole run.
 */
#include "SettingsPages.h"

#include <vector>

namespace {

using C = SBControl;
using R = SBRule;
// Effects are bit flags joined with |. This set asks for a reload without sbCopy, while
// kCopyReload below asks for both, so choosing between them decides whether a changed setting also
// raises the copy effect.
constexpr unsigned kReloadCompared = sbReload;
constexpr unsigned kCopyReload = sbCopy | sbReload;
constexpr const char* kFixedRow = "All Data Report and File Information";
constexpr const char* kFormSelection = "Form Selection";
// Serves both as the name of a check box and as the enabling box of other rows. The two uses must
// stay the same text, since rows refer to each other by control name and not by position.
constexpr const char* kExternal = "chkExportProgramRun";
constexpr const char* kDecimals = "chkDecimalPlacesFormat";

// An element of -1 means the setting is a single value; 0 and up picks one element of a list
// setting. The six chkFixedRow boxes share setting 60 this way: chkFixedRow(3) is element 3. The
// numbers in chkSetting(n) are control names and have no relation to setting ids, for instance
// chkSetting(13) holds setting 244. They run on across the General, PPAP, Export and Warnings
// tables without a repeat, so a new box needs a number that none of the four uses.
const SettingBinding kGeneral[] = {
    {"chkSetting(0)", "Show sample data after statistics", C::Check, 68, -1, R::Compared, kReloadCompared},
    {"chkSetting(1)", "Do not use GDT font", C::Check, 106, -1, R::Compared, kCopyReload},
    {"chkSetting(2)", "Large size nom", C::Check, 206, -1, R::Compared, kCopyReload},
    {"chkSetting(3)", "Large size axes", C::Check, 156, -1, R::Compared, kCopyReload},
    {"chkSetting(8)", "Report as multiple when report info different", C::Check, 205, -1, R::Store, sbNone},
    {"chkSetting(29)", "Use Euro number format", C::Check, 276, -1, R::Compared, kCopyReload | sbEuroFormat},
    {"chkSetting(33)", "Substitute Inspection Date file modified", C::Check, 351, -1, R::Compared, kCopyReload},
    {"chkSetting(36)", "Use Windows Browser on import", C::Check, 352, -1, R::Store, sbCopy},
    {kDecimals, "Format Decimal Places", C::Check, 223, -1, R::Compared, kCopyReload},
    {"txtSetting(1)", "General (0-6):", C::Text, 62, -1, R::Numeric, kCopyReload | sbDecimalFormat, "", "", kDecimals},
    {"txtSetting(2)", "Manual entry (0-6):", C::Text, 150, -1, R::Numeric, kCopyReload | sbMEDecimalFormat, "", "", kDecimals},
    {"txtSetting(3)", "Scroll speed (1-50):", C::Text, 11, -1, R::Rounded, sbNone},
    {"txtSetting(4)", "Okay markers:", C::Text, 203, -1, R::Compared, sbReload | sbOkMarkers},
    {"txtSetting(5)", "Reject markers:", C::Text, 204, -1, R::Compared, sbReload | sbRejectMarkers},
    {"txtSetting(0)", "Display chars:", C::Text, 131, -1, R::Numeric, sbReload},
    {"chkFixedRow(0)", "Show info ID1", C::Check, 60, 0, R::Compared, sbReload, "", kFixedRow},
    {"chkFixedRow(1)", "Show info ID2", C::Check, 60, 1, R::Compared, sbReload, "", kFixedRow},
    {"chkFixedRow(2)", "Show info ID3", C::Check, 60, 2, R::Compared, sbReload, "", kFixedRow},
    {"chkFixedRow(3)", "Show file name", C::Check, 60, 3, R::Compared, sbReload, "", kFixedRow},
    {"chkFixedRow(4)", "Show file size", C::Check, 60, 4, R::Compared, sbReload, "", kFixedRow},
    {"chkFixedRow(5)", "Show file modified date and time", C::Check, 60, 5, R::Compared, sbReload, "", kFixedRow},
    {"chkSetting(13)", "Remove ext.", C::Check, 244, -1, R::Compared, kCopyReload, "", kFixedRow},
    {"optModified", "", C::Options, 245, -1, R::Compared, kCopyReload, "Both|Date|Time", kFixedRow},
    {"txtSetting(6)", "Info chars:", C::Text, 246, -1, R::Numeric, kCopyReload, "", kFixedRow},
    {"chkSetting(14)", "Last chars", C::Check, 247, -1, R::Compared, kCopyReload, "", kFixedRow},
};

// The option captions are one string cut at the bar, so setting 306 has two choices here. A
// caption can therefore not contain a bar itself.
const SettingBinding kPPAP[] = {
    {"chkSetting(32)", "Use PPAP data translation", C::Check, 305, -1, R::Compared, sbReload},
    {"optSpecFileFormat", "", C::Options, 306, -1, R::Store, sbNone,
     "Use XML specification format|Use current Template", "Specification File Info"},
    {"chkSetting(34)", "Ask to add images after Specification File Load", C::Check, 308, -1, R::Store, sbNone},
    {"chkSetting(35)", "Ask to add CMM Results after Specification File Load", C::Check, 309, -1, R::Store, sbNone},
};

// The program path and the two chkExportOption boxes name kExternal as their enabling box. Those
// two boxes are elements 0 and 1 of setting 209, so both rows work on the same setting and differ
// just in the element.
const SettingBinding kExport[] = {
    {"chkSetting(31)", "Show PPAP Wizard after load", C::Check, 304, -1, R::Store, sbNone},
    {"chkSetting(15)", "Save images in same folder as data matrix", C::Check, 256, -1, R::Store, sbCopy},
    {"chkSetting(16)", "Warn on image save error", C::Check, 257, -1, R::Store, sbNone},
    {"chkSetting(17)", "On Excel convert save copy in local folder", C::Check, 262, -1, R::Store, sbNone},
    {"chkSetting(18)", "Toolbar show advanced import", C::Check, 266, -1, R::Store, sbCopy},
    {kExternal, "Run external program after export\\print:", C::Check, 207, -1, R::Store, sbNone},
    {"txtExportProgram", "", C::Text, 208, -1, R::Store, sbNone, "", "", kExternal},
    {"chkExportOption(0)", "Create customer info report", C::Check, 209, 0, R::Store, sbNone, "", "", kExternal},
    {"chkExportOption(1)", "Add axis information", C::Check, 209, 1, R::Store, sbNone, "", "", kExternal},
    {"chkSetting(19)", "Copy single line format", C::Check, 270, -1, R::Store, sbNone},
    {"chkSetting(20)", "Copy include column ID", C::Check, 166, -1, R::Store, sbNone},
    {"chkSetting(21)", "Copy include characteristic name", C::Check, 185, -1, R::Store, sbNone},
    {"chkSetting(22)", "Copy include feature name", C::Check, 186, -1, R::Store, sbNone},
    {"chkSetting(23)", "Copy include axis name", C::Check, 167, -1, R::Store, sbNone},
    {"chkSetting(24)", "Copy include axis spec info", C::Check, 168, -1, R::Store, sbNone},
    {"chkSetting(25)", "Copy include bonus", C::Check, 184, -1, R::Store, sbNone},
    {"chkSetting(26)", "Notes", C::Check, 187, -1, R::Store, sbNone, "", "Rpt copy include:"},
    {"chkSetting(27)", "Traceability", C::Check, 188, -1, R::Store, sbNone, "", "Rpt copy include:"},
    {"chkSetting(30)", "Copy match regional format", C::Check, 277, -1, R::Store, sbNone},
    {"chkFormSelection(0)", "Always select current form design", C::Check, 127, -1, R::Compared, sbFormSelection, "", kFormSelection},
    {"chkFormSelection(1)", "Allow mutliple form design selections", C::Check, 128, -1, R::Compared, sbFormSelection, "", kFormSelection},
    {"chkFormSelection(2)", "Do not print notes when blank", C::Check, 125, -1, R::Store, sbNone, "", kFormSelection},
    {"chkFormSelection(3)", "Do not print traceability when blank", C::Check, 126, -1, R::Store, sbNone, "", kFormSelection},
};

// Setting 164 is the one row in these tables with the InvertedOneWay rule. Changing it to Store
// like its neighbours would alter how the box relates to the stored value. The rows follow the
// order of the setting ids, not of the control numbers, which is why chkSetting(6) stands before
// chkSetting(5).
const SettingBinding kWarnings[] = {
    {"chkSetting(4)", "Show form design load error", C::Check, 5, -1, R::Store, sbNone},
    {"chkSetting(6)", "Warn if no file name when exporting", C::Check, 118, -1, R::Store, sbNone},
    {"chkSetting(5)", "Warn when deleting form design control", C::Check, 122, -1, R::Store, sbNone},
    {"chkSetting(7)", "Warn if manual entry items need to be added", C::Check, 152, -1, R::Store, sbNone},
    {"chkSetting(9)", "Show template selection", C::Check, 164, -1, R::InvertedOneWay, sbNone},
    {"chkSetting(10)", "Show startup wizard", C::Check, 165, -1, R::Store, sbNone},
    {"chkSetting(11)", "Show edit file information save warning", C::Check, 169, -1, R::Store, sbNone},
    {"chkSetting(12)", "Warn when deleting file", C::Check, 234, -1, R::Store, sbNone},
    {"chkSetting(28)", "Warn when copying profile chart", C::Check, 274, -1, R::Store, sbNone},
};

const SettingBinding kDiagnostic[] = {
    {"chkDiagSaveInput", "Save Data Input:", C::Check, 326, -1, R::Store, sbCopy},
};

// The keys must match the keys of the root nodes in kNodes letter by letter, because
// SettingsMainPage finds a page by comparing them. The array order is also the order in which the
// pages are written.
const SettingsPageTable kPages[] = {
    {"General", "Note: Statistic decimal places go to statistic settings in Projects", kGeneral},
    {"GeneralPPAP", "", kPPAP},
    {"GeneralExport", "", kExport},
    {"GeneralWarnings", "", kWarnings},
    {"Diagnostic", "", kDiagnostic},
};

// This table and kTemplateFile belong to main settings whose boxes stand on named-file pages. They
// are kept out of kPages and reached through SettingsFilePageBindings instead, so code that walks
// SettingsMainPages does not meet them.
const SettingBinding kFormDesignFile[] = {
    {"chkFDShowFDFAWarning", "Show form design file action warning", C::Check, 26, -1, R::Store, sbNone},
};
const SettingBinding kTemplateFile[] = {
    {"chkVSSetting(0)", "Template identifcation in browser", C::Check, 268, -1, R::Store, sbNone},
};

// Each kind's root node comes before the pages under it, so the parent exists when its pages are
// added in this order. Texts repeat, "General" stands in the list three times, so a node has to be
// told by its key. The panel numbers are all different. The position of "Diagnostic" matters as
// well, since withoutDiagnostic removes it by index.
const SettingsNode kNodes[] = {
    {"General", "General", -1, 1},
    {"GeneralPPAP", "PPAP-FAI", -1, 34},
    {"GeneralExport", "Export-Print", -1, 26},
    {"GeneralWarnings", "Warnings", -1, 35},
    {"Diagnostic", "Diagnostic", -1, 0},
    {"Form Designs", "Form Designs", 0, 2},
    {"FDGeneral", "General", 0, 5},
    {"FDDataSheet", "Data Sheet", 0, 25},
    {"FDDataSheetOP", "DS Options", 0, 27},
    {"FDDataSheetPR", "DS Present.", 0, 28},
    {"FDHF", "Header-Footer", 0, 10},
    {"FDPPAP", "PPAP-FAI", 0, 32},
    {"FDTPNotes", "Title & Notes", 0, 11},
    {"Projects", "Projects", 1, 6},
    {"PJCharting", "Charts", 1, 29},
    {"PJChartingView", "Chart View", 1, 30},
    {"PJCompanyInfo", "Company Info", 1, 7},
    {"PJDisclaimers", "Disclaimers", 1, 8},
    {"PJMinMaxWC", "Min Max WC", 1, 31},
    {"PJProfiles", "Profiles", 1, 24},
    {"PJStatistics", "Statistics", 1, 22},
    {"PJStatisticAlerts", "Statistic Alerts", 1, 23},
    {"Templates", "Templates", 2, 3},
    {"TMGeneral", "General", 2, 4},
    {"TMAxes", "Axes", 2, 18},
    {"TMColumns", "Columns", 2, 19},
    {"TMFeatures", "Features", 2, 16},
    {"TMGDTBonus", "GDT & Bonus", 2, 21},
    {"TMMeasStart", "Meas. Start", 2, 15},
    {"TMMisc", "Misc.", 2, 17},
    {"TMReplaceTable", "Replace Table", 2, 12},
    {"TMReportInfo", "Report Info", 2, 13},
    {"TMTextMarkers", "Text Markers", 2, 20},
    // Named after the template's software when the template is read.
    {"TMSoftware", "Software", 2, 14},
};

// Without debug mode the "Diagnostic" node (index 4) is left out of the tree.
std::vector<SettingsNode> withoutDiagnostic()
{
    std::vector<SettingsNode> nodes(std::begin(kNodes), std::end(kNodes));
    // Removes by position, not by key: a node inserted before "Diagnostic" or a change of order
    // among the first five would take the wrong node out of the tree.
    nodes.erase(nodes.begin() + 4);
    return nodes;
}

} // namespace

// Debug mode gets the full table and normal mode the shortened copy. Both have static storage, so
// the span may be kept after the call.
std::span<const SettingsNode> SettingsTreeNodes(bool debugMode)
{
    // Built once, on the first call in either mode. Being static, it outlives the returned span; a
    // local vector would leave the span pointing at freed memory.
    static const std::vector<SettingsNode> plain = withoutDiagnostic();
    if (debugMode)
        return kNodes;
    return plain;
}

std::span<const SettingsPageTable> SettingsMainPages() { return kPages; }

// Compares keys exactly, case included. A null result is a normal answer for a node without a main
// page, for example "FDGeneral" or "Projects", so the caller has to test it before use.
const SettingsPageTable* SettingsMainPage(const QString& key)
{
    for (const SettingsPageTable& page : kPages)
        if (key == QLatin1String(page.key))
            return &page;
    return nullptr;
}

// Kind 0 is Form Designs and kind 2 is Templates, the same numbers as parentKind in kNodes.
std::span<const SettingBinding> SettingsFilePageBindings(long kind)
{
    if (kind == 0)
        return kFormDesignFile;
    if (kind == 2)
        return kTemplateFile;
    // Kind 1, Projects, carries no main setting on its page and ends here, as does a number that
    // is no kind. The span is empty, so a loop over it simply does nothing.
    return {};
}
