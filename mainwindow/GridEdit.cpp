/*
 * Decides which grid cells can be edited, how the editor is set up for a cell and which cell comes
 * next. VQ_FGEditValidCell picks the rules by grid; these look up the row and column in gGridInfo,
 * find the axis where one is needed and decide by row kind, column id and visibility.
 * VQ_FGADEditNextCell runs the same test cell by cell, so a changed rule also changes the path of
 * the cursor. The mark and chart tests and the cursor placement stand apart from these rules.
 */
#include "GridEdit.h"

#include "DataMatrixGlobals.h"
#include "FlexGrid.h"
#include "GridColumns.h"
#include "MainEnablingTable.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterfacePPAP.h"
#include "basMisc.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

#include <algorithm>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

constexpr long kWorstCaseProfileKind = 5;

long sampleCount() { return gDataMatrix ? gDataMatrix->SampleCount(false) : 0; }

// Existence is tested before each fetch, and a gap at any step gives null. Rows without an axis
// have empty ids and end here too, so callers have to expect null.
std::shared_ptr<clsAxis> axisOf(const clsDataMatrix* matrix, const QString& featureID, const QString& axisID)
{
    if (!matrix || featureID.isEmpty() || axisID.isEmpty() || !matrix->FeatureExists(featureID))
        return nullptr;
    const std::shared_ptr<clsFeature> feature = matrix->Feature(featureID);
    return feature->AxisExists(axisID) ? feature->Axis(axisID) : nullptr;
}

bool isWorstCaseProfile(const std::shared_ptr<clsAxis>& axis)
{
    return axis && static_cast<long>(axis->AxisInfo(14).ToDouble()) == kWorstCaseProfileKind;
}

// The result is false in both cases, so a caller can return it directly. The search for the next
// cell passes showMessage as false, otherwise each such axis it crosses would bring up a message
// box.
bool worstCaseRefused(bool showMessage)
{
    if (showMessage)
        MCMsgBox(QStringLiteral("Worst Case Profile"), QStringLiteral("Can not edit Worst Case profile."), mbInformation);
    return false;
}

// The frame text replaces the tolerances while the GD&T font shows it.
bool gdtFrameShown(const std::shared_ptr<clsAxis>& axis)
{
    // Needs both a frame text and setting 106 at 0. No axis counts as no frame, which leaves the
    // tolerance columns to the other rules.
    return axis && !axis->AxisInfo(15).ToString().isEmpty() && INIValueGet(106).ToDouble() == 0;
}

// Fixed rows and rows past the table give null. The pointer leads into tpRows and is good only
// until that vector changes.
const GridRow* rowAt(const GridInfo& info, long row)
{
    if (row < info.lngFixedRows || row >= static_cast<long>(info.tpRows.size()))
        return nullptr;
    return &info.tpRows[static_cast<std::size_t>(row)];
}

// Gives -1 outside the table, a value that matches no column id.
long columnIDAt(const GridInfo& info, long col)
{
    if (col < 0 || col >= static_cast<long>(info.tpColumns.size()))
        return -1;
    return info.tpColumns[static_cast<std::size_t>(col)].lngColumnID;
}

// Gives 0 when no row follows.
long nextRowKind(const GridInfo& info, long row)
{
    const GridRow* next = rowAt(info, row + 1);
    return next ? next->enRowType : 0;
}

bool isCustom(long id) { return id >= gcCustom1 && id < gcCustom1 + 10; }

// Attribute columns of an axis row: Item, Nominal, the PPAP columns but the count of values,
// and the tolerances unless a control frame stands in for them. PPAP adds Char and Feat.
bool attributeEditable(long id, const std::shared_ptr<clsAxis>& axis, bool ppap)
{
    if (id == gcItem || id == gcNominal || (id >= 64 && id <= gcLastColumn && id != gcTestQty))
        return true;
    if (ppap && (id == gcChar || id == gcFeat))
        return true;
    return (id == gcPlusTol || id == gcMinusTol) && !gdtFrameShown(axis);
}

// While a specification is loaded only what the inspection adds stays editable in the PPAP grid.
bool specModeEditable(long id) { return id == 71 || id == 72 || id == 73 || id == 74 || id == 76; }

// The order matters: a loaded specification narrows the attribute columns first, and the custom
// columns are let in afterwards, so they stay editable with a specification. With one loaded, 64
// is refused, 72 passes, and 41 passes only when customs is set.
bool ppapColumnRules(long id, const std::shared_ptr<clsAxis>& axis, bool specMode, bool customs)
{
    bool ok = attributeEditable(id, axis, true);
    if (ok && specMode)
        ok = specModeEditable(id);
    if (!ok && customs)
        ok = isCustom(id);
    return ok;
}

} // namespace

bool GridIsSampleColumn(const GridInfo& info, long col)
{
    // Sample columns are one unbroken run: with a start of 9 and three samples they are 9, 10 and
    // 11. A start of 0 or less means there are none.
    return col >= info.lngSampleColStart && col < info.lngSampleColStart + sampleCount() && info.lngSampleColStart > 0;
}

bool GridCellShown(const vq::FlexGrid& g, long col, long row)
{
    // The range tests come first because width and height are read by index.
    return col >= 0 && row >= 0 && col < g.Cols() && row < g.Rows() && g.ColWidth(static_cast<int>(col)) > 0 &&
           g.RowHeight(static_cast<int>(row)) > 0;
}

bool VQ_FGADEditValidCell(const vq::FlexGrid& g, long col, long row, bool showMessage)
{
    return vq::Trap(label("VQ_FGADEditValidCell"), false, [&] {
        // Without samples nothing in this grid can be edited, titles included.
        if (sampleCount() == 0)
            return false;
        const GridInfo& info = gGridInfo[gdAllData];
        const GridRow* r = rowAt(info, row);
        const long id = columnIDAt(info, col);
        if (!r || id < 0)
            return false;
        const bool sample = GridIsSampleColumn(info, col);
        switch (r->enRowType) {
        case rkCharTitle:
        case rkFeatureTitle:
        case rkSectionTitle:
        case rkSectionNote:
            // A title can be edited from the title start column to the right; the columns before
            // it belong to the line and its marks.
            return info.lngTitleColStart >= 0 && col >= info.lngTitleColStart && GridCellShown(g, col, row);
        case rkAxis: {
            // A row whose axis is not in the data matrix is refused, whatever the column.
            const std::shared_ptr<clsAxis> axis = axisOf(gDataMatrix.get(), r->strFeatureID, r->strAxisID);
            if (!axis)
                return false;
            if (isWorstCaseProfile(axis))
                return worstCaseRefused(showMessage);
            bool ok = false;
            if (sample) {
                const long next = nextRowKind(info, row);
                ok = next < rkMin || next > rkMeas; // the Min, Max and Meas rows take the values then
            } else {
                ok = attributeEditable(id, axis, false) || isCustom(id);
            }
            return ok && GridCellShown(g, col, row);
        }
        // These rows take values in the sample columns alone; the attributes are edited on the
        // axis row.
        case rkBonus:
        case rkMin:
        case rkMax:
        case rkMeas: return sample && GridCellShown(g, col, row);
        // Of the line statistic rows just the ones with id 0 take input.
        case rkLineStat: return r->lngLineStatID == 0 && sample && GridCellShown(g, col, row);
        default: return false;
        }
    });
}

bool VQ_FGPPAPEditValidCell(const vq::FlexGrid& g, long col, long row, bool showMessage)
{
    return vq::Trap(label("VQ_FGPPAPEditValidCell"), false, [&] {
        const GridInfo& info = gGridInfo[gdPPAP];
        const GridRow* r = rowAt(info, row);
        const long id = columnIDAt(info, col);
        if (!r || id < 0)
            return false;
        const bool specMode = gProgramState().SpecExists;
        // A loaded specification can be edited before there are samples; without one the grid
        // needs data.
        if (!specMode && sampleCount() == 0)
            return false;
        // Two axes are in play: the worst case test looks at the data axis, while the column rules
        // use the specification's axis when one is loaded.
        const std::shared_ptr<clsAxis> dataAxis = axisOf(gDataMatrix.get(), r->strFeatureID, r->strAxisID);
        const std::shared_ptr<clsAxis> axis =
            specMode ? axisOf(gSpecMatrix.get(), r->strSpecFeatureID, r->strSpecAxisID) : dataAxis;
        // Without samples the grid has one empty sample column.
        const bool sample = GridIsSampleColumn(info, col) || (sampleCount() == 0 && col == info.lngSampleColStart);
        const QString text = g.TextMatrix(static_cast<int>(row), static_cast<int>(col));
        switch (r->enRowType) {
        case rkAxis: {
            if (isWorstCaseProfile(dataAxis))
                return worstCaseRefused(showMessage);
            bool ok = false;
            if (sample) {
                const long next = nextRowKind(info, row);
                ok = next < rkMin || next > rkMeas;
            } else {
                ok = ppapColumnRules(id, axis, specMode, true);
            }
            return ok && GridCellShown(g, col, row);
        }
        case rkBonus:
        case rkMin:
        case rkMax:
        case rkMeas:
            if (sample && GridCellShown(g, col, row))
                return true;
            // A cell that shows the row's own label is not a value and stays locked.
            if (text == QLatin1String("Bonus") || text == QLatin1String("Min") || text == QLatin1String("Max") ||
                text == QLatin1String("Meas"))
                return false;
            // Custom columns are switched off here, so they are edited on the axis row and not on
            // its detail rows.
            return !sample && ppapColumnRules(id, axis, specMode, false);
        case rkTotalProfile:
            if (text == QLatin1String("Total Profile"))
                return false;
            return !sample && ppapColumnRules(id, axis, specMode, false);
        default: return false;
        }
    });
}

bool VQ_FGEditValidCell(int grid, const vq::FlexGrid& g, long col, long row, bool showMessage)
{
    return grid == gdPPAP ? VQ_FGPPAPEditValidCell(g, col, row, showMessage)
                          : VQ_FGADEditValidCell(g, col, row, showMessage);
}

GridEditSetup VQ_FGEditSetup(int grid, long col, long row)
{
    GridEditSetup s;
    const GridInfo& info = gGridInfo[grid == gdPPAP ? gdPPAP : gdAllData];
    const GridRow* r = rowAt(info, row);
    const long kind = r ? r->enRowType : 0;
    // Relies on the title and note kinds lying next to each other in the row kind values, from
    // rkCharTitle to rkSectionNote.
    if (kind >= rkCharTitle && kind <= rkSectionNote) {
        s.multiLine = true;
        s.rowBufferSize = 150;
        return s;
    }
    const long id = columnIDAt(info, col);
    bool text = id == gcItem || isCustom(id);
    // Ids 68 to 70 differ between the grids: 69 is formatted as data in PPAP but taken as plain
    // text in All Data.
    if (grid == gdPPAP)
        text = text || (id >= 64 && id <= 67) || (id >= 71 && id <= gcLastColumn);
    else
        text = text || (id >= 64 && id <= gcLastColumn);
    s.formatData = !text;
    return s;
}

// col and row are both the start and the result; they change only when a cell is found. The start
// cell itself is not considered, and the search stops at the end of the grid without wrapping
// round.
bool VQ_FGADEditNextCell(int grid, const vq::FlexGrid& g, long& col, long& row, bool backward)
{
    return vq::Trap(label("VQ_FGADEditNextCell"), false, [&] {
        const GridInfo& info = gGridInfo[grid == gdPPAP ? gdPPAP : gdAllData];
        const long titleStart = info.lngTitleColStart;
        const long lastRow = g.Rows() - 1, lastCol = g.Cols() - 1;
        auto valid = [&](long c, long r) { return VQ_FGEditValidCell(grid, g, c, r, false); };
        auto found = [&](long c, long r) {
            col = c;
            row = r;
            return true;
        };
        if (!backward) {
            for (long r = row; r <= lastRow; ++r) {
                // In a merged row the title spans several columns that all pass the test, but it
                // should be one stop, at titleStart.
                const bool merged = g.MergeRow(static_cast<int>(r)) && titleStart >= 0;
                // The first row goes on after the current column, later rows start at 0.
                for (long c = r == row ? col + 1 : 0; c <= lastCol; ++c) {
                    if (!valid(c, r))
                        continue;
                    // Past the start of a merged title the title itself was already passed.
                    if (merged && c > titleStart)
                        break;
                    return found(c, r);
                }
            }
            return false;
        }
        for (long r = row; r >= g.FixedRows(); --r) {
            const bool merged = g.MergeRow(static_cast<int>(r)) && titleStart >= 0;
            long start = r == row ? col - 1 : lastCol;
            // From inside a merged title the search goes on to the left of it, otherwise it would
            // find the same title again.
            if (r == row && merged && col >= titleStart)
                start = titleStart - 1;
            for (long c = start; c >= 0; --c) {
                if (!valid(c, r))
                    continue;
                // Coming from the right, the search meets the far end of a merged title first.
                // With a title start of 4 and a last column of 20, a hit at 20 is reported as 4.
                return found(merged && c >= titleStart ? titleStart : c, r);
            }
        }
        return false;
    });
}

bool VQ_FGADEditValidMarkCell(int grid, long col, long row, long& rowType)
{
    return vq::Trap(label("VQ_FGADEditValidMarkCell"), false, [&] {
        const GridInfo& info = gGridInfo[grid == gdPPAP ? gdPPAP : gdAllData];
        const GridRow* r = rowAt(info, row);
        // Set before the tests, so the caller gets the row kind even when the cell is refused; 0
        // means no data row.
        rowType = r ? r->enRowType : 0;
        // Takes the kinds from rkCharTitle up to rkAxis as one range, so the order of the row
        // kinds matters here. The worst case profile axis cannot be marked.
        return r && rowType >= rkCharTitle && rowType <= rkAxis && r->strAxisID != kProfileWorstCaseAxisID &&
               col == info.Column(gcMark);
    });
}

// More than a test: on success it also makes the cell the grid's current one, while a refusal
// leaves the current cell where it was.
bool VQ_FGADEditValidChart(int grid, vq::FlexGrid& g, long col, long row)
{
    return vq::Trap(label("VQ_FGADEditValidChart"), false, [&] {
        const GridInfo& info = gGridInfo[grid == gdPPAP ? gdPPAP : gdAllData];
        const GridRow* r = rowAt(info, row);
        const long id = columnIDAt(info, col);
        if (!r || r->enRowType != rkAxis || id < gcChart1 || id > gcChartLast)
            return false;
        if (grid == gdPPAP) {
            QString featureID = r->strSpecFeatureID, axisID = r->strSpecAxisID;
            // The axis is looked up in the data matrix next, so with a specification loaded the
            // row's specification ids have to be exchanged for data ids first.
            if (gProgramState().SpecExists)
                DIPPAPGetDMAxis(featureID, axisID, r->strAxisPlaceID);
            else
                featureID = r->strFeatureID, axisID = r->strAxisID;
            if (!axisOf(gDataMatrix.get(), featureID, axisID))
                return false;
        }
        g.setRow(static_cast<int>(row));
        g.setCol(static_cast<int>(col));
        return true;
    });
}

bool VQ_FGCursorSetPosition(vq::FlexGrid& g, long col, long row, long topOffset, long leftOffset)
{
    const bool redraw = g.Redraw();
    g.setRedraw(false);
    const bool ok = vq::TrapOk(label("VQ_FGCursorSetPosition"), [&] {
        // A grid with nothing but fixed cells has no place for the cursor; it is left as it is and
        // the call still succeeds.
        if (g.Rows() <= g.FixedRows() || g.Cols() <= g.FixedCols())
            return;
        // A row out of range goes to the first row below the fixed ones, not to the nearest edge:
        // with 100 rows and 2 fixed, 150 gives 2.
        auto fitRow = [&](long r) { return r < g.FixedRows() || r >= g.Rows() ? g.FixedRows() : static_cast<int>(r); };
        auto fitCol = [&](long c) { return c < g.FixedCols() || c >= g.Cols() ? g.FixedCols() : static_cast<int>(c); };
        g.setCol(fitCol(col));
        g.setRow(fitRow(row));
        // The offsets count from the first scrolling row and column: 10 with 2 fixed rows puts row
        // 12 at the top.
        g.setTopRow(fitRow(topOffset + g.FixedRows()));
        g.setLeftCol(fitCol(leftOffset + g.FixedCols()));
    });
    // Stands outside the trapped block so that the caller's redraw state comes back after an error
    // too.
    g.setRedraw(redraw);
    return ok;
}
