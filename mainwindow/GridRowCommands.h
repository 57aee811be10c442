#pragma once
// The data side of the grid's row and file commands and of a few view commands, without
// dialogs: samples added by hand, the control frame of an axis shown in its Nominal cell or
// taken away, a custom field pasted down the axes below, the grid-jump cycle, the chart columns
// offered to the column selection, and the names of the chart and gauge R&R documents.

#include "MainEnablingTable.h"

#include <QString>

namespace vq {
class FlexGrid;
}

// Adds count samples named "ME" with one date and time stamp; false without features.
bool VQ_MNUSampleAddData(long count);

// Shows (remove false) or takes away the control frame of the axis under the grid's current
// cell; cell is what the layout says of it. False when the cell does not allow it.
bool VQ_MNUControlFrameAddRM(vq::FlexGrid& g, int grid, const GridCell& cell, bool remove);

// Gives every axis row below row the text of the custom-field cell (row, col). Every row is
// checked before any changes: an axis that cannot be found ends the command with nothing
// changed. False then, or when the column is not a custom field.
bool VQ_MNUCustomFieldPasteDown(vq::FlexGrid& g, int grid, long col, long row);

// The grid-jump button: its tag names the section the next press jumps to.
struct GridJumpStep {
    QString nextTag;     // "FL", "CH", "ST", "SI"
    QString toolTip;     // "Jump to Files", ...
    long targetColumn = -1; // grid column to show at the left, -1 none (the view stays)
};
// The step for the button's tag (initialise: back to "FL" without a move).
GridJumpStep VQ_MNUGridJumpStep(int grid, const QString& tag, bool initialise);

// The chart columns (ids 50 to 61) that are shown, each followed by ",".
QString VQ_MNUSelectChartColumns(const vq::FlexGrid& g, int grid);

// "Chart Selection (3 Individuals Charts)": the count and the chart's name, plural above one.
QString ChartSelectionDocName(long count, const QString& chartName);
// "GRR Selection (1 axis)", "GRR Selection (4 axes)".
QString GRRSelectionDocName(long reportCount);
