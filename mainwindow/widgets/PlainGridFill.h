#pragma once
// Until the All Data grid's own layout and fill are built, the grids show the data matrix
// plainly: one row per axis with its line, characteristic and feature, name, nominal and
// tolerances, then one column per sample. The grid services' stand-ins answer from this layout.

#include "MainEnablingTable.h"

#include <QString>

namespace vq {
class FlexGridView;
}

// Fills the grid from the data matrix (the specification matrix for the PPAP grid without data).
void PlainGridFill(vq::FlexGridView& view, int grid);
// The layout of the grid's current cell.
GridCell PlainGridCell(const vq::FlexGridView& view, int grid);
