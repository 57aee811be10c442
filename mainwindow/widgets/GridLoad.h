#pragma once
// The grid load of the main window: both grids rebuilt from the matrices, directly for small
// loads and behind the "Loading Data" progress dialog (with Cancel) for large ones; the grid
// services answer from the All Data grid's layout records.

#include "MainEnablingTable.h"

#include <QString>

class frmVelquor;

// Reloads both grids; with clear the matrix is cleared first (asking to save). keepCell keeps
// each grid's current cell and scroll position. False when the clear was cancelled or the load
// was cancelled by the user.
bool VQ_FGDataLoad(frmVelquor& window, bool clear, bool keepCell);
// The layout of a grid's current cell, and of any cell.
GridCell VQ_FGCurrentCell(const frmVelquor& window, int grid);
GridCell VQ_FGCellAt(const frmVelquor& window, int grid, int row, int col);
// The All Data grid's last-row text in the column of that id ("" when there is none).
QString VQ_FGLastRowText(const frmVelquor& window, long columnID);
