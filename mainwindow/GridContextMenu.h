#pragma once
// The right-click menu of the two data grids: its thirty entries, which are hidden in the PPAP
// grid and which are greyed for the cell under the mouse; and the show flag the sample toggle
// stores for the sample columns.

#include "MainEnablingTable.h"
#include "clsUtilixTypes.h"

#include <vector>

// What the menu looks at for the cell under the mouse.
struct GridMenuState {
    int grid = 0;            // 0 All Data, 1 PPAP
    GridCell cell;           // the layout of the cell under the mouse
    long sampleCount = 0;    // samples of the data matrix
    bool samplesHidden = false; // the grid's first sample column is hidden
    bool anyAxisMarked = false; // VQ_MNUCopyAxisMKPBL
};

// The entries for MenuPopup, in menu order.
std::vector<tpMNUStructureGroup> VQ_FGADMNUItems(const GridMenuState& state);

// Whether a command of the menu changes the data (the data-changed flag is set after it).
bool GridMenuCommandChangesData(int id);

// The show flag of the sample columns (first character of column definition 9) after the
// samples of toggledGrid were toggled, from both grids' states before the toggle.
char GridSampleToggleFlag(int toggledGrid, bool toggledHidden, bool otherHidden);
