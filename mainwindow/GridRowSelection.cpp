/*
 * Brings row visibility and selection marks of the grid into line with the flags kept in the
 * features and axes. A whole pass walks the layout rows from top to bottom and carries state from
 * an axis or title to the rows under it, so it relies on the row order. Hidden rows get height 0,
 * and marks are text and colour in the mark column. A single toggle works the other way: it flips
 * the flag in the matrix first and then paints the row.
 */
#include "GridRowSelection.h"

#include "DataMatrixGlobals.h"
#include "FlexGrid.h"
#include "GridColumns.h"
#include "GridFillInternal.h"
#include "GridInfo.h"
#include "MainEnablingTable.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

constexpr long kMarkBack = GridRGB(240, 255, 224);
constexpr long kMarkFore = GridRGB(175, 80, 224);

// Hidden and mark flags of the title kinds 2 to 5 (FeatureInfo indexes).
long hiddenFlag(long kind)
{
    switch (kind) {
    case rkCharTitle: return 13;
    case rkFeatureTitle: return 4;
    case rkSectionTitle: return 7;
    case rkSectionNote: return 10;
    default: return -1;
    }
}

long markFlag(long kind)
{
    switch (kind) {
    case rkCharTitle: return 17;
    case rkFeatureTitle: return 14;
    case rkSectionTitle: return 15;
    case rkSectionNote: return 16;
    default: return -1;
    }
}

// Min to Meas are tested as a range, so their kinds must stay next to each other; for visibility
// these rows follow the flag of their axis.
bool isAxisKind(long kind) { return kind == rkAxis || (kind >= rkMin && kind <= rkMeas); }

std::shared_ptr<clsFeature> featureOf(const std::shared_ptr<clsDataMatrix>& matrix, const QString& id)
{
    return matrix && !id.isEmpty() ? matrix->Feature(id) : nullptr;
}

std::shared_ptr<clsAxis> axisOf(const std::shared_ptr<clsFeature>& feature, const QString& id)
{
    return feature && !id.isEmpty() && feature->AxisExists(id) ? feature->Axis(id) : nullptr;
}

// A missing feature counts as not flagged, so its title row stays shown and unmarked.
bool featureFlag(const GridRow& r, long index)
{
    const auto f = featureOf(gDataMatrix, r.strFeatureID);
    return f && f->FeatureInfo(index).ToBool();
}

bool axisFlag(const GridRow& r, long index)
{
    const auto a = axisOf(featureOf(gDataMatrix, r.strFeatureID), r.strAxisID);
    return a && a->AxisInfo(index).ToBool();
}

// A start column outside the layout, or one that is not a sample column, counts as hidden too;
// bonus, line statistic and total profile rows then disappear.
bool firstSampleColumnHidden(const GridInfo& info)
{
    const long col = info.lngSampleColStart;
    if (col < info.lngFixedCols || col >= static_cast<long>(info.tpColumns.size()))
        return true;
    const GridColumn& c = info.tpColumns[static_cast<std::size_t>(col)];
    return c.bolHidden || c.lngWidth <= 0 || c.lngColumnID != gcSamples;
}

void applyVisibility(vq::FlexGrid& g, const GridInfo& info)
{
    const bool samplesHidden = firstSampleColumnHidden(info);
    const bool bonusShow = INIValueGet(65).ToDouble() == 1;
    const bool dividersByAxes = INIValueGet(58).ToDouble() == 1;
    bool axisShown = false;          // the current axis is shown
    bool shownSinceDivider = false;  // some axis was shown since the last shown divider
    bool hideToDivider = false;      // a hidden worst-case title hides its block
    const long rows = std::min<long>(static_cast<long>(info.tpRows.size()), g.Rows());
    for (long r = info.lngFixedRows; r < rows; ++r) {
        const GridRow& row = info.tpRows[static_cast<std::size_t>(r)];
        const long kind = row.enRowType;
        if (kind == 0)
            continue;
        bool shown = true;
        if (kind == rkBlank) {
            hideToDivider = false;
            // A divider shows only when an axis was shown since the last shown one. With setting
            // 58 at 1, block A visible, B hidden and C visible, the dividers after A and C show
            // and the one after B does not.
            shown = dividersByAxes && shownSinceDivider;
            if (shown)
                shownSinceDivider = false;
        } else if (hideToDivider) {
            shown = false;
        } else if (kind >= rkCharTitle && kind <= rkSectionNote) {
            shown = !featureFlag(row, hiddenFlag(kind));
        } else if (isAxisKind(kind)) {
            shown = row.strAxisID == kProfileWorstCaseAxisID || !axisFlag(row, 7);
            // Kept for the bonus, statistic and profile rows that follow, which have to come after
            // their axis row.
            axisShown = shown;
            if (shown)
                shownSinceDivider = true;
        } else if (kind == rkBonus) {
            shown = bonusShow && axisShown && !samplesHidden;
        } else if (kind == rkLineStat) {
            const std::size_t id = static_cast<std::size_t>(row.lngLineStatID);
            // A negative id becomes a huge unsigned value and fails the size test, so the
            // statistic is treated as not hidden.
            const bool statHidden = id < info.tpLineStats.size() && info.tpLineStats[id].bolHidden;
            shown = axisShown && !samplesHidden && axisFlag(row, 28) && !statHidden;
        } else if (kind == rkTotalProfile) {
            shown = axisShown && !samplesHidden;
        } else if (kind == rkTotalProfileWCTitle) {
            shown = !featureFlag(row, 13);
            hideToDivider = !shown;
        }
        // The record keeps the full height, so a row at 0 can be shown again by a later pass.
        g.setRowHeight(static_cast<int>(r), shown ? static_cast<int>(row.lngHeight) : 0);
    }
}

void applyMarks(vq::FlexGrid& g, const GridInfo& info)
{
    bool unmarkToDivider = false;
    const long rows = std::min<long>(static_cast<long>(info.tpRows.size()), g.Rows());
    for (long r = info.lngFixedRows; r < rows; ++r) {
        const GridRow& row = info.tpRows[static_cast<std::size_t>(r)];
        const long kind = row.enRowType;
        if (kind == rkBlank)
            unmarkToDivider = false;
        if (kind == 0 || kind == rkBlank || kind == rkBonus || kind == rkLineStat || kind == rkTotalProfile)
            continue;
        bool marked = false;
        if (kind == rkTotalProfileWCTitle) {
            marked = featureFlag(row, 17);
            // A marked worst-case title takes the marks off the rows below it up to the next
            // divider; their own flags are not changed.
            unmarkToDivider = marked;
        } else if (unmarkToDivider) {
            marked = false;
        } else if (kind >= rkCharTitle && kind <= rkSectionNote) {
            marked = featureFlag(row, markFlag(kind));
        } else if (kind == rkAxis && row.strAxisID != kProfileWorstCaseAxisID) {
            marked = axisFlag(row, 9);
        } // min/max rows and the worst-case axis carry no mark of their own
        VQ_FGADWriteMarkSelection(gdAllData, g, r, kind, marked, false);
    }
}

void paintMark(int grid, vq::FlexGrid& g, long row, bool marked)
{
    const GridInfo& info = gGridInfo[grid];
    const long col = info.Column(gcMark);
    if (col < 0 || col >= g.Cols() || row < 0 || row >= g.Rows())
        return;
    const int r = static_cast<int>(row), c = static_cast<int>(col);
    g.setTextMatrix(r, c, marked ? GridMarkText() : QString());
    // In a fixed column only the text is set. Otherwise the steps below move the current cell to
    // the mark cell, since alignment, colours and font apply to it.
    if (col < info.lngFixedCols)
        return;
    g.setRow(r);
    g.setCol(c);
    g.setCellAlignment(vq::flexAlignCenterCenter);
    g.setCellBackColor(marked ? kMarkBack : kGridWhite);
    g.setCellForeColor(marked ? kMarkFore : 0);
    if (marked) {
        g.setCellFontSize(11);
        g.setCellFontBold(true);
    }
}

} // namespace

QString GridMarkText() { return QString(QChar(0x2713)); }

bool VQ_FGADRowSelectionSet(vq::FlexGrid& g, long selectionType)
{
    const bool redraw = g.Redraw();
    const int row = g.Row(), col = g.Col();
    g.setRedraw(false);
    const bool ok = vq::TrapOk(label("VQ_FGADRowSelectionSet"), [&] {
        const GridInfo& info = gGridInfo[gdAllData];
        if (selectionType == rsVisibility)
            applyVisibility(g, info);
        else if (selectionType == rsMarks)
            applyMarks(g, info);
    });
    // Putting the cell and the drawing back must not fail the selection.
    vq::Trap(QString(), false, [&] {
        // The saved cell is used only while it still lies in the grid.
        if (row < g.Rows() && col < g.Cols()) {
            g.setRow(row);
            g.setCol(col);
        }
        g.setRedraw(redraw);
        return true;
    });
    return ok;
}

bool VQ_FGADWriteMarkSelection(int grid, vq::FlexGrid& g, long row, long rowKind, bool marked, bool toggle)
{
    return vq::TrapOk(label("VQ_FGADWriteMarkSelection"), [&] {
        const GridInfo& info = gGridInfo[grid];
        if (row < 0 || row >= static_cast<long>(info.tpRows.size()))
            return;
        const GridRow& record = info.tpRows[static_cast<std::size_t>(row)];
        // With a specification loaded the PPAP rows belong to its axes, so matrix and names switch
        // together; mixing them would look up the wrong axis.
        const bool spec = grid == gdPPAP && !gSpecState().SpecName.isEmpty();
        const auto feature = featureOf(spec ? gSpecMatrix : gDataMatrix, spec ? record.strSpecFeatureID : record.strFeatureID);
        bool withWorstCase = false;
        // Without toggle the given marked value is painted as it is. With it, the stored flag is
        // inverted and replaces that value; kinds that have no flag, and rows whose feature is not
        // found, keep the given one.
        if (toggle && feature) {
            if (rowKind == rkAxis) {
                if (const auto axis = axisOf(feature, spec ? record.strSpecAxisID : record.strAxisID)) {
                    marked = !axis->AxisInfo(9).ToBool();
                    axis->setAxisInfo(9, marked);
                }
            } else if (const long flag = markFlag(rowKind); flag >= 0) {
                marked = !feature->FeatureInfo(flag).ToBool();
                feature->setFeatureInfo(flag, marked);
                // The worst-case title reads the same flag 17 as the characteristic title, so one
                // toggle changes both rows. It is taken to be the row directly below.
                withWorstCase = rowKind == rkCharTitle && feature->AxisExists(kProfileWorstCaseAxisID);
            }
        }
        if (!withWorstCase) {
            paintMark(grid, g, row, marked);
            return;
        }
        const bool redraw = g.Redraw();
        const int current = g.Row();
        // Two rows are painted, so drawing is held until both are done and the current row is
        // back.
        g.setRedraw(false);
        paintMark(grid, g, row, marked);
        paintMark(grid, g, row + 1, marked);
        g.setRow(current);
        g.setRedraw(redraw);
    });
}
