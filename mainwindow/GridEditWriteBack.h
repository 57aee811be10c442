#pragma once
// The write-back of a confirmed grid edit: the typed text goes into the feature, axis or value
// the cell shows, the affected block of rows is emptied and written again from the data
// matrix, and the other grid is marked out of date. In the PPAP grid with a specification
// loaded, a result typed against an item that has no data yet first makes its manual-entry
// sample, feature and axes and links them to the specification.

#include "ServiceHooks.h"

#include <QString>
#include <QStringList>

namespace vq {
class FlexGrid;
class Variant;
}

// What the write-back asks of the window that shows the grids.
struct GridEditHooks : vq::HookTable {
    // Reloads both grids keeping the cursor (the edit changed more than its block shows).
    vq::Hook<void()> GridsReload{*this, "GridsReload"};
    // Refreshes the status bar's counts (after an edit of the Item column).
    vq::Hook<void()> StatusUpdate{*this, "StatusUpdate"};
};
GridEditHooks& GridEditServices();

// Hands a confirmed edit of (col, row) of grid 0 (All Data) or 1 (PPAP) to the data matrix;
// lines is the number of text lines of the entry. True when handled.
bool VQ_FGADEditCompleteUpdate(vq::FlexGrid& g, int grid, long col, long row, const QString& entry, long lines);

// First row of the block the row belongs to: the axis's rows (All Data), the rows of the
// PPAP item (PPAP); with index not -1 a PPAP row whose axis no longer holds old ends it.
long VQ_FGADEditCompleteAxisLine(int grid, long row, long index, const vq::Variant& old);
// Empties every cell of the block from the title column on.
bool VQ_FGADEditCompleteAxisClear(vq::FlexGrid& g, int grid, long first);
// Writes the block again from the data matrix (statistic caches of the axis cleared first).
// In the PPAP grid an axis field is carried to the item's other places that held old.
bool VQ_FGADEditCompleteAxisWrite(vq::FlexGrid& g, int grid, long first, const QStringList& samples, long index,
                                  const vq::Variant& newValue, const vq::Variant& oldValue, long firstSame,
                                  long editedRow);

// Date and time stamp of a sample made by hand.
QString ManualEntryStamp();
