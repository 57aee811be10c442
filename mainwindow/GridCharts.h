#pragma once
// Small SPC charts in the chart columns (ids 50 to 61) of the grids' axis rows.
//
// The fill decides which cells get a chart: a test of each chart (can this axis draw this
// kind at all), the "Max Charts" limit and the row heights are settled while the grid is
// filled. The picture itself is drawn only when its cell is first painted (the grid's picture
// source) and kept in a cache, so a fill of thousands of charted axes costs no drawing.
// A cell beyond the limit shows the chart's name instead.

#include <QImage>
#include <QString>

#include <cstdint>
#include <vector>

namespace vq {
class FlexGrid;
class PictureBox;
}

// The box a cell chart is drawn in, in twips, for setting 211 "Chart Size" (1..100).
struct GridChartBox {
    long width = 0;
    long height = 0;
};
GridChartBox GridChartBoxTwips(long chartSize);

// The chart kind shown by a chart column id (0 Individuals for an id without one).
long GridChartKind(long columnID);

// What one fill (or chart redraw) of a grid has drawn so far.
struct GridChartState {
    long drawn = 0;               // cells given a chart picture
    long visibleColumns = 0;      // chart columns with a width above 0
    long maxCharts = 0;           // setting 210
    long pointSize = 0;           // setting 226
    GridChartBox box;             // picCharting
    std::vector<long> chartRows;  // rows holding a chart picture, in the order drawn
};
const GridChartState& GridChartStateGet(int grid);

// Resets the counts, reads the chart settings, counts the visible chart columns and gives the
// grid its picture source.
bool VQ_FGADChartInitialize(int grid, vq::FlexGrid& g);

// The chart cells of one axis row. chartColumn below 1: every visible chart column of the row
// (cell mode); otherwise only that column id, drawn at once into the save picture (single
// mode). clear: a row that is not charted loses its chart cells. rewrite: widths and heights
// stay and the limit does not apply (a block rewritten after an edit).
bool VQ_FGADWriteAxisChart(int grid, vq::FlexGrid& g, const QString& featureID, const QString& axisID, long row,
                           bool rewrite, bool clear, long chartColumn, const QString& specFeatureID = QString(),
                           const QString& specAxisID = QString());

// Gives the newest chart pictures (about 250 at a time) back as names; false when no row holds one.
bool VQ_FGADChartClearMem(int grid, vq::FlexGrid& g);

// Redraws the chart cells of every axis row (after the charted rows or chart columns changed).
bool VQ_FGADChartSelection(int grid, vq::FlexGrid& g);

// The picture of a deferred chart cell, drawn on first use (null when it cannot be drawn).
QImage GridChartPicture(int grid, std::int64_t key);

// picPictureSave: the single chart drawn last (single mode, chart copies).
vq::PictureBox& GridChartSaveBox();
