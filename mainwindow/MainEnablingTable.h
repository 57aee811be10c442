#pragma once
// Which menu items and toolbar buttons of the main window may be used: the conditions worked
// out from the program's state and the grid cell in use, the rule procedures that decide
// whether a command applies to a cell (also used by the grid's context menu and the row
// commands), and the table from conditions to items. Headless: the window feeds in what it
// sees and sets its actions from the answers.

#include <QString>

#include <array>

// Row kinds of the grid layout that the rules look at.
enum GridRowKind : long {
    rkBlank = 1, rkCharTitle = 2, rkFeatureTitle = 3, rkSectionTitle = 4, rkSectionNote = 5, rkAxis = 6,
    rkBonus = 7, rkLineStat = 8, rkTotalProfile = 9, rkTotalProfileWCTitle = 10, rkMin = 11, rkMax = 12, rkMeas = 13
};

// Column ids of the All Data column table the rules look at.
enum GridColumnID : long { ciLine = 0, ciChar = 1, ciFeat = 2, ciNominal = 6, ciSample = 9 };

// What the grid layout says of a grid's current cell.
struct GridCell {
    long columnID = -1;
    bool rightOfFeat = false; // the column lies right of the Feat column
    long rowKind = 0;
    QString featureID;
    QString axisID;
    bool gdtFont = false;     // the cell is shown in the GD&T font
    QString sampleKey;        // the sample shown in the cell's column (sample columns)
};

// What the enabling looks at.
struct EnablingState {
    bool dataExists = false; // the data matrix holds samples
    bool specExists = false; // the specification matrix holds features
    int tab = 0;
    std::array<GridCell, 2> cell{}; // current cell of the All Data (0) and PPAP (1) grid
    enum Focus { focusOther, focusText, focusGrid } focus = focusOther;
    bool clipboardHasText = false;
    bool anyAxisMarked = false;
    long sampleCount = 0;
    bool noGDTFont = false;  // setting 106 "Do Not Use GDT Font"
};

struct EnablingConditions {
    bool D = false, S = false, Tab0 = false;
    bool AllData = false, Ppap = false, GridTab = false, ChartSel = false, Chart = false;
    bool CopyAxis = false, CopyMarked = false, TextEdit = false, Copy = false, Paste = false;
    bool AnyData = false, CFAdd = false, CFRemove = false, FeatRemove = false, FeatEdit = false;
    bool FileRemove = false, FileMerge = false, AxisME = false, Reports = false;
    bool DataOrSpec = false, DataNoSpec = false, ItemCheck = false;
};

EnablingConditions MainEnablingConditions(const EnablingState& state);

// Whether item `index` of menu `menu` (MainMenu) is enabled; items without a rule stay enabled.
bool MainMenuItemEnabled(int menu, int index, const EnablingConditions& c);

// The toolbar state table: row 0..28 with its enabled flag, button key and image key (the
// image with "_DB" appended while disabled).
struct ToolbarStateRow {
    bool enabled = false;
    QString key;
    QString image;
};
using ToolbarStateTable = std::array<ToolbarStateRow, 29>;
ToolbarStateTable MainToolbarStateTable(const EnablingConditions& c);
// Buttons made invisible at every enabling.
bool MainToolbarButtonAlwaysHidden(const QString& key);

// Rule procedures; every one is false while the data matrix holds no samples.
bool VQ_MNUChartPBL(const GridCell& cell, bool dataExists);
bool VQ_MNUCopyAxisPBL(const GridCell& cell, bool dataExists);
bool VQ_MNUSampleRMMGPBL(const GridCell& cell, bool merge, long sampleCount);
bool VQ_MNUFeatureNTRMPBL(const GridCell& cell, bool dataExists);
bool VQ_MNUFeatureFTEditPBL(const GridCell& cell, bool dataExists);
bool VQ_MNUControlFrameAddRMPBL(int grid, const GridCell& cell, bool remove, bool dataExists, bool specExists,
                                bool noGDTFont);
bool VQ_MNUCustomeFieldPasteDownPBL(const GridCell& cell, bool dataExists);
// Some axis of some feature of the data matrix is marked (axis information 9).
bool VQ_MNUCopyAxisMKPBL();
