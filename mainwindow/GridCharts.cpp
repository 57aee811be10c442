/*
 * Fills the chart columns of the two data grids without drawing the pictures in advance. For each
 * visible chart column a trial draw tells whether the axis can be charted; the cell then gets a
 * deferred picture, a chart name or nothing. An accepted request is stored per grid, and its place
 * in that list is the picture's key. When the grid asks for a key, the picture is drawn and kept
 * in a cache of limited size. VQ_FGADChartInitialize has to run before rows are written, since it
 * reads the limits and the chart size and connects the grid to the pictures.
 */
#include "GridCharts.h"

#include "DataMatrixGlobals.h"
#include "FlexGrid.h"
#include "GridColumns.h"
#include "GridInfo.h"
#include "MainEnablingTable.h"
#include "PictureBox.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basCharting.h"
#include "basMisc.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsChart.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <QCache>

#include <array>
#include <cmath>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

constexpr long kAllDataTextHeight = 240;
constexpr long kPPAPTextHeight = 360;
// Chart pictures kept drawn, in kilobytes; a picture pushed out is drawn again when next shown.
constexpr int kPictureCacheKB = 256 * 1024;
constexpr long kClearMemBatch = 250;

long textHeight(int grid) { return grid == gdPPAP ? kPPAPTextHeight : kAllDataTextHeight; }

// What a deferred cell picture shows.
struct ChartRequest {
    long kind = 0;
    QString featureID, axisID, specFeatureID, specAxisID;
};

// The index into `requests` is the key of both the grid cell and the cache, so entries may be
// appended but not removed or reordered while cells still refer to them.
struct GridCharts {
    GridChartState state;
    std::vector<ChartRequest> requests; // by picture key
    QCache<std::int64_t, QImage> pictures{kPictureCacheKB};
};

std::array<GridCharts, 2>& charts()
{
    static std::array<GridCharts, 2> all;
    return all;
}

// Any grid other than gdPPAP shares the first slot.
GridCharts& chartsOf(int grid) { return charts()[grid == gdPPAP ? 1 : 0]; }

// picCharting: only its size matters to the tests of the fill; pictures get boxes of their own.
vq::PictureBox& testBox()
{
    static vq::PictureBox box;
    return box;
}

bool booleanTrue(const vq::Variant& v) { return v.IsBoolean() && v.ToBool(); }

// The options of a cell chart (and of a single chart drawn for a copy).
void chartSetUp(clsChart& chart, const ChartRequest& r, long pointSize, bool rough)
{
    CHChartTypeSet(chart, r.kind, r.featureID, r.axisID);
    chart.setFeatID(r.featureID);
    chart.setAxisID(r.axisID);
    chart.setSpecFeatID(r.specFeatureID);
    chart.setSpecAxisID(r.specAxisID);
    chart.setChartInfoSH(5, false);
    chart.setDataPointHighlight(true);
    chart.setDataPointSize(pointSize);
    chart.setLineWidth(1);
    chart.setSubGroupSize(gProgramState().SubGroupSize);
    chart.setRoughDraw(rough);
}

// A trial on the shared test box; only the answer of ChartDraw is used. The box must have the size
// of a cell chart, which VQ_FGADChartInitialize gives it.
bool chartPossible(const ChartRequest& r, long pointSize)
{
    clsChart chart;
    chartSetUp(chart, r, pointSize, true);
    chart.setPictureBox(&testBox());
    return chart.ChartDraw(true);
}

// The caller sets the size of the box first; this only makes it white and draws.
bool chartDraw(vq::PictureBox& box, const ChartRequest& r, long pointSize, bool rough)
{
    box.setBackColor(0xFFFFFF);
    clsChart chart;
    chartSetUp(chart, r, pointSize, rough);
    chart.setPictureBox(&box);
    return chart.ChartDraw(false);
}

// Replaces text and picture of a cell. It moves the grid's current cell, because the picture is
// set on that cell.
void clearCell(vq::FlexGrid& g, long row, long col, const QString& text)
{
    g.setTextMatrix(static_cast<int>(row), static_cast<int>(col), text);
    g.setRow(static_cast<int>(row));
    g.setCol(static_cast<int>(col));
    g.setCellPicture(QImage());
}

// For a hidden row only the record changes, so the row stays hidden and the right height is known
// when it comes back.
void setHeight(vq::FlexGrid& g, GridRow& record, long row, long height, bool hidden)
{
    record.lngHeight = height;
    if (!hidden)
        g.setRowHeight(static_cast<int>(row), static_cast<int>(height));
}

// Also takes the negative index that a missing column gives, so callers can pass on the result of
// Column() without a test.
bool columnVisible(const GridInfo& info, long col)
{
    if (col < 0 || col >= static_cast<long>(info.tpColumns.size()))
        return false;
    const GridColumn& c = info.tpColumns[static_cast<std::size_t>(col)];
    return !c.bolHidden && c.lngWidth > 0;
}

} // namespace

GridChartBox GridChartBoxTwips(long chartSize)
{
    // Width and height keep the ratio 4 to 3: size 0 gives 1440 by 1080, size 50 gives 2880 by
    // 2160.
    return {std::lround(1440 + 28.8 * chartSize), std::lround(1080 + 21.6 * chartSize)};
}

long GridChartKind(long columnID)
{
    const long kind = MCCHConvertEN(columnID);
    return kind < 0 ? 0 : kind;
}

const GridChartState& GridChartStateGet(int grid) { return chartsOf(grid).state; }

vq::PictureBox& GridChartSaveBox()
{
    static vq::PictureBox box;
    return box;
}

bool VQ_FGADChartInitialize(int grid, vq::FlexGrid& g)
{
    return vq::TrapOk(label("VQ_FGADChartInitialize"), [&] {
        GridCharts& c = chartsOf(grid);
        c.state = GridChartState{};
        // Emptying the list makes earlier keys invalid, so the chart cells have to be written
        // again afterwards, as VQ_FGADChartSelection does.
        c.requests.clear();
        c.pictures.clear();
        c.state.maxCharts = INIValueGet(210).ToLong();
        c.state.pointSize = INIValueGet(226).ToLong();
        c.state.box = GridChartBoxTwips(INIValueGet(211).ToLong());
        testBox().setSizeTwips(static_cast<double>(c.state.box.width), static_cast<double>(c.state.box.height));
        const GridInfo& info = gGridInfo[grid];
        for (long id = gcChart1; id <= gcChartLast; ++id)
            if (columnVisible(info, info.Column(id)))
                ++c.state.visibleColumns;
        g.setPictureSource([grid](std::int64_t key) { return GridChartPicture(grid, key); });
    });
}

// Works in two modes. With a chartColumn of 1 or more it draws that one chart into
// GridChartSaveBox and leaves the cells alone; otherwise it fills the row's chart cells and sets
// the row height.
bool VQ_FGADWriteAxisChart(int grid, vq::FlexGrid& g, const QString& featureID, const QString& axisID, long row,
                           bool rewrite, bool clear, long chartColumn, const QString& specFeatureID,
                           const QString& specAxisID)
{
    return vq::TrapOk(label("VQ_FGADWriteAxisChart"), [&] {
        GridCharts& c = chartsOf(grid);
        GridInfo& info = gGridInfo[grid];
        GridRow& record = info.tpRows[static_cast<std::size_t>(row)];
        std::shared_ptr<clsAxis> axis;
        if (!axisID.isEmpty() && gDataMatrix)
            if (const auto feature = gDataMatrix->Feature(featureID))
                axis = feature->Axis(axisID);
        const bool hidden = axis && booleanTrue(axis->AxisInfo(7));
        const bool cellMode = chartColumn < 1;
        if (cellMode) {
            // In the PPAP grid a visible chart column is enough; in the All Data grid the axis
            // must also have its chart flag, AxisInfo 16, set.
            const bool charted = axis && (grid == gdPPAP ? c.state.visibleColumns > 0 : booleanTrue(axis->AxisInfo(16)));
            if (!charted || c.state.visibleColumns == 0) {
                // Without `clear` an axis that is not charted keeps its cells and height; with it,
                // old pictures and names are removed and the row shrinks to text height.
                if (!clear)
                    return;
                for (long id = gcChart1; id <= gcChartLast; ++id) {
                    const long col = info.Column(id);
                    if (col >= info.lngFixedCols && col < g.Cols())
                        clearCell(g, row, col, QString());
                }
                setHeight(g, record, row, textHeight(grid), hidden);
                return;
            }
        }
        const ChartRequest base{0, featureID, axisID, specFeatureID, specAxisID};
        const long firstID = cellMode ? gcChart1 : chartColumn;
        const long lastID = cellMode ? gcChartLast : chartColumn;
        bool tested = false, testOK = false, individualsNamed = false, anyColumn = false;
        for (long id = firstID; id <= lastID; ++id) {
            const long col = info.Column(id);
            if (!columnVisible(info, col))
                continue;
            ChartRequest request = base;
            request.kind = GridChartKind(id);
            if (!cellMode) {
                vq::PictureBox& save = GridChartSaveBox();
                save.setSizeTwips(static_cast<double>(c.state.box.width), static_cast<double>(c.state.box.height));
                chartDraw(save, request, c.state.pointSize, false);
                continue;
            }
            // The first visible column tells whether the axis can be charted at all.
            const bool possible = chartPossible(request, c.state.pointSize);
            if (!anyColumn) {
                anyColumn = true;
                tested = true;
                testOK = possible;
                record.lngHeight = testOK ? c.state.box.height : textHeight(grid);
            }
            if (!rewrite) {
                g.setColWidth(static_cast<int>(col), static_cast<int>(c.state.box.width));
                info.tpColumns[static_cast<std::size_t>(col)].lngWidth = c.state.box.width;
            }
            // A limit of 0 means no pictures. A rewrite neither counts nor is stopped by the
            // limit, as it renews a row already there. With a limit of 100 and 98 drawn, a new row
            // with three charts gets two pictures and one name.
            const bool withinLimit = c.state.maxCharts > 0 && (c.state.drawn < c.state.maxCharts || rewrite);
            if (withinLimit && possible) {
                if (!rewrite)
                    ++c.state.drawn;
                setHeight(g, record, row, c.state.box.height, hidden);
                // The key is the list's size before the append, which is the index the request is
                // about to get.
                const std::int64_t key = static_cast<std::int64_t>(c.requests.size());
                c.requests.push_back(request);
                g.setTextMatrix(static_cast<int>(row), static_cast<int>(col), QString());
                g.setRow(static_cast<int>(row));
                g.setCol(static_cast<int>(col));
                g.setCellPictureDeferred(key);
                // A row's columns are handled one after another, so comparing with the last entry
                // is enough to list the row once.
                if (c.state.chartRows.empty() || c.state.chartRows.back() != row)
                    c.state.chartRows.push_back(row);
                continue;
            }
            // A name instead of a picture: over the limit, or a chart this axis cannot draw.
            clearCell(g, row, col, possible ? CHChartNameGet(request.kind, true) : QString());
            if (id == gcChart1)
                individualsNamed = true;
        }
        // Stands after the loop because it overrides the chart height set there: the row goes back
        // to text height when no chart column is visible, the first visible chart failed its trial
        // or the gcChart1 cell got no picture.
        if (cellMode && (!anyColumn || (tested && !testOK) || individualsNamed))
            setHeight(g, record, row, textHeight(grid), hidden);
    });
}

bool VQ_FGADChartClearMem(int grid, vq::FlexGrid& g)
{
    return vq::Trap(label("VQ_FGADChartClearMem"), false, [&] {
        GridCharts& c = chartsOf(grid);
        if (c.state.chartRows.empty())
            return false;
        const GridInfo& info = gGridInfo[grid];
        long count = 0;
        // Goes from the last chart row upwards. The number of pictures is tested between rows
        // only, so a row once begun is finished even if that exceeds the batch.
        for (auto it = c.state.chartRows.rbegin(); it != c.state.chartRows.rend() && count <= kClearMemBatch; ++it) {
            const long row = *it;
            if (row >= g.Rows())
                continue;
            for (long id = gcChart1; id <= gcChartLast; ++id) {
                const long col = info.Column(id);
                if (col < info.lngFixedCols || col >= g.Cols())
                    continue;
                if (g.CellHasPicture(static_cast<int>(row), static_cast<int>(col))) {
                    ++count;
                    clearCell(g, row, col, CHChartNameGet(GridChartKind(id), true));
                } else {
                    // A cell without a picture keeps its text, which may be a chart name already.
                    g.setRow(static_cast<int>(row));
                    g.setCol(static_cast<int>(col));
                    g.setCellPicture(QImage());
                }
            }
        }
        c.state.chartRows.clear();
        c.pictures.clear();
        return true;
    });
}

bool VQ_FGADChartSelection(int grid, vq::FlexGrid& g)
{
    // Noted outside the trap, so cursor and redraw state are also restored after an error in the
    // loop.
    const bool redraw = g.Redraw();
    const int row = g.Row(), col = g.Col();
    g.setRedraw(false);
    const bool ok = vq::TrapOk(label("VQ_FGADChartSelection"), [&] {
        VQ_FGADChartInitialize(grid, g);
        const GridInfo& info = gGridInfo[grid];
        const bool spec = grid == gdPPAP && !gSpecState().SpecName.isEmpty();
        for (long r = info.lngFixedRows; r < static_cast<long>(info.tpRows.size()); ++r) {
            const GridRow& record = info.tpRows[static_cast<std::size_t>(r)];
            if (record.enRowType != rkAxis)
                continue;
            // The chart test reads the flag from the axis, so the worst-case axis first gets the
            // current one from its feature.
            if (grid == gdAllData && record.strAxisID == kProfileWorstCaseAxisID && gDataMatrix)
                if (const auto feature = gDataMatrix->Feature(record.strFeatureID))
                    if (feature->AxisExists(kProfileWorstCaseAxisID))
                        feature->Axis(kProfileWorstCaseAxisID)->setAxisInfo(16, feature->FeatureInfo(22));
            // Runs as a new fill, not a rewrite: pictures count towards the limit again, column
            // widths are set, and rows no longer charted are cleared.
            VQ_FGADWriteAxisChart(grid, g, record.strFeatureID, record.strAxisID, r, false, true, 0,
                                  spec ? record.strSpecFeatureID : QString(), spec ? record.strSpecAxisID : QString());
        }
    });
    if (row < g.Rows() && col < g.Cols()) {
        g.setRow(row);
        g.setCol(col);
    }
    g.setRedraw(redraw);
    return ok;
}

// Called by the grid for a deferred cell picture. An unknown key or a failed draw gives an empty
// image; a failure is not cached, so the draw is tried again at the next request.
QImage GridChartPicture(int grid, std::int64_t key)
{
    return vq::Trap(label("GridChartPicture"), QImage(), [&] {
        GridCharts& c = chartsOf(grid);
        if (key < 0 || key >= static_cast<std::int64_t>(c.requests.size()))
            return QImage();
        if (const QImage* kept = c.pictures.object(key))
            return *kept;
        vq::PictureBox box;
        box.setSizeTwips(static_cast<double>(c.state.box.width), static_cast<double>(c.state.box.height));
        if (!chartDraw(box, c.requests[static_cast<std::size_t>(key)], c.state.pointSize, true))
            return QImage();
        auto* picture = new QImage(box.Image());
        // The copy is taken before the insert because QCache owns the picture from then on and may
        // delete it at once if it is too large.
        const QImage result = *picture;
        // The cost is in kilobytes, at least 1: a picture of 480000 bytes costs 468, so about 560
        // of them fit.
        c.pictures.insert(key, picture, std::max<int>(1, static_cast<int>(picture->sizeInBytes() / 1024)));
        return result;
    });
}
