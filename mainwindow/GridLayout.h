#pragma once
// The layout of a data grid before it is filled: its fixed rows and what they show, the line
// statistics of the All Data grid, the row and column counts (a counting pass of the fill),
// and the set-up of the empty cell store with widths, alignments, titles and line numbers.
// Then the All Data grid's load: layout, set-up, fill.

#include "GridFill.h"
#include "GridInfo.h"

#include <functional>

namespace vq {
class FlexGrid;
}

// Fixed-row kinds from setting 60 into intFixedRowKinds; returns 1 + their number.
long VQ_FGADFixedRowInfoInitialize(int grid);
// Line statistics from setting 61 into tpLineStats; returns the number shown (0 for grid 1).
long VQ_FGLineStatsInitialize(int grid);
// The whole layout of the All Data grid into its GridInfo (a counting fill included).
bool VQ_FGInfoInitialize(int grid);
// Sets the cell store up from GridInfo: counts, widths, alignments, titles, line numbers.
bool VQ_FGGridInitialize(int grid, vq::FlexGrid& g, bool keepRedrawOff);
bool VQ_FGColFormat(int grid, vq::FlexGrid& g);
bool VQ_FGColTitles(int grid, vq::FlexGrid& g);
bool VQ_FGADWriteLineNumbers(int grid, vq::FlexGrid& g);

// Rebuilds the All Data grid from the data matrix: record emptied, layout, set-up, fill when
// the matrix has samples. Redrawing is left off. False after an error or a cancel.
bool VQ_FGADGridLoad(vq::FlexGrid& g, const GridFillProgress* progress = nullptr);

// Sample-feature pairs from which a load runs behind the "Loading Data" progress dialog.
constexpr long kGridLoadProgressPairs = 26;
// Whether a load of this data matrix shows the progress dialog (counted as 0 while a
// specification loads or while the All Data grid waits for its deferred refresh).
bool GridLoadNeedsProgress(long samples, long features, bool specLoading, bool allDataRefreshPending);

// The grids waiting for a deferred refresh (their tab was hidden when their data changed).
struct GridRefreshFlags {
    bool allData = false;
    bool ppap = false;
};
GridRefreshFlags& gGridRefresh();
// Rebuilds every grid whose flag is set, through rebuild(grid), and clears only those flags.
void VQ_TabGridRefresh(const std::function<void(int grid)>& rebuild);
