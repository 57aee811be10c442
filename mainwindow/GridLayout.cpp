/*
 * Prepares a grid for its data: it builds the layout record from the settings, counts the rows the
 * data will take, sizes and formats the grid, then has it filled. The order matters, because the
 * count starts below the fixed rows and the grid takes its size from the finished record. Separate
 * flags mark grids that are out of date, and a refresh rebuilds just those.
 */
#include "GridLayout.h"

#include "DataMatrixGlobals.h"
#include "FlexGrid.h"
#include "GridColumns.h"
#include "GridPPAPFill.h"
#include "GridRowSelection.h"
#include "RuntimeError.h"
#include "basSettings.h"
#include "clsDataMatrix.h"

#include <cmath>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

GridInfo& infoOf(int grid) { return gGridInfo[static_cast<std::size_t>(grid)]; }

long sampleCount() { return gDataMatrix ? gDataMatrix->SampleCount(false) : 0; }

} // namespace

// The first fixed row is always there and has no entry in the list. With only the first and fourth
// switches on, the list is 1, -1 and the result is 3.
long VQ_FGADFixedRowInfoInitialize(int grid)
{
    return vq::Trap(label("VQ_FGADFixedRowInfoInitialize"), 0L, [&] {
        GridInfo& info = infoOf(grid);
        info.intFixedRowKinds.clear();
        const bool grr = INIValueGet(265).ToBool();
        const int kinds[] = {1, grr ? 28 : 2, grr ? 15 : 3, -1, -3, -4};
        for (long e = 0; e < 6; ++e)
            if (INIValueGet(60, e).ToDouble() == 1)
                info.intFixedRowKinds.push_back(kinds[e]);
        return 1 + static_cast<long>(info.intFixedRowKinds.size());
    });
}

// A setting has the form show flag, alignment, title: "0,4,Mean" gives a hidden statistic with
// alignment 4. Returns how many of the seven are not hidden.
long VQ_FGLineStatsInitialize(int grid)
{
    return vq::Trap(label("VQ_FGLineStatsInitialize"), 0L, [&] {
        if (grid != gdAllData)
            return 0L;
        GridInfo& info = infoOf(grid);
        info.tpLineStats.resize(7);
        long shown = 0;
        for (long i = 0; i < 7; ++i) {
            LineStatColumn& stat = info.tpLineStats[static_cast<std::size_t>(i)];
            QString text = INIValueGet(61, i).ToString();
            const QStringList fields = (text.isEmpty() ? QStringLiteral(" ") : text).split(QLatin1Char(','));
            if (fields.size() == 3) {
                stat.lngLineStatID = i;
                stat.intAlignment = static_cast<int>(std::trunc(vq::LeadingNumber(fields[1])));
                stat.strTitle = fields[2].trimmed();
                stat.bolHidden = vq::LeadingNumber(fields[0]) == 0;
            }
            if (!stat.bolHidden)
                ++shown;
        }
        return shown;
    });
}

// Fixed rows come first, since the counting fill starts at that row and hands back a total that
// includes them.
bool VQ_FGInfoInitialize(int grid)
{
    return vq::TrapOk(label("VQ_FGInfoInitialize"), [&] {
        GridInfo& info = infoOf(grid);
        info.lngFixedCols = 1;
        info.lngFixedRows = grid == gdAllData || grid == gdPPAP ? VQ_FGADFixedRowInfoInitialize(grid) : 0;
        VQ_FGColsInitialize(grid);
        if (grid == gdAllData) {
            // Starts from fresh entries, because the call below only resizes the list and would
            // keep old values where a setting lacks three fields.
            info.tpLineStats.assign(7, LineStatColumn{});
            VQ_FGLineStatsInitialize(grid);
        }
        info.lngCols = static_cast<long>(info.tpColumns.size());
        // Keeps at least one column that is not fixed.
        if (info.lngCols == info.lngFixedCols)
            ++info.lngCols;
        long rows = info.lngFixedRows;
        if (grid == gdAllData)
            VQ_FGADDataFill(nullptr, rows);
        else if (grid == gdPPAP)
            VQ_FGPPAPDataFill(nullptr, rows);
        // Likewise for rows: 3 fixed rows and no data give 4 rows, the last one blank with row
        // kind 0.
        info.lngRows = rows == info.lngFixedRows ? rows + 1 : rows;
        info.tpColumns.resize(static_cast<std::size_t>(info.lngCols));
        info.tpRows.assign(static_cast<std::size_t>(info.lngRows), GridRow{});
    });
}

bool VQ_FGColFormat(int grid, vq::FlexGrid& g)
{
    return vq::TrapOk(label("VQ_FGColFormat"), [&] {
        const GridInfo& info = infoOf(grid);
        for (int i = 0; i < static_cast<int>(info.tpColumns.size()) && i < g.Cols(); ++i) {
            const GridColumn& c = info.tpColumns[static_cast<std::size_t>(i)];
            // Hiding sets only the grid's width to 0; the record keeps the real one.
            g.setColWidth(i, c.bolHidden ? 0 : static_cast<int>(c.lngWidth));
            g.setFixedAlignment(i, c.intAlignment);
            g.setColAlignment(i, c.intAlignment);
        }
    });
}

bool VQ_FGColTitles(int grid, vq::FlexGrid& g)
{
    return vq::TrapOk(label("VQ_FGColTitles"), [&] {
        const GridInfo& info = infoOf(grid);
        for (int j = 0; j < static_cast<int>(info.tpColumns.size()) && j < g.Cols(); ++j) {
            const GridColumn& c = info.tpColumns[static_cast<std::size_t>(j)];
            for (int i = 0; i < info.lngFixedRows && i < static_cast<int>(c.strFixedText.size()); ++i) {
                g.setTextMatrix(i, j, c.strFixedText[static_cast<std::size_t>(i)]);
                // Sample headings are centred cell by cell, overriding the column's alignment for
                // the fixed rows alone. This moves the grid's current cell.
                if (c.lngColumnID == gcSamples) {
                    g.setRow(i);
                    g.setCol(j);
                    g.setCellAlignment(vq::flexAlignCenterCenter);
                }
            }
        }
    });
}

bool VQ_FGADWriteLineNumbers(int grid, vq::FlexGrid& g)
{
    return vq::TrapOk(label("VQ_FGADWriteLineNumbers"), [&] {
        const GridInfo& info = infoOf(grid);
        const long col = info.Column(gcLine);
        if (col < 0)
            return;
        // Numbering starts below the fixed rows: with 3 of them, grid row 3 shows 1.
        for (long r = info.lngFixedRows; r < info.lngRows; ++r)
            g.setTextMatrix(static_cast<int>(r), static_cast<int>(col), QString::number(r - info.lngFixedRows + 1));
    });
}

bool VQ_FGGridInitialize(int grid, vq::FlexGrid& g, bool keepRedrawOff)
{
    const bool ok = vq::TrapOk(label("VQ_FGGridInitialize"), [&] {
        const GridInfo& info = infoOf(grid);
        g.setRedraw(false);
        // Fixed counts drop to 0 before the sizes shrink and are set again only after the grid has
        // grown, so they never exceed the rows and columns present. Passing through 0 also
        // discards the old cells.
        g.setFixedRows(0);
        g.setFixedCols(0);
        g.setCols(0);
        g.setRows(0);
        g.setRows(static_cast<int>(info.lngRows));
        g.setCols(static_cast<int>(info.lngCols));
        g.setFixedCols(static_cast<int>(info.lngFixedCols));
        g.setFixedRows(static_cast<int>(info.lngFixedRows));
        // The merge flags set on title rows and numbering columns take effect only in a merging
        // mode.
        g.setMergeCells(vq::flexMergeFree);
        VQ_FGColFormat(grid, g);
        VQ_FGColTitles(grid, g);
        VQ_FGADWriteLineNumbers(grid, g);
    });
    // Stands outside the trapped part so that redraw comes back after an error too.
    if (!keepRedrawOff)
        g.setRedraw(true);
    return ok;
}

// Redraw is off from the sizing on, and the fill, finding it off, leaves it so. Without samples
// the grid keeps its counted size but is not filled.
bool VQ_FGADGridLoad(vq::FlexGrid& g, const GridFillProgress* progress)
{
    return vq::TrapOk(label("VQ_FGADDataLoadSD"), [&] {
        gGridInfo[gdAllData] = GridInfo{};
        VQ_FGInfoInitialize(gdAllData);
        VQ_FGGridInitialize(gdAllData, g, true);
        gGridInfo[gdAllData].lngLineStatTitleCol = 0;
        long rows = 0;
        // A cancelled fill ends here as an error too, so the row selections below are skipped.
        if (sampleCount() > 0 && !VQ_FGADDataFill(&g, rows, progress))
            vq::Raise(vq::errInvalidCall, QStringLiteral("The All Data fill did not finish."));
        VQ_FGADRowSelectionSet(g, rsVisibility);
        VQ_FGADRowSelectionSet(g, rsMarks);
    });
}

// During a specification load or with a refresh pending the load counts as 0 pairs; otherwise 30
// samples and 20 features make 600.
bool GridLoadNeedsProgress(long samples, long features, bool specLoading, bool allDataRefreshPending)
{
    const long pairs = specLoading || allDataRefreshPending ? 0 : samples * features;
    return pairs >= kGridLoadProgressPairs;
}

GridRefreshFlags& gGridRefresh()
{
    static GridRefreshFlags flags;
    return flags;
}

// Works from a copy of the flags and clears each one before its rebuild. A grid marked out of date
// again by its own rebuild therefore stays marked for the next call instead of losing the request.
void VQ_TabGridRefresh(const std::function<void(int grid)>& rebuild)
{
    GridRefreshFlags& flags = gGridRefresh();
    const GridRefreshFlags pending = flags;
    if (pending.allData) {
        flags.allData = false;
        rebuild(gdAllData);
    }
    if (pending.ppap) {
        flags.ppap = false;
        rebuild(gdPPAP);
    }
}
