/*
 * Holds the main window's menus, toolbar buttons and tab strip as fixed data. Menus are written as
 * plain caption lists, which items turns into numbered definitions, so an item's place in its list
 * is its identity for the enabling rules. Toolbar buttons are identified by key instead, and their
 * order here is just their order on the bar. The menu and button tables are built on first use and
 * then shared by all callers, read-only.
 */
#include "MainMenuTable.h"

namespace {

// Builds a menu's items from captions in index order; a caption starting with "!" is an item
// that starts hidden.
std::vector<MenuItemDef> items(std::initializer_list<const char*> captions)
{
    std::vector<MenuItemDef> out;
    // Separators and hidden items use up an index too: in Edit, Paste is 2, the separator after it
    // 3 and Copy Report 4.
    int index = 0;
    for (const char* c : captions) {
        QString caption = QString::fromUtf8(c);
        const bool hidden = caption.startsWith(QLatin1Char('!'));
        // The mark is removed before the caption is stored, so "!-" becomes a hidden separator
        // that IsSeparator still recognises, and a lone "!" a hidden item with an empty caption.
        if (hidden)
            caption.remove(0, 1);
        out.push_back({index++, caption, hidden});
    }
    return out;
}

// The menus must be added in the order of MainMenu, since its values are used as positions in the
// result.
std::vector<MenuDef> buildMenus()
{
    std::vector<MenuDef> menus;
    // The hidden separator must land on kRecentFileSeparator (23) and the five empty captions on
    // 24 to 28, from kRecentFileFirst on; the visible separator is then 29 and Exit 30. A caption
    // inserted further up shifts them all, so the constants and the File rules would have to
    // change with it.
    menus.push_back({"mnuFile", "&File", false,
                     items({"&New Session", "&Open Session...", "-", "&Save Session", "Save Session &As...", "-",
                            "&Import Data...", "Impor&t Data (Advanced)...", "-", "&Clear Data", "-",
                            "&Export Results to PDF...", "Export All Data &Grid to Excel...", "-",
                            "&Merge Matrix File...", "-", "&Print...", "&Quick Print", "-",
                            "Show &Dimensional Report...", "!Show Dimensional Summary &Report...",
                            "Sho&w PPAP Report...", "!Show PPAP &Verification Report...",
                            // the recently used files and their separator show once a file is listed
                            "!-", "!", "!", "!", "!", "!", "-", "E&xit"})});
    menus.push_back({"mnuEdit", "&Edit", false,
                     items({"C&ut", "&Copy", "&Paste", "-", "Copy &Report", "Copy C&haracteristic", "Copy F&eature",
                            "Copy A&xis", "Copy Axis - &Vertical", "Copy Axis - &Marked", "-", "Cle&ar",
                            "&Select All", "-", "Insert &Date", "Insert &Time", "-", "&Find..."})});
    // In Qt menu captions a single ampersand marks the access key and a doubled one shows as a
    // literal ampersand, so the first item reads "Header & Footer".
    menus.push_back({"mnuView", "&View", false,
                     items({"&Header && Footer", "-", "&All Data", "&PPAP", "&Notes", "&Title Page", "T&raceability"})});
    // The menu is hidden as a whole while its items are not, so showing the menu is enough to make
    // them appear.
    menus.push_back({"mnuSpecification", "&Specification", true,
                     items({"&Load Specification File...", "-", "&Add Image or PDF", "Clear &Images", "-",
                            "&PPAP Wizard...", "&Missing Item Check...", "-", "&Show PPAP Report...",
                            "Show PPAP &Verification Report...", "-", "&Clear Specification Data"})});
    // Built by hand because the slots have no captions yet: indexes 0 to 19 are empty and hidden,
    // followed by the separator at 20 and More at 21. The constants must stay consecutive, or
    // index and position would no longer agree.
    std::vector<MenuItemDef> designs;
    for (int i = 0; i < kFormDesignSlots; ++i)
        designs.push_back({i, QString(), true});
    designs.push_back({kFormDesignSeparator, "-", true});
    designs.push_back({kFormDesignMore, "&More...", true});
    menus.push_back({"mnuFormDesigns", "&Form Designs", false, designs});
    // Manual Entry (0), Show Columns PPAP (3) and Settings (21) have no enabling rule and so stay
    // enabled; the other commands here each have one.
    menus.push_back({"mnuTools", "&Tools", false,
                     items({"&Manual Entry...", "-", "Show &Columns All Data...", "Show Columns &PPAP...", "-",
                            "Show &Row...", "&Mark Row...", "-", "Select C&harts...", "Select S&tats...", "-",
                            "Select &Line Stats...", "&Jump to Files\\Charts\\Stats", "-", "&Export\\Print Charts",
                            "-", "&GRR Mode", "E&xport\\Print GRR", "-", "Perform PPAP &Item Check ", "-",
                            "&Settings..."})});
    // Remove Feature (4) and Add Feature Note (6) share the FeatRemove condition, whereas Add
    // Feature (3) has no rule and stays enabled.
    menus.push_back({"mnuData", "&Data", false,
                     items({"Add &Control Frame", "&Remove Control Frame", "-", "Add &Feature...", "R&emove Feature",
                            "-", "Add Feature &Note...", "-", "A&dd File(s)...", "Re&move File", "-",
                            "Mer&ge File...", "-", "Edit &Axis in Manual Entry", "-", "Edit File &Information...",
                            "Edit File &List...", "-", "Edit Feat&ure Information", "-", "Chart &Preview", "-",
                            "&Refresh"})});
    // No enabling rule refers to this menu, so its items can be reordered without touching that
    // table.
    menus.push_back({"mnuHelp", "&Help", false,
                     items({"&Contents", "&Index", "&Search", "-", "Support at &Kavenmoor", "Send &Error Logs", "-",
                            "&Web Page", "&Update Page", "-", "We&lcome to Velquor", "-", "&About Velquor"})});
    return menus;
}

// A key listed in the toolbar state table must be spelled the same here, as the two are matched by
// text. Seven buttons, such as New, Import and Help, have no row there and so get no enabled state
// from it.
std::vector<ToolbarButtonDef> buildToolbar()
{
    using M = std::vector<ButtonMenuItemDef>;
    // The two flags in each row are hidden, then separator before; swapping them still compiles.
    // OpenSpec has both set, Import just the separator.
    return {
        {"New", "New Session", "New_S", "document-new", false, false,
         M{{"NewData", "Clear Data"}, {"NewSpecification", "Clear Specification File"}}},
        {"Open", "Open Session", "Open_S", "document-open", false, false, {}},
        {"Save", "Save Session", "Save_S", "document-save", false, false, {}},
        {"OpenSpec", "Load Specification File", "OpenSpec_S", "", true, true, {}},
        {"DrwImageWizard", "Add Image or PDF to Verification Report", "DrwImageWizard_S", "insert-image", true, false,
         M{{"DrwImageWizardAddImagePDF", "Add Image"}, {"DrwImageWizardClearImages", "Clear Images"}}},
        {"PPAPWizard", "Show PPAP Wizard", "PPAPWizard_S", "", true, false, {}},
        {"PPAPItemCheck", "Perform PPAP Item Check", "PPAPItemCheck_S", "", false, true, {}},
        {"PPAPVerification", "Preview PPAP Verification Report", "PPAPVerification_S", "", true, false, {}},
        {"Import", "Import Measurement Data", "Import_S", "", false, true, {}},
        {"Export", "Export Reults to PDF", "Export_S", "", false, true, {}},
        {"SummaryReport", "Preview Summary Report", "SummaryReport_S", "", false, false, {}},
        {"ExportExcel", "Export All Data Grid to Excel", "ExportExcel_S", "", false, false, {}},
        {"DocumentPreview", "Document Preview", "DocumentPreview_S", "document-print-preview", false, false,
         M{{"DocumentPreviewDimensional", "Dimensional Report"}, {"DocumentPreviewPPAP", "PPAP Report"}}},
        {"Print", "Print Report", "Print_S", "document-print", false, false, {}},
        {"QuickPrint", "Quick Print", "QuickPrint_S", "printer-printing", false, false, {}},
        {"Refresh", "Refresh", "Refresh_S", "view-refresh", false, true, {}},
        {"Cut", "Cut", "Cut_S", "edit-cut", false, true, {}},
        {"Copy", "Copy", "Copy_S", "edit-copy", false, false, {}},
        {"Paste", "Paste", "Paste_S", "edit-paste", false, false, {}},
        {"Find", "Find", "Find_S", "edit-find", false, false, {}},
        {"ManualEntry", "Manual Entry", "ManualEntry_S", "accessories-text-editor", false, true, {}},
        {"ShowColumn", "Show Columns", "ShowColumn_S", "", false, true,
         M{{"ShowColumnAllData", "All Data"}, {"ShowColumnPPAP", "PPAP"}}},
        {"ShowRow", "Show Row", "ShowRow_S", "", false, false, {}},
        {"MarkRow", "Mark Row", "MarkRow_S", "", false, false, {}},
        {"ChartSelect", "Show Charts", "ChartSelect_S", "", false, false, {}},
        {"StatSelect", "Show Stats", "StatSelect_S", "", false, false, {}},
        {"LineStats", "Show Line Stats", "LineStats_S", "", false, false, {}},
        {"GridJump", "Jump to Files", "GridJump_S", "", false, false, {}},
        {"ChartExport", "Export\\Print Charts", "ChartExport_S", "", false, true, {}},
        {"GRRMode", "GRR Mode: Off", "GRRMode_S", "", false, false, {}},
        {"EditFileInfo", "Edit File Info", "EditFileInfo_S", "document-properties", false, false, {}},
        {"GRRExport", "Export\\Print GRR", "GRRExport_S", "", false, false, {}},
        {"EditFileList", "Edit File List", "EditFileList_S", "", false, false, {}},
        {"Settings", "Settings", "Settings_S", "preferences-system", false, true, {}},
        {"Help", "Help", "Help_S", "help-browser", false, false, {}},
        {"WorkinProgress", "", "", "", true, false, {}},
    };
}

} // namespace

// The table is const, so showing a hidden item or filling in a recent file is done on the window's
// own widgets, not here. References to it stay valid until the program ends.
const std::vector<MenuDef>& MainMenus()
{
    static const std::vector<MenuDef> menus = buildMenus();
    return menus;
}

const std::vector<ToolbarButtonDef>& MainToolbarButtons()
{
    static const std::vector<ToolbarButtonDef> buttons = buildToolbar();
    return buttons;
}

// Compares keys exactly, including case, and looks at buttons only: a drop-down key such as
// "NewData" gives nullptr. The pointer leads into the shared static table, so it stays valid and
// the caller must not delete it.
const ToolbarButtonDef* MainToolbarButton(const QString& key)
{
    for (const ToolbarButtonDef& b : MainToolbarButtons())
        if (b.key == key)
            return &b;
    return nullptr;
}

// The order must match the pictures in MainTabPicture, since both go by tab number.
QStringList MainTabCaptions()
{
    return {" All Data ", " PPAP ", " Notes ", " Title Page ", "Traceability", "Capability Charts",
            "Graphic Charting", "Plots"};
}

QString MainTabPicture(int tab, bool specLoaded)
{
    static const char* const pictures[] = {"AllData_S", "PPAP_S", "Notes_S", "TitlePage_S", "Traceability_S",
                                           "CapabilityCharts_S", "GraphicCharting_S", "Plots_S"};
    // A loaded specification changes the picture of the PPAP tab alone; the other tabs ignore the
    // flag.
    if (tab == 1 && specLoaded)
        return QStringLiteral("PPAPSpecification_S");
    // The range test guards the array access, so a tab number below 0 or above 7 gives an empty
    // string. The 8 must follow the number of pictures if a tab is added.
    return tab >= 0 && tab < 8 ? QString::fromLatin1(pictures[tab]) : QString();
}
