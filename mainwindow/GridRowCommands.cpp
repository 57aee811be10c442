/*
 * Carries out grid commands on the data behind the cells, and builds a few view texts and jump
 * targets. A command that edits axes finds them through the feature and axis names in the layout
 * record or the clicked cell, changes them, and writes the new values into the cells itself. After
 * that it raises the changed flags in the program state. The layout record gGridInfo must match
 * the grid, as rows and columns are looked up in it.
 */
#include "GridRowCommands.h"

#include "DataMatrixGlobals.h"
#include "FlexGrid.h"
#include "GridColumns.h"
#include "GridEditWriteBack.h"
#include "GridFillInternal.h"
#include "GridInfo.h"
#include "GridLayout.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basDataInterface.h"
#include "basSettings.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsSample.h"

#include <vector>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

// Existence is tested before each fetch, so an unknown name gives null here. The control frame
// command then returns false, while the paste raises an error.
std::shared_ptr<clsAxis> axisOf(const clsDataMatrix* matrix, const QString& featureID, const QString& axisID)
{
    if (!matrix || featureID.isEmpty() || axisID.isEmpty() || !matrix->FeatureExists(featureID))
        return nullptr;
    const std::shared_ptr<clsFeature> feature = matrix->Feature(featureID);
    return feature->AxisExists(axisID) ? feature->Axis(axisID) : nullptr;
}

// A number as the grid shows it; other texts as they are.
QString shown(const vq::Variant& v)
{
    return DIDTValueType(v) == 1 ? DIDTValueFormat(v, true).ToString() : v.ToString();
}

void cellWrite(vq::FlexGrid& g, long row, long col, const QString& text, const QString& font)
{
    if (col < 0)
        return;
    // Font and alignment go to the current cell, so the cell is moved first. The caller has to put
    // it back.
    g.setRow(static_cast<int>(row));
    g.setCol(static_cast<int>(col));
    g.setTextMatrix(static_cast<int>(row), static_cast<int>(col), text);
    if (!font.isEmpty())
        g.setCellFontName(font);
    g.setCellAlignment(vq::flexAlignRightCenter);
}

// The axis row a Min, Max, Meas, bonus or doubled-profile row belongs to.
long axisRowOf(int grid, long row)
{
    const GridInfo& info = gGridInfo[grid];
    const GridRow& start = info.tpRows[static_cast<std::size_t>(row)];
    for (long r = row; r >= info.lngFixedRows; --r) {
        const GridRow& record = info.tpRows[static_cast<std::size_t>(r)];
        // The walk up must not leave the axis: from a Max row 12 with Min at 11 and the axis at 10
        // it returns 10, but without an axis row of the same names it returns the starting row.
        if (record.strFeatureID != start.strFeatureID || record.strAxisID != start.strAxisID)
            break;
        if (record.enRowType == rkAxis)
            return r;
    }
    return row;
}

} // namespace

bool VQ_MNUSampleAddData(long count)
{
    return vq::Trap(label("VQ_MNUSampleAddRM"), false, [&] {
        if (!gDataMatrix || gDataMatrix->FeatureCount() == 0 || count < 1)
            return false;
        // Taken once before the loop, so that samples added together carry the same stamp even
        // when the clock moves on.
        const QString stamp = ManualEntryStamp();
        for (long i = 0; i < count; ++i) {
            auto sample = std::make_shared<clsSample>();
            sample->setFileInfo(1, QStringLiteral("ME"));
            sample->setFileInfo(4, stamp);
            sample->setFileInfo(5, gProgramState().SettingsName[2]);
            if (!gDataMatrix->SampleAdd(sample, DISMIDGetNext(false)))
                return false;
        }
        gProgramState().DataChanged = true;
        DIDTMUpdateExists();
        return true;
    });
}

bool VQ_MNUControlFrameAddRM(vq::FlexGrid& g, int grid, const GridCell& cell, bool remove)
{
    // Kept because the cell writes below move the current cell; it is put back after a refusal or
    // an error as well.
    const int row = g.Row(), col = g.Col();
    const bool redraw = g.Redraw();
    const bool ok = vq::Trap(label("VQ_MNUControlFrameAddRM"), false, [&] {
        const ProgramState& ps = gProgramState();
        if (!VQ_MNUControlFrameAddRMPBL(grid, cell, remove, ps.DataExists, ps.SpecExists,
                                        INIValueGet(106).ToDouble() != 0))
            return false;
        const std::shared_ptr<clsAxis> axis = axisOf(gDataMatrix.get(), cell.featureID, cell.axisID);
        if (!axis)
            return false;
        // Read before the axis changes: the removal parses the old text, and the PPAP completion
        // needs it beside the new one.
        const vq::Variant oldFrame = axis->AxisInfo(15);
        QString frame, nominal, plus, minus, font;
        if (!remove) {
            // The zone is the sum of the two tolerances: 0.1 and 0.1 give 0.2. Without a type name
            // the text opens with a bracket, otherwise with the name and a bar.
            const double zone = axis->AxisInfo(4).ToDouble() + axis->AxisInfo(5).ToDouble();
            const QString type = DIAXGetTypeName(axis->AxisInfo(11).ToLong(), true);
            frame = (type.isEmpty() ? QStringLiteral("[") : type + QStringLiteral("|")) +
                    DIDTValueFormat(vq::Variant(zone), true).ToString() + QStringLiteral("]");
            DIDTValueFormatEuropeanGDT(frame);
            axis->setAxisInfo(15, frame);
            // plus and minus stay empty, so the tolerance cells are blanked, while the axis keeps
            // its tolerances and a removal can show them again.
            nominal = frame;
            font = QStringLiteral("VQGDT");
        } else {
            QString text = oldFrame.ToString().trimmed();
            if (!text.isEmpty()) {
                if (const qsizetype open = text.indexOf(QLatin1Char('[')); open >= 0)
                    text.remove(open, 1);
                if (const qsizetype close = text.indexOf(QLatin1Char(']')); close >= 0)
                    text.remove(close, 1);
                // A bare number in brackets goes back to the nominal, so "[0.5]" gives 0.5. A text
                // with a type part, such as "X|0.2]", is not a number and leaves the nominal as it
                // is.
                if (DIDTValueType(vq::Variant(text)) == 1)
                    axis->setAxisInfo(3, text);
            }
            axis->setAxisInfo(15, QString());
            nominal = shown(axis->AxisInfo(3));
            plus = shown(axis->AxisInfo(4));
            minus = shown(axis->AxisInfo(5));
            font = QStringLiteral("MS Sans Serif");
        }
        const GridInfo& info = gGridInfo[grid];
        g.setRedraw(false);
        cellWrite(g, row, col, nominal, font);
        cellWrite(g, row, info.Column(gcPlusTol), plus, QString());
        cellWrite(g, row, info.Column(gcMinusTol), minus, QString());
        if (grid == gdPPAP) {
            const long axisRow = axisRowOf(grid, row);
            const long first = VQ_FGADEditCompleteAxisLine(grid, axisRow, -1, vq::Variant());
            const long firstSame = VQ_FGADEditCompleteAxisLine(grid, axisRow, 15, oldFrame);
            VQ_FGADEditCompleteAxisClear(g, grid, first);
            VQ_FGADEditCompleteAxisWrite(g, grid, first, {}, 15, axis->AxisInfo(15), oldFrame, firstSame, axisRow);
        }
        gProgramState().DataChanged = true;
        return true;
    });
    if (row < g.Rows() && col < g.Cols()) {
        g.setRow(row);
        g.setCol(col);
    }
    g.setRedraw(redraw);
    return ok;
}

bool VQ_MNUCustomFieldPasteDown(vq::FlexGrid& g, int grid, long col, long row)
{
    return vq::Trap(label("VQ_MNUCustomFieldPasteDown"), false, [&] {
        const GridInfo& info = gGridInfo[grid];
        if (col < 0 || col >= static_cast<long>(info.tpColumns.size()) || row < info.lngFixedRows)
            return false;
        const long id = info.tpColumns[static_cast<std::size_t>(col)].lngColumnID;
        if (id < gcCustom1 || id >= gcCustom1 + 10)
            return false;
        const QString value = g.TextMatrix(static_cast<int>(row), static_cast<int>(col));
        // The PPAP grid shows the specification's axes while one is loaded; its rows name them.
        const bool spec = grid == gdPPAP && gProgramState().SpecExists;
        const clsDataMatrix* matrix = spec ? gSpecMatrix.get() : gDataMatrix.get();
        std::vector<std::pair<long, std::shared_ptr<clsAxis>>> targets;
        for (long r = row + 1; r < static_cast<long>(info.tpRows.size()) && r < g.Rows(); ++r) {
            const GridRow& record = info.tpRows[static_cast<std::size_t>(r)];
            if (record.enRowType != rkAxis || record.strAxisID.isEmpty() || record.strAxisID == kProfileWorstCaseAxisID)
                continue;
            const std::shared_ptr<clsAxis> axis = spec ? axisOf(matrix, record.strSpecFeatureID, record.strSpecAxisID)
                                                       : axisOf(matrix, record.strFeatureID, record.strAxisID);
            if (!axis)
                vq::Raise(vq::errObjectNotSet); // a row without its axis: nothing is changed
            targets.emplace_back(r, axis);
        }
        for (const auto& [r, axis] : targets) {
            // Column ids and axis info indexes lie 23 apart for all ten fields, so both ranges
            // have to keep their order and distance.
            axis->setAxisInfo(id - 23, value);
            g.setTextMatrix(static_cast<int>(r), static_cast<int>(col), value);
        }
        // With no axis below, nothing changed and no flag is raised. Otherwise the other grid is
        // marked for a refresh, as this one already shows the text.
        if (targets.empty())
            return true;
        (grid == gdPPAP ? gGridRefresh().allData : gGridRefresh().ppap) = true;
        (spec ? gProgramState().SpecChanged : gProgramState().DataChanged) = true;
        return true;
    });
}

GridJumpStep VQ_MNUGridJumpStep(int grid, const QString& tag, bool initialise)
{
    const GridInfo& info = gGridInfo[grid == gdPPAP ? gdPPAP : gdAllData];
    if (initialise)
        return {QStringLiteral("FL"), QStringLiteral("Jump to Files"), -1};
    // Gives -1 when the section has no start column or the column lies outside the layout; the
    // button still moves on to its next tag.
    auto shownFrom = [&](long first) {
        return first > 0 && first < static_cast<long>(info.tpColumns.size()) ? first : -1L;
    };
    // The incoming tag is where this press goes; the returned tag and tool tip are for the press
    // after it. The cycle is FL, CH, ST, SI and back to FL.
    if (tag == QLatin1String("FL"))
        return {QStringLiteral("CH"), QStringLiteral("Jump to Charts"), shownFrom(info.lngSampleColStart)};
    if (tag == QLatin1String("CH"))
        return {QStringLiteral("ST"), QStringLiteral("Jump to Stats"), shownFrom(info.lngChartColStart)};
    if (tag == QLatin1String("ST"))
        return {QStringLiteral("SI"), QStringLiteral("Jump to Spec Info"), shownFrom(info.lngColumnStatColStart)};
    return {QStringLiteral("FL"), QStringLiteral("Jump to Files"), info.lngFixedCols};
}

QString VQ_MNUSelectChartColumns(const vq::FlexGrid& g, int grid)
{
    const GridInfo& info = gGridInfo[grid == gdPPAP ? gdPPAP : gdAllData];
    QString list;
    // The list follows the ids, not the order on screen: with 50 and 53 shown and the rest at
    // width 0 it is "50,53,".
    for (long id = gcChart1; id <= gcChartLast; ++id) {
        const long col = info.Column(id);
        if (col >= 0 && col < g.Cols() && g.ColWidth(static_cast<int>(col)) > 0)
            list += QString::number(id) + QStringLiteral(",");
    }
    return list;
}

QString ChartSelectionDocName(long count, const QString& chartName)
{
    QString name = chartName;
    // The test ignores case, so a name ending in "CHART" gets no second word; "Histogram" with
    // count 1 gives "Chart Selection (1 Histogram Chart)".
    if (name.right(5).toUpper() != QLatin1String("CHART"))
        name += QStringLiteral(" Chart");
    return QStringLiteral("Chart Selection (") + QString::number(count) + QStringLiteral(" ") + name +
           (count > 1 ? QStringLiteral("s") : QString()) + QStringLiteral(")");
}

QString GRRSelectionDocName(long reportCount)
{
    return QStringLiteral("GRR Selection (") + QString::number(reportCount) + QStringLiteral(" ") +
           (reportCount == 1 ? QStringLiteral("axis") : QStringLiteral("axes")) + QStringLiteral(")");
}
