/*
 * Ties the mouse, focus, selection and scroll signals of the two data grids to the popup menu, the
 * chart preview and the status displays. A right click passes through VQ_FGADMNUShow, which builds
 * the menu from the cell's state, to VQ_FGADMNUEvent, which runs the chosen command and then sets
 * the change flags. Cells are translated into features, axes and samples through gGridInfo, whose
 * row and column records are indexed like the grid and checked for range before use.
 * GridEventsInstall wraps the command handler it finds, so that handler must be installed first.
 */
#include "GridEvents.h"

#include "ChartClipboard.h"
#include "DataMatrixGlobals.h"
#include "FlexGridView.h"
#include "GridCharts.h"
#include "GridColumns.h"
#include "GridContextMenu.h"
#include "GridEdit.h"
#include "GridLayout.h"
#include "GridLoad.h"
#include "GridRowSelection.h"
#include "MainCommandServices.h"
#include "MainCommands.h"
#include "MainStatusPanel.h"
#include "PictureBox.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "SpecState.h"
#include "basCharting.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsAxis.h"
#include "clsControl.h"
#include "clsControls.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsUtilix.h"
#include "frmChartPreview.h"
#include "frmVelquor.h"
#include "frmVelquorCanvas.h"

#include <QRegularExpression>

#include <functional>

namespace {

QString label(const char* name) { return QStringLiteral("frmVelquor: ") + QLatin1String(name); }

// Without a data matrix the count is 0, so callers handle "no data" and "no samples" alike.
long samples() { return gDataMatrix ? gDataMatrix->SampleCount(false) : 0; }

bool specLoaded() { return !gSpecState().SpecName.isEmpty(); }

// "Hidden" is meant broadly: it is also true when the start index is out of range, when the column
// there is not a sample column, and when its width is 0.
bool firstSampleColumnHidden(const GridInfo& info)
{
    const long col = info.lngSampleColStart;
    if (col < 0 || col >= static_cast<long>(info.tpColumns.size()))
        return true;
    const GridColumn& c = info.tpColumns[static_cast<std::size_t>(col)];
    return c.lngColumnID != gcSamples || c.bolHidden || c.lngWidth <= 0;
}

// Returns null outside the records. The pointer leads into gGridInfo itself, so it must not be
// kept across a reload that refills the rows.
const GridRow* rowRecord(int grid, long row)
{
    const GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
    return row >= 0 && row < static_cast<long>(info.tpRows.size()) ? &info.tpRows[static_cast<std::size_t>(row)] : nullptr;
}

long columnID(int grid, long col)
{
    const GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
    return col >= 0 && col < static_cast<long>(info.tpColumns.size()) ? info.tpColumns[static_cast<std::size_t>(col)].lngColumnID
                                                                      : -1;
}

// False means either that no handler is installed or that the handler reported failure; in both
// cases VQ_FGADMNUEvent leaves the change flags alone.
bool gridCommand(const QString& name, const QVariantList& args = {})
{
    const auto& command = MWGridServices().Command;
    return command && command(name, args);
}

// Joins three settings into one text so that their state before and after a dialog can be compared
// at once; values 1, 0 and 1 give "1,0,1".
QString chartTitleSwitches()
{
    QStringList parts;
    for (long e = 0; e < 3; ++e)
        parts << INIValueGet(219, e).ToString();
    return parts.join(QLatin1Char(','));
}

} // namespace

// The window is the context object of each connection, so the handlers, which capture it by
// reference, are disconnected when it is destroyed.
void GridEventsConnect(frmVelquor& window)
{
    for (int grid = 0; grid < 2; ++grid) {
        vq::FlexGridView* view = window.Grid(grid);
        QObject::connect(view, &vq::FlexGridView::MouseUp, &window, [&window, grid](int button, int, double x, double y) {
            // Button 2 is the right button; releases of other buttons are ignored here.
            if (button == 2)
                vq::TrapOk(QStringLiteral(" frmVelquor: msfGD_MouseUp"), [&] { VQ_FGADMNUShow(window, grid, x, y); });
        });
        QObject::connect(view, &vq::FlexGridView::DblClick, &window, [&window, grid] {
            vq::TrapOk(QStringLiteral(" frmVelquor: msfGD_DblClick"), [&] { GridDoubleClick(window, grid); });
        });
        QObject::connect(view, &vq::FlexGridView::LostFocus, &window, [&window] {
            vq::TrapOk(QStringLiteral(" frmVelquor: msfGD_LostFocus"), [&] { window.VQ_MNUTBStatus(); });
        });
        QObject::connect(view, &vq::FlexGridView::SelChange, &window, [&window] {
            vq::TrapOk(QStringLiteral(" frmVelquor: msfGD_Click"), [&] {
                window.VQ_MNUTBStatus();
                window.StatusPanel().VQ_SBUpdateSelection(-1);
            });
        });
        QObject::connect(view, &vq::FlexGridView::Scroll, &window, [&window] {
            vq::TrapOk(QStringLiteral("frmVelquor: msfGD_Scroll"), [&] {
                window.StatusPanel().VQ_SBUpdateSelection(window.Grid(gdAllData)->Grid().TopRow());
            });
        });
    }
}

bool VQ_FGADMNUShow(frmVelquor& window, int grid, double x, double y)
{
    return vq::TrapOk(label("VQ_FGADMNUShow"), [&] {
        vq::FlexGridView* view = window.Grid(grid);
        const vq::FlexGrid& g = view->Grid();
        const int row = g.RowAtY(static_cast<int>(y));
        const int col = g.ColAtX(static_cast<int>(x));
        // A click outside the cells or on a fixed heading cell opens no menu.
        if (row < 0 || col < 0 || g.IsFixedCell(row, col))
            return;
        // An open edit is ended before the cell's state is read, so the menu is built from the
        // text already written back.
        if (MWGridServices().EditCheck)
            MWGridServices().EditCheck();
        GridMenuState state;
        state.grid = grid;
        state.cell = VQ_FGCellAt(window, grid, row, col);
        state.sampleCount = samples();
        state.samplesHidden = firstSampleColumnHidden(gGridInfo[static_cast<std::size_t>(grid)]);
        state.anyAxisMarked = VQ_MNUCopyAxisMKPBL();
        // The popup returns the chosen ID, and 0 is handled as no choice. The event method takes
        // the column before the row, the reverse of VQ_FGCellAt above.
        const int id = Utilix().MenuPopup(view, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                          VQ_FGADMNUItems(state));
        VQ_FGADMNUEvent(window, grid, id, col, row);
    });
}

// Runs one menu choice. Most IDs go to the installed command handler, while sample removal, chart
// preview, chart copy and the sample toggle are called directly.
bool VQ_FGADMNUEvent(frmVelquor& window, int grid, int id, long col, long row)
{
    return vq::TrapOk(label("VQ_FGADMNUEvent"), [&] {
        const GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
        // The sample ID is copied before any command runs, because a command may rebuild the
        // column records. It stays empty for a column outside them.
        const QString sampleID = col >= 0 && col < static_cast<long>(info.tpColumns.size())
                                     ? info.tpColumns[static_cast<std::size_t>(col)].strSampleID
                                     : QString();
        if (id == 0)
            return;
        // The commands work on the cell under the mouse; a copy of the selection keeps the selection.
        vq::FlexGrid& g = window.Grid(grid)->Grid();
        if (id != 2 && row >= g.FixedRows() && row < g.Rows() && col >= g.FixedCols() && col < g.Cols()) {
            g.setRow(static_cast<int>(row));
            g.setCol(static_cast<int>(col));
        }
        bool ran = false;
        switch (id) {
        case 2: ran = gridCommand(QStringLiteral("TextAction"), {2}); break;
        case 9: ran = gridCommand(QStringLiteral("FeatureAdd")); break;
        case 10: ran = gridCommand(QStringLiteral("FeatureRemove")); break;
        case 11: ran = gridCommand(QStringLiteral("FileAdd"), {grid}); break;
        // A column without a sample ID counts as a command that did not run, so nothing is marked
        // as changed.
        case 12: ran = !sampleID.isEmpty() && window.Commands().VQ_MNUSampleRemove(sampleID); break;
        case 13: ran = gridCommand(QStringLiteral("FileMerge")); break;
        case 14: ran = gridCommand(QStringLiteral("FeatureNote")); break;
        case 15: case 16: case 17: case 18: case 19: case 20:
            ran = gridCommand(QStringLiteral("CopySpecial"), {id});
            break;
        case 21: ran = gridCommand(QStringLiteral("FileInfo")); break;
        case 22: ran = gridCommand(QStringLiteral("AxisEdit")); break;
        case 35: ran = VQ_FGADChartPreview(window, grid, col, row, false); break;
        case 36: ran = gridCommand(QStringLiteral("FeatureInfo")); break;
        case 40: ran = VQ_FGADCopyAsChart(window, grid, col, row); break;
        // "[None]" tells the method to leave the chart selection alone after the sample columns
        // are toggled.
        case 42: ran = VQ_FGADCMShowHide(window, grid, true, QStringLiteral("[None]")); break;
        case 43: ran = gridCommand(QStringLiteral("PasteDown"), {grid, qlonglong(col), qlonglong(row)}); break;
        default: break;
        }
        // Only a command that ran can have changed the data.
        if (ran && GridMenuCommandChangesData(id)) {
            // The data is marked changed for each such command, the specification only while one
            // is loaded.
            gProgramState().DataChanged = true;
            if (specLoaded())
                gProgramState().SpecChanged = true;
        }
    });
}

// Lists the IDs of the chart columns that are neither hidden nor of zero width, in ascending order
// with a comma after each: IDs 30 and 32 would give "30,32,". VQ_FGADCMShowHide compares this text
// as a whole, so a caller's list must have the same form, including the last comma.
QString GridVisibleChartColumns(int grid)
{
    const GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
    QString list;
    for (long id = gcChart1; id <= gcChartLast; ++id) {
        const long col = info.Column(id);
        if (col >= 0 && col < static_cast<long>(info.tpColumns.size()) &&
            !info.tpColumns[static_cast<std::size_t>(col)].bolHidden && info.tpColumns[static_cast<std::size_t>(col)].lngWidth > 0)
            list += QString::number(id) + QLatin1Char(',');
    }
    return list;
}

// Rebuilds the columns of a grid, on request after switching its sample columns on or off.
// chartCols is an earlier result of GridVisibleChartColumns, or "[None]" to skip the chart
// comparison; it has no effect for the PPAP grid.
bool VQ_FGADCMShowHide(frmVelquor& window, int grid, bool toggleSamples, const QString& chartCols)
{
    return vq::TrapOk(label("VQ_FGADCMShowHide"), [&] {
        GridInfo& info = gGridInfo[static_cast<std::size_t>(grid)];
        // Taken before anything changes: it decides the new toggle flag and, after the rebuild,
        // tells whether the rows need a new visibility pass.
        const bool hiddenBefore = firstSampleColumnHidden(info);
        if (toggleSamples) {
            QString definition = INIValueGet(59, gcSamples).ToString();
            const GridColumnDefinition current = GridColumnDefinitionParse(definition);
            const GridInfo& other = gGridInfo[static_cast<std::size_t>(1 - grid)];
            const long at = info.lngSampleColStart;
            // The other grid's state from its column at the same place, or from the table.
            const bool otherHidden = at >= 0 && at < static_cast<long>(other.tpColumns.size()) &&
                                             other.tpColumns[static_cast<std::size_t>(at)].lngColumnID == gcSamples
                                         ? other.tpColumns[static_cast<std::size_t>(at)].bolHidden
                                         : GridColumnHidden(current.show, 1 - grid);
            // One character of the column definition holds the sample visibility of both grids, so
            // the flag is computed from this grid's state and the other's; otherwise toggling one
            // grid could change the other.
            const char flag = GridSampleToggleFlag(grid, hiddenBefore, otherHidden);
            // An empty definition gets one character first, so that position 0 exists to be
            // overwritten. The rest of a longer definition is kept.
            if (definition.isEmpty())
                definition = QStringLiteral("0");
            definition[0] = QLatin1Char(flag);
            INIValueSet(59, definition, gcSamples);
        }
        if (grid != gdAllData) {
            // The PPAP grid is rebuilt whole from its own fill.
            window.Commands().GridLoad(false, true);
            return;
        }
        vq::FlexGrid& g = window.Grid(grid)->Grid();
        // Chart columns keep the width of their charts through the rebuild.
        std::vector<std::pair<long, long>> chartWidths;
        // Widths are stored by column ID and not by position, since the rebuild may move columns.
        // A chart column 1500 wide at position 12 that returns at position 14 gets its 1500 there.
        for (long id = gcChart1; id <= gcChartLast; ++id) {
            const long col = info.Column(id);
            if (col >= 0 && col < g.Cols() && g.ColWidth(static_cast<int>(col)) > 0)
                chartWidths.emplace_back(id, g.ColWidth(static_cast<int>(col)));
        }
        // The earlier redraw state is kept and put back at the end, so a caller that had already
        // switched redrawing off does not find it on again.
        const bool redraw = g.Redraw();
        g.setRedraw(false);
        VQ_FGColsInitialize(grid);
        VQ_FGColFormat(grid, g);
        for (const auto& [id, width] : chartWidths) {
            const long col = info.Column(id);
            // A column that the rebuild left without width is skipped, as restoring its old width
            // would show it again. The grid and its column record are set together so that they
            // agree.
            if (col >= 0 && col < g.Cols() && g.ColWidth(static_cast<int>(col)) > 0) {
                g.setColWidth(static_cast<int>(col), static_cast<int>(width));
                info.tpColumns[static_cast<std::size_t>(col)].lngWidth = width;
            }
        }
        // The row selection is applied again only if the sample columns really changed between
        // hidden and shown.
        if (firstSampleColumnHidden(info) != hiddenBefore)
            VQ_FGADRowSelectionSet(g, rsVisibility);
        // Charts are selected anew only when the visible chart columns differ from the list the
        // caller passed.
        if (chartCols != QLatin1String("[None]") && GridVisibleChartColumns(grid) != chartCols)
            VQ_FGADChartSelection(grid, g);
        g.setRedraw(redraw);
    });
}

// Shows the chart dialog either for the cell at col and row or, with fromRecord, for the shared
// chart link record; in that case grid, col and row are not used. It returns after the dialog is
// closed.
bool VQ_FGADChartPreview(frmVelquor& window, int grid, long col, long row, bool fromRecord)
{
    return vq::TrapOk(label("VQ_FGADChartPreview"), [&] {
        ChartLinkInfo chart;
        if (fromRecord) {
            chart = gChartLinkInfo();
        } else {
            const GridRow* r = rowRecord(grid, row);
            // A row without a record ends the call before any dialog is created.
            if (!r)
                return;
            chart.ChartType = GridChartKind(columnID(grid, col));
            chart.FeatureID = r->strFeatureID;
            chart.AxisID = r->strAxisID;
            // A PPAP row also passes its specification feature and axis. For the All Data grid the
            // axis is looked up in the data matrix, and one whose AxisInfo(14) is 5 is previewed
            // under kProfileWorstCaseAxisID instead of its own ID.
            if (grid == gdPPAP) {
                chart.SpecFeatureID = r->strSpecFeatureID;
                chart.SpecAxisID = r->strSpecAxisID;
            } else if (gDataMatrix) {
                const auto feature = gDataMatrix->Feature(chart.FeatureID);
                const auto axis = feature && feature->AxisExists(chart.AxisID) ? feature->Axis(chart.AxisID) : nullptr;
                if (axis && axis->AxisInfo(14).ToLong() == 5)
                    chart.AxisID = kProfileWorstCaseAxisID;
            }
        }
        frmChartPreview preview(&window);
        preview.setAllowUpdate(fromRecord);
        preview.setChartType(chart.ChartType);
        preview.setFeatID(chart.FeatureID);
        preview.setAxisID(chart.AxisID);
        preview.setSpecFeatID(chart.SpecFeatureID);
        preview.setSpecAxisID(chart.SpecAxisID);
        // The title switches are noted before the dialog, which may change them. If "1,1,0" has
        // become "1,0,0" and the canvas holds a chart image, the grids and the canvas are filled
        // again; without such an image neither is.
        const QString titles = chartTitleSwitches();
        preview.ShowModal();
        if (chartTitleSwitches() != titles && VQ_CHExists()) {
            window.Commands().GridLoad(false, true);
            window.Canvas().VQ_CTDataFillVR(false);
        }
        // Only the chart type goes back into the shared record, and only when the preview was
        // opened from it and returned 3.
        if (fromRecord && preview.ActionReturnEvent() == 3)
            gChartLinkInfo().ChartType = preview.ChartType();
    });
}

// Draws the chart of a row into the shared picture box and copies it to the clipboard. The row
// must have an axis; the result is false when it has none or when drawing or copying fails.
bool VQ_FGADCopyAsChart(frmVelquor& window, int grid, long col, long row)
{
    return vq::Trap(label("VQ_FGADCopyAsChart"), false, [&] {
        const GridRow* r = rowRecord(grid, row);
        if (!r || r->strAxisID.isEmpty())
            return false;
        vq::FlexGrid& g = window.Grid(grid)->Grid();
        // On a cell that is not a valid chart cell the kind is 0, so the copy also works from
        // other columns of the row.
        const long kind = VQ_FGADEditValidChart(grid, g, col, row) ? GridChartKind(columnID(grid, col)) : 0;
        vq::PictureBox& box = GridChartSaveBox();
        // At 1440 twips to the inch this is about 14.9 by 8.0 inches.
        box.setSizeTwips(21450, 11545);
        // The copy is tried only after the image has loaded, and Filled is set only after both
        // succeed, so a failure leaves the flag as it was.
        if (!CHChartImageLoad(&box, false, r->strFeatureID, r->strAxisID, kind, QString(), false, false, QString(),
                              QString()) ||
            !CHChartCopy(&box))
            return false;
        gChartClipboard().Filled = true;
        return true;
    });
}

bool GridDoubleClick(frmVelquor& window, int grid)
{
    return vq::TrapOk(label("GridDoubleClick"), [&] {
        // Without samples a double click does nothing, except on the PPAP grid with a
        // specification loaded.
        if (samples() == 0 && !(grid == gdPPAP && specLoaded()))
            return;
        vq::FlexGrid& g = window.Grid(grid)->Grid();
        const long row = g.Row(), col = g.Col();
        long kind = 0;
        // Mark cells are tested before chart cells, and the test also fills kind, which the write
        // below needs.
        if (VQ_FGADEditValidMarkCell(grid, col, row, kind)) {
            if (grid == gdPPAP) {
                gProgramState().SpecChanged = true;
                return;
            }
            VQ_FGADWriteMarkSelection(grid, g, row, kind, false, true);
            gProgramState().DataChanged = true;
            return;
        }
        if (VQ_FGADEditValidChart(grid, g, col, row)) {
            if (grid == gdPPAP) {
                // The mirror switch is on only while this preview is open, so other charts are not
                // affected. Setting 305 turns it on with any value other than 0, including -1.
                gMirrorNegNominal = std::abs(INIValueGet(305).ToDouble()) != 0;
                VQ_FGADChartPreview(window, grid, col, row, false);
                gMirrorNegNominal = false;
                return;
            }
            VQ_FGADChartPreview(window, grid, col, row, false);
        }
        // An editable cell is opened by the cell editor (GridEditor), which hears the same click.
    });
}

// Tells whether the canvas has an image control that shows a chart. The control's data field must
// be "IM" with exactly two digits: "IM07" leads to ImageInfo(7), whose text must start with
// "[CHI]", while "IM7" and "IM123" do not match.
bool VQ_CHExists()
{
    return vq::Trap(label("VQ_CHExists"), false, [] {
        if (!gControls || !gDataMatrix)
            return false;
        static const QRegularExpression slot(QStringLiteral("^IM(\\d\\d)$"));
        for (const QString& key : gControls->ControlKeys(ctImage)) {
            const auto control = gControls->Control(key);
            if (!control || control->ControlType() != ctImage)
                continue;
            const QRegularExpressionMatch m = slot.match(control->DataField());
            if (m.hasMatch() && gDataMatrix->ImageInfo(m.captured(1).toLong()).ToString().startsWith(QLatin1String("[CHI]")))
                return true;
        }
        return false;
    });
}

void GridEventsInstall()
{
    // The menu's Chart Preview shows the chart of the grid's current cell.
    const std::function<bool(const QString&, const QVariantList&)> before =
        static_cast<const std::function<bool(const QString&, const QVariantList&)>&>(MWGridServices().Command);
    // The earlier handler was copied out above because this assignment replaces it. Each further
    // call of the install would wrap the handler once more.
    MWGridServices().Command = [before](const QString& command, const QVariantList& args) {
        frmVelquor* window = frmVelquorFind();
        if (window && command == QLatin1String("ChartPreview")) {
            // A missing argument, or one other than gdPPAP, selects the All Data grid.
            const int grid = !args.isEmpty() && args[0].toInt() == gdPPAP ? gdPPAP : gdAllData;
            const vq::FlexGrid& g = window->Grid(grid)->Grid();
            return VQ_FGADChartPreview(*window, grid, g.Col(), g.Row(), false);
        }
        // Other commands, and ChartPreview while there is no window, go to the earlier handler;
        // without one the result is false.
        return before && before(command, args);
    };
}
