/*
 * Rebuilds the two data grids from the matrices and answers questions about single cells from the
 * layout records in gGridInfo. VQ_FGDataLoad clears if asked, then builds directly under a wait
 * cursor or from inside the frmDataLoad dialog; both ways go through buildGrids, which saves and
 * restores the cursor around each fill. The SpecLoading flag decides which matrix is cleared and
 * whether the All Data grid is touched, so it must be set before the call. The canvas and the
 * existence flags are refreshed after the build, whether or not it succeeded.
 */
#include "GridLoad.h"

#include "DataMatrixGlobals.h"
#include "FlexGridView.h"
#include "GridColumns.h"
#include "GridLayout.h"
#include "GridPPAPFill.h"
#include "MainStatusPanel.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "clsDataMatrix.h"
#include "frmDataLoad.h"
#include "frmVelquor.h"
#include "frmVelquorCanvas.h"

#include <QApplication>

#include <memory>

namespace {

// The scroll offsets top and left count from the first movable row and column, while col and row
// are absolute grid positions.
struct CursorMemory {
    int col = 0, row = 0, top = 0, left = 0;
    bool kept = false;
};

CursorMemory remember(const vq::FlexGrid& g, bool keepCell)
{
    CursorMemory m;
    m.kept = keepCell;
    // A top row of 12 under 3 fixed rows is stored as 9; if the rebuilt grid has 5 fixed rows,
    // restore scrolls to 14, the same distance into the data.
    if (keepCell)
        m = {g.Col(), g.Row(), g.TopRow() - g.FixedRows(), g.LeftCol() - g.FixedCols(), true};
    return m;
}

void restore(vq::FlexGrid& g, const CursorMemory& m)
{
    if (g.Rows() == 0 || g.Cols() == 0)
        return;
    if (m.kept) {
        // The new grid may be smaller than the old one: row 40 remembered for a grid that now has
        // 26 rows selects row 25. The cell is set before the scroll position, so the remembered
        // scroll has the last word.
        g.setRow(std::clamp(m.row, g.FixedRows(), g.Rows() - 1));
        g.setCol(std::clamp(m.col, g.FixedCols(), g.Cols() - 1));
        g.setTopRow(g.FixedRows() + m.top);
        g.setLeftCol(g.FixedCols() + m.left);
    } else {
        g.setCol(g.FixedCols());
        g.setRow(g.FixedRows());
        g.setTopRow(g.FixedRows());
        g.setLeftCol(g.FixedCols());
    }
}

// Builds both grids (only the PPAP grid while a specification loads); false when the user
// cancelled a fill.
bool buildGrids(frmVelquor& window, bool keepCell, const GridFillProgress* progress)
{
    if (!gSpecState().SpecLoading) {
        vq::FlexGrid& g = window.Grid(gdAllData)->Grid();
        const CursorMemory cursor = remember(g, keepCell);
        // A cancelled fill returns before the PPAP grid is touched; the caller then has to bring
        // both grids back to one state.
        if (!VQ_FGADGridLoad(g, progress))
            return false;
        restore(g, cursor);
    }
    vq::FlexGrid& g = window.Grid(gdPPAP)->Grid();
    // While a specification loads, the PPAP grid keeps its cell even if the caller passed keepCell
    // as false.
    const CursorMemory cursor = remember(g, keepCell || gSpecState().SpecLoading);
    if (!VQ_FGPPAPGridLoad(g, progress))
        return false;
    restore(g, cursor);
    return true;
}

} // namespace

bool VQ_FGDataLoad(frmVelquor& window, bool clear, bool keepCell)
{
    bool loaded = false;
    vq::TrapOk(QStringLiteral("frmVelquor: VQ_FGDataLoad"), [&] {
        // This return leaves only the lambda: loaded stays false, but the redraw check and the
        // canvas refresh below still run.
        if (clear && !(gSpecState().SpecLoading ? DISXClear(true) : DIMXClear(true)))
            return;
        const long samples = gDataMatrix ? gDataMatrix->SampleCount(false) : 0;
        const long features = gDataMatrix ? gDataMatrix->FeatureCount() : 0;
        if (!GridLoadNeedsProgress(samples, features, gSpecState().SpecLoading, false)) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // Without a progress object there is no step callback to report a cancel, so the
            // result is not examined.
            buildGrids(window, keepCell, nullptr);
            QApplication::restoreOverrideCursor();
            loaded = true;
            return;
        }
        frmDataLoad dialog(&window);
        dialog.setKeepCellPos(keepCell);
        // Stays false until buildGrids succeeds, so a dialog that closes without completing the
        // load is handled like a cancel.
        bool finished = false;
        dialog.setLoad([&](frmDataLoad& d) {
            GridFillProgress progress;
            progress.start = [&d](long maximum) { d.setSBMax(maximum); };
            // The return value carries the Cancel button's state back into the running fill.
            progress.step = [&d](long value, const QString& message) {
                d.setSBValue(value);
                d.setMsg(message);
                return d.CancelRequested();
            };
            finished = buildGrids(window, d.KeepCellPos(), &progress);
            return finished;
        });
        dialog.ShowModal();
        if (!finished) {
            // A cancelled load leaves an empty matrix and empty grids.
            DIMXClear(false);
            buildGrids(window, false, nullptr);
            return;
        }
        loaded = true;
    });
    // A fill that ended early can leave painting switched off, so this stands outside the trapped
    // block and is reached after a cancel too.
    for (int g = 0; g < 2; ++g)
        if (!window.Grid(g)->Grid().Redraw())
            window.Grid(g)->Grid().setRedraw(true);
    // The report pages show what the grids now show.
    window.Canvas().VQ_CTDataFillVR(false);
    DIDTMUpdateExists();
    // Every reload, also one a dialog asks for, leaves the titles and counts of the new data.
    if (loaded) {
        window.VQ_FormTitleSet();
        window.VQ_TabTitleSet();
        window.StatusPanel().VQ_SBUpdate(false);
    }
    return loaded;
}

GridCell VQ_FGCurrentCell(const frmVelquor& window, int grid)
{
    if (grid != gdAllData && grid != gdPPAP)
        return GridCell{};
    const vq::FlexGrid& g = window.Grid(grid)->Grid();
    return VQ_FGCellAt(window, grid, g.Row(), g.Col());
}

GridCell VQ_FGCellAt(const frmVelquor& window, int grid, int row, int col)
{
    GridCell cell;
    if (grid != gdAllData && grid != gdPPAP)
        return cell;
    const vq::FlexGrid& g = window.Grid(grid)->Grid();
    const GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
    // The layout records and the grid are checked separately because their sizes can differ. Fixed
    // rows are refused, but fixed columns are accepted, since col only has to be 0 or more. A
    // refused position yields a default GridCell.
    if (row < info.lngFixedRows || row >= static_cast<int>(info.tpRows.size()) || col < 0 ||
        col >= static_cast<int>(info.tpColumns.size()) || row >= g.Rows() || col >= g.Cols())
        return cell;
    const GridColumn& column = info.tpColumns[static_cast<std::size_t>(col)];
    const GridRow& record = info.tpRows[static_cast<std::size_t>(row)];
    cell.columnID = column.lngColumnID;
    // Compares positions in the current column order, not column ids, so the answer follows the
    // layout.
    cell.rightOfFeat = col > info.Column(gcFeat);
    cell.rowKind = record.enRowType;
    cell.featureID = record.strFeatureID;
    cell.axisID = record.strAxisID;
    cell.sampleKey = column.strSampleID;
    cell.gdtFont = g.CellStyleAt(row, col).fontName == QLatin1String("VQGDT");
    return cell;
}

QString VQ_FGLastRowText(const frmVelquor& window, long columnID)
{
    const vq::FlexGrid& g = window.Grid(gdAllData)->Grid();
    const long col = gGridInfo[gdAllData].Column(columnID);
    // A negative col means the layout has no such column; a grid with nothing below its fixed rows
    // has no last data row, and a header text must not be returned in its place.
    if (col < 0 || col >= g.Cols() || g.Rows() <= g.FixedRows())
        return QString();
    return g.TextMatrix(g.Rows() - 1, static_cast<int>(col));
}
