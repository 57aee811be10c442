#pragma once
// In-place editing of the two data grids, the part without widgets: which cells may be edited,
// how the cell editor is set up for a cell, where Tab and Shift+Tab go next, the mark and chart
// cell tests and the cursor placement. The rules read the grid's layout record (gGridInfo) and
// the cell store for what is shown (a width or height of 0 hides a cell).

#include "GridInfo.h"

namespace vq {
class FlexGrid;
}

// What the cell editor is told for a cell.
struct GridEditSetup {
    bool formatData = false; // numbers are written in the display format
    bool multiLine = false;  // a title: several lines
    long rowBufferSize = 0;  // twips kept below the lines of a title
};

// Whether the All Data cell may be edited; with showMessage the worst-case profile axis says why not.
bool VQ_FGADEditValidCell(const vq::FlexGrid& g, long col, long row, bool showMessage);
// The same for the PPAP grid (specification rows while a specification is loaded).
bool VQ_FGPPAPEditValidCell(const vq::FlexGrid& g, long col, long row, bool showMessage);
// The grid's test by index (0 All Data, 1 PPAP).
bool VQ_FGEditValidCell(int grid, const vq::FlexGrid& g, long col, long row, bool showMessage);

// The editor's set-up for the cell (titles several lines, text columns unformatted).
GridEditSetup VQ_FGEditSetup(int grid, long col, long row);

// Moves col and row to the next (previous with backward) editable cell; a merged title counts
// as one cell. False, with col and row unchanged, when there is none.
bool VQ_FGADEditNextCell(int grid, const vq::FlexGrid& g, long& col, long& row, bool backward);

// A cell of the Mark column on a title or axis row (not of the worst-case profile axis);
// rowType receives the row's kind.
bool VQ_FGADEditValidMarkCell(int grid, long col, long row, long& rowType);
// A chart cell of an axis row; the grid cursor is moved there.
bool VQ_FGADEditValidChart(int grid, vq::FlexGrid& g, long col, long row);
// Places the cursor and the scroll position; out-of-range values fall back to the first
// scrollable row or column.
bool VQ_FGCursorSetPosition(vq::FlexGrid& g, long col, long row, long topOffset, long leftOffset);

// A sample column of the grid (one per sample of the data matrix).
bool GridIsSampleColumn(const GridInfo& info, long col);
// The cell's column and row are both shown.
bool GridCellShown(const vq::FlexGrid& g, long col, long row);
