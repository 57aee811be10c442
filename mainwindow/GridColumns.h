#pragma once
// The All Data column table: 77 column definitions (id 0 built in, ids 1..76 the elements of
// setting 59) become the grid columns of one grid, in display order, with their widths,
// alignments and fixed-row texts; the rest of the program finds a column by its id through
// dicColumns.

#include "GridInfo.h"

#include <QString>

// Column ids the fill and the statistics address by name.
enum GridColumnIDs : long {
    gcLine = 0, gcChar = 1, gcFeat = 2, gcMark = 3, gcItem = 4, gcAxis = 5, gcNominal = 6, gcPlusTol = 7,
    gcMinusTol = 8, gcSamples = 9, gcCustom1 = 40, gcChart1 = 50, gcChartLast = 61, gcPercentOK = 62,
    gcTestQty = 75, gcLastColumn = 76
};
// The number of statistic columns starting at lngColumnStatColStart (ids 62, 63, 10..39).
constexpr int kGridColumnStatCount = 32;

// One definition text as the table reads it.
struct GridColumnDefinition {
    bool defined = false; // four fields or more
    long show = 0;        // 0 hidden, 1 both grids, 2 All Data only, 3 PPAP only, other both
    long width = 0;       // twips, 0..4000
    int alignment = 0;    // 0..9
    QString title;
};
GridColumnDefinition GridColumnDefinitionParse(const QString& text);
// Whether a show flag hides the column in that grid.
bool GridColumnHidden(long show, int grid);

// Builds dicColumns and tpColumns of the grid from the table, then sorts them. Needs
// lngFixedRows and intFixedRowKinds. False after an error (reported).
bool VQ_FGColsInitialize(int grid);
// Puts tpColumns into display order, rebuilds dicColumns, sets the start columns.
bool VQ_FGColsSort(int grid);
