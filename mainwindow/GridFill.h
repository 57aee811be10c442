#pragma once
// The All Data fill: per feature its section title and note, the characteristic title (with a
// worst-case total-profile block below it), the feature title, the blocks of its axes and a
// divider; then the Char and Feat numbering columns. The same walk counts the rows when no
// grid is given, so the grid can be sized once before it is filled.
//
// An axis block is the axis row with its attributes, one value per sample and the statistic
// columns, then the "Total Profile", "Min"/"Max"/"Meas", line-statistic and bonus rows.
// Statistics come from the statistics engine's per-axis caches, never worked out here.

#include <QString>

#include <functional>

namespace vq {
class FlexGrid;
}

// Progress of a fill behind the "Loading Data" dialog: the bar's maximum, then per feature its
// index and name; answers true when the user asked to cancel.
struct GridFillProgress {
    std::function<void(long maximum)> start;
    std::function<bool(long value, const QString& message)> step;
};

// Fills the All Data grid g (nullptr: counts only). rows receives the grid rows used, fixed
// rows included. False after an error or a cancel.
bool VQ_FGADDataFill(vq::FlexGrid* g, long& rows, const GridFillProgress* progress = nullptr);

// One title row of kind 1, 2, 3, 4, 5 or 10 of a grid; true when the title takes a row.
bool VQ_FGADWriteTitle(vq::FlexGrid* g, const QString& featureID, long kind, long row, int grid = 0);

// The title memory: with initialize every slot becomes "[None]" and the counters 0 (false);
// else true when title equals the kind's slot, which otherwise takes it unless checkOnly.
bool VQ_FGADWriteTitleSame(const QString& title, long kind, bool initialize, bool checkOnly);

// The Char and Feat numbering columns of the All Data grid.
bool VQ_FGADWriteCharFeatCols(vq::FlexGrid& g);

// The block of one axis at row (nullptr grid: counting); returns its row count, 0 after an error.
// In the PPAP grid (grid 1) with a loaded specification the IDs name a specification axis, and
// placeID one of its places; the row shows it joined to the data axis linked to it.
long VQ_FGADWriteAxis(vq::FlexGrid* g, const QString& featureID, const QString& axisID, long row, bool rewrite,
                      int grid = 0, const QString& placeID = QString());

// The worst-case total-profile block under a characteristic title at row; its row count.
long VQ_FGADWriteProfileWC(vq::FlexGrid* g, const QString& featureID, long row, bool rewrite);

// The title column of the statistic rows of a grid (cached in lngLineStatTitleCol).
long VQ_FGADWriteLineStatTTCol(int grid = 0);

// The 32 statistic columns of the axis row at row, shading the feature block unless noShade.
bool VQ_FGADWriteColumnStat(vq::FlexGrid& g, const QString& featureID, const QString& axisID, long row,
                            bool noShade);

// Rewrites the statistic columns of every axis row without shading.
bool VQ_FGADStatSelection(vq::FlexGrid& g);

// Heights of the title rows of kinds 2 to 5 and 10 for a line count.
long GridTitleHeight(long lines);
