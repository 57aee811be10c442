#pragma once
// Which rows of the All Data grid are shown and which carry a mark. The show and mark flags
// live in the data model (features and axes); this turns them into row heights (a row shown
// gets its natural height back, a hidden one height 0) and into the check of the Mark column.

#include <QString>

namespace vq {
class FlexGrid;
}

enum GridRowSelectionType : long { rsVisibility = 0, rsMarks = 1 };

// Applies the row visibility (rsVisibility) or the marks (rsMarks) to the All Data grid.
bool VQ_FGADRowSelectionSet(vq::FlexGrid& g, long selectionType);

// Paints the mark of a row; with toggle the row's mark flag is flipped first (and the new
// state painted). A characteristic title with a worst-case block paints that block's title too.
bool VQ_FGADWriteMarkSelection(int grid, vq::FlexGrid& g, long row, long rowKind, bool marked, bool toggle);

// The text of a marked Mark cell: a check mark in the grid's own font.
QString GridMarkText();
