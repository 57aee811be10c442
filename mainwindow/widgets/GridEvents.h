#pragma once
// What the two data grids of the main window do with the mouse: the right-click menu and its
// commands, the double click (mark, chart preview), the sample toggle, the chart preview of a
// cell or of a report image's chart link, and Copy as Chart.

#include <QString>

class frmVelquor;

// Connects the grids' events to the window.
void GridEventsConnect(frmVelquor& window);
// The grid command "ChartPreview" (the chart of the current cell), over the commands installed before.
void GridEventsInstall();

// The right-click menu at (x, y) twips of the grid's cell area; nothing over a fixed cell.
bool VQ_FGADMNUShow(frmVelquor& window, int grid, double x, double y);
// Runs a command of the menu for the cell (col, row).
bool VQ_FGADMNUEvent(frmVelquor& window, int grid, int id, long col, long row);
// Rebuilds a grid's columns after its column table changed, toggling its sample columns first
// when asked; chartCols is the list of visible chart columns before the change, or "[None]".
bool VQ_FGADCMShowHide(frmVelquor& window, int grid, bool toggleSamples, const QString& chartCols);
// The visible chart columns of a grid as "50,52," (ids with a width above 0, in id order).
QString GridVisibleChartColumns(int grid);
// The chart preview of a grid cell, or of the chart link record when fromRecord.
bool VQ_FGADChartPreview(frmVelquor& window, int grid, long col, long row, bool fromRecord);
// Copy as Chart: the chart of the cell's column (Individuals outside the chart columns) of the
// cell's axis onto the clipboard.
bool VQ_FGADCopyAsChart(frmVelquor& window, int grid, long col, long row);
// The double click of a grid at its current cell.
bool GridDoubleClick(frmVelquor& window, int grid);
// True when the loaded form design shows a chart-linked image.
bool VQ_CHExists();
