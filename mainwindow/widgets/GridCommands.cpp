#include "GridCommands.h"

#include "ChartClipboard.h"
#include "CopySpecial.h"
#include "DataMatrixGlobals.h"
#include "FlexGridView.h"
#include "GridCharts.h"
#include "GridColumns.h"
#include "GridEditor.h"
#include "GridLayout.h"
#include "GridLoad.h"
#include "GridRowCommands.h"
#include "GridRowSelection.h"
#include "MainCommandServices.h"
#include "MainCommands.h"
#include "MainMenuTable.h"
#include "MainStatusPanel.h"
#include "ProgramState.h"
#include "ReportOutputHooks.h"
#include "RuntimeError.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basDataInterfaceMerge.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "clsGRR.h"
#include "clsUtilix.h"
#include "frmChartSelect.h"
#include "frmFind.h"
#include "frmGRRSelect.h"
#include "frmInputBox.h"
#include "frmVelquor.h"
#include "frmVelquorCanvas.h"
#include "vqEditBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryFile>

namespace {

QString label(const char* procedure) { return QStringLiteral("frmVelquor: ") + QLatin1String(procedure); }

int argInt(const QVariantList& args, int i, int fallback) { return i < args.size() ? args[i].toInt() : fallback; }
bool argBool(const QVariantList& args, int i) { return i < args.size() && args[i].toBool(); }

bool dataExists() { return gProgramState().DataExists && gDataMatrix; }

void reload(frmVelquor& window) { window.Commands().GridLoad(false, true); }

void clipboardText(const QString& text)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

bool chartCopy(frmVelquor& window, int grid, long col, long row)
{
    return vq::Trap(label("VQ_MNUChartCopy"), false, [&] {
        const GridInfo& info = gGridInfo[grid];
        if (col < 0 || col >= static_cast<long>(info.tpColumns.size()) || row < info.lngFixedRows ||
            row >= static_cast<long>(info.tpRows.size()))
            return false;
        const long id = info.tpColumns[static_cast<std::size_t>(col)].lngColumnID;
        if (id < gcChart1 || id > gcChartLast)
            return false;
        const GridRow& r = info.tpRows[static_cast<std::size_t>(row)];
        vq::PictureBox& picture = GridChartSaveBox();
        picture.setSizeTwips(21450, 11545);
        VQ_FGADWriteAxisChart(grid, window.Grid(grid)->Grid(), r.strFeatureID, r.strAxisID, row, false, false, id,
                              r.strSpecFeatureID, r.strSpecAxisID);
        if (r.strAxisID != kProfileWorstCaseAxisID || grid == gdPPAP)
            VQ_CHCBSet(MCCHConvertEN(id), r.strFeatureID, r.strAxisID, r.strSpecFeatureID, r.strSpecAxisID);
        else
            MCMsgBoxCHProfile();
        return CHChartCopy(&picture);
    });
}

bool textAction(frmVelquor& window, int action, const QString& text)
{
    return vq::Trap(label("VQ_MNUTextAction"), false, [&] {
        QWidget* focus = QApplication::focusWidget();
        for (int grid = 0; grid < 2; ++grid) {
            vq::FlexGridView* view = window.Grid(grid);
            if (focus != view)
                continue;
            if (action != TA_Copy)
                return false;
            const vq::FlexGrid& g = view->Grid();
            const GridInfo& info = gGridInfo[grid];
            const long id = g.Col() < static_cast<int>(info.tpColumns.size())
                                ? info.tpColumns[static_cast<std::size_t>(g.Col())].lngColumnID
                                : -1;
            if (id >= gcChart1 && id <= gcChartLast)
                return chartCopy(window, grid, g.Col(), g.Row());
            clipboardText(g.TextMatrix(g.Row(), g.Col()));
            return true;
        }
        vqEditBox& box = window.Editor().EditBox();
        if (focus && box.isAncestorOf(focus))
            return box.EB_TextEditAction(action, text);
        if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus))
            return Utilix().TextBoxAction(focus, static_cast<enTextActionValue>(action), text);
        return false;
    });
}

// ---- row and file commands ---------------------------------------------------------------------

bool featureRemove(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUFeatureAddRM"), false, [&] {
        const GridCell cell = VQ_FGCurrentCell(window, gdAllData);
        if (!VQ_MNUFeatureNTRMPBL(cell, dataExists()))
            return true;
        if (MCMsgBox(QStringLiteral("Remove Feature"), QStringLiteral("Are you sure you want to remove selected feature?"),
                     mbYesNo, &window, true) != arYes)
            return false;
        gDataMatrix->FeatureRemove(cell.featureID);
        gProgramState().DataChanged = true;
        if (gDataMatrix->FeatureCount() == 0)
            DIMXClear(false);
        reload(window);
        return true;
    });
}

bool featureNote(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUFeatureNoteAdd"), false, [&] {
        if (!dataExists())
            return false;
        const GridCell cell = VQ_FGCurrentCell(window, gdAllData);
        if (!VQ_MNUFeatureNTRMPBL(cell, true))
            return true;
        const QString name = gDataMatrix->Feature(cell.featureID)->FeatureInfo(2).ToString();
        frmInputBox box(&window);
        box.setTitle(QStringLiteral("Add Feature Note: ") + name);
        box.setMsg(QStringLiteral("Enter Note:"));
        box.setMultiLine(true);
        if (box.ShowModal() != arOK)
            return false;
        DIMXNoteAdd(*gDataMatrix, 1, name + QStringLiteral(":") + box.Text());
        gProgramState().DataChanged = true;
        window.Canvas().VQ_CTDataFillVR(true);
        return true;
    });
}

bool featureInfo(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUFeatureInfoEdit"), false, [&] {
        if (!dataExists())
            return false;
        const GridCell cell = VQ_FGCurrentCell(window, gdAllData);
        if (!VQ_MNUFeatureFTEditPBL(cell, true))
            return true;
        const vq::FlexGrid& g = window.Grid(gdAllData)->Grid();
        const long featCol = gGridInfo[gdAllData].Column(gcFeat);
        const long number = featCol < 0 ? 0 : g.TextMatrix(g.Row(), static_cast<int>(featCol)).trimmed().toLong();
        if (MWDialogServices().FeatureInfoEdit(cell.featureID, number) != arDataChanged)
            return true;
        DIDTMUpdateExists();
        reload(window);
        gProgramState().GridReloadRequested = false;
        return true;
    });
}

bool fileAdd(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUSampleAddRM"), false, [&] {
        if (!gDataMatrix || gDataMatrix->FeatureCount() == 0)
            return false;
        frmInputBox box(&window);
        box.setTitle(QStringLiteral("Add File(s)"));
        box.setMsg(QStringLiteral("Enter number of files to add(1-1000):"));
        box.setNumeric(true);
        box.setNumericRange(true);
        box.setNumericLower(1);
        box.setNumericUpper(1000);
        box.setHelpID(67);
        if (box.ShowModal() != arOK)
            return false;
        if (!VQ_MNUSampleAddData(box.Text().trimmed().toLong()))
            return false;
        reload(window);
        return true;
    });
}

bool fileMerge(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUSampleMerge"), false, [&] {
        if (!dataExists())
            return false;
        const GridCell cell = VQ_FGCurrentCell(window, gdAllData);
        if (!VQ_MNUSampleRMMGPBL(cell, true, gDataMatrix->SampleCount(false)))
            return false;
        if (MWDialogServices().SampleMerge(cell.sampleKey) == arDataChanged)
            reload(window);
        return true;
    });
}

bool fileInfo(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUSampleInfoEdit"), false, [&] {
        if (!dataExists())
            return false;
        window.Tabs()->setFocus(); // an open canvas text box commits first
        const int grid = window.SelectedTab() == 1 ? gdPPAP : gdAllData;
        const GridCell cell = VQ_FGCurrentCell(window, grid);
        const bool titleRow = (cell.rowKind >= rkBlank && cell.rowKind <= rkSectionNote) || cell.rowKind == rkTotalProfileWCTitle;
        const QString sample = cell.columnID == gcSamples && !titleRow ? cell.sampleKey : QString();
        if (MWDialogServices().SampleInfoEdit(sample) != arDataChanged)
            return false;
        reload(window);
        return true;
    });
}

bool axisEdit(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUAxisEditinME"), false, [&] {
        const GridCell cell = VQ_FGCurrentCell(window, gdAllData);
        if (cell.featureID.isEmpty() || cell.axisID.isEmpty())
            return false;
        MWDialogServices().AxisEdit(cell.featureID, cell.axisID);
        ProgramState& ps = gProgramState();
        if (ps.GridReloadRequested) {
            DIDTMUpdateExists();
            reload(window);
            ps.GridReloadRequested = false;
        }
        return true;
    });
}

// ---- selections and view states -----------------------------------------------------------------

bool select(frmVelquor& window, int grid, long selectionType, long rowType)
{
    return vq::Trap(label("VQ_MNUSelect"), false, [&] {
        vq::FlexGrid& g = window.Grid(grid)->Grid();
        if (MWDialogServices().Select(grid, selectionType, rowType) != arOK)
            return false;
        if (selectionType == 2) {
            // The column choice is in the column table now: the grid is built again.
            window.GridRefreshRequest(grid);
            reload(window);
        } else if (selectionType == 3) {
            VQ_FGLineStatsInitialize(grid);
            reload(window);
        } else if (grid == gdAllData) {
            if (rowType == 4)
                DIAXSelectionSet();
            else if (rowType == 2)
                VQ_FGADChartSelection(grid, g);
            else if (rowType == 3)
                VQ_FGADStatSelection(g);
            else if (rowType != 5)
                VQ_FGADRowSelectionSet(g, rowType);
        }
        window.VQ_MNUTBStatus();
        window.StatusPanel().VQ_SBUpdateSelection(-1);
        return true;
    });
}

} // namespace

bool VQ_MNUGridJump(frmVelquor& window, bool initialise)
{
    return vq::TrapOk(label("VQ_MNUGridJump"), [&] {
        QAction* button = window.ToolbarButton(QStringLiteral("GridJump"));
        if (!button)
            return;
        const int grid = window.SelectedTab() == 1 ? gdPPAP : gdAllData;
        const GridJumpStep step = VQ_MNUGridJumpStep(grid, button->property("Tag").toString(), initialise);
        if (step.targetColumn >= 0) {
            vq::FlexGrid& g = window.Grid(grid)->Grid();
            if (step.targetColumn < g.Cols())
                g.setLeftCol(static_cast<int>(step.targetColumn));
        }
        button->setProperty("Tag", step.nextTag);
        button->setToolTip(step.toolTip);
    });
}

bool VQ_MNUGRRMode(frmVelquor& window, bool initialise)
{
    return vq::TrapOk(label("VQ_MNUGRRMode"), [&] {
        bool on = INIValueGet(265).ToBool();
        if (!initialise)
            on = !on;
        if (QAction* button = window.ToolbarButton(QStringLiteral("GRRMode")))
            button->setToolTip(QStringLiteral("GRR Mode: ") + (on ? QStringLiteral("On") : QStringLiteral("Off")));
        if (QAction* item = window.MenuItem(mmTools, 16)) {
            item->setCheckable(true);
            item->setChecked(on);
        }
        if (initialise)
            return;
        INIValueSet(265, vq::Variant(on));
        reload(window);
    });
}

namespace {

bool find(frmVelquor& window)
{
    return vq::TrapOk(label("VQ_MNUFind"), [&] {
        auto* dialog = window.findChild<frmFind*>();
        if (!dialog)
            dialog = new frmFind(&window);
        dialog->setMsfGrid(window.Grid(window.SelectedTab() == 1 ? gdPPAP : gdAllData));
        dialog->show();
        dialog->raise();
    });
}

// One loop of the chart and gauge R&R documents: the axes, then the document dialog, until the
// user chooses an export or print or cancels; back (20) starts over at the axes.
template <class Dialog, class Read>
long documentDialogLoop(frmVelquor& window, Read read)
{
    long result = arCancel;
    do {
        if (!select(window, gdAllData, 1, 4))
            return arCancel;
        Dialog dialog(&window);
        result = dialog.ShowModal();
        read(dialog);
    } while (result == 20);
    return result;
}

bool documentsExport(long formType, const QString& docName, long chartType)
{
    ExportSettingsRequest settings;
    settings.FormType = formType & 1;
    settings.SingleDoc = true;
    settings.SingleDocName = docName;
    const ExportSettingsResult chosen = ReportOutputServices().ExportSettings(settings);
    if (chosen.ActionReturnEvent != arDataChanged)
        return true;
    ExportActionRequest run;
    run.FormType = formType;
    run.ChartType = chartType;
    run.FileName = chosen.FileName;
    if (ReportOutputServices().ExportAction(run).ActionReturnEvent == arDataChanged)
        MCPRExternal();
    return true;
}

} // namespace

GridCommandHooks& GridCommandServices() { return vq::HookTableNamed<GridCommandHooks>("GridCommandServices"); }

bool VQ_MNUCopySpecial(frmVelquor& window, long kind, const QString& path)
{
    return vq::Trap(label("VQ_MNUCopySpecial"), false, [&] {
        const vq::FlexGrid& g = window.Grid(gdAllData)->Grid();
        QString text;
        if (!VQ_MNUCopySpecialText(g, kind, g.Row(), CopyOptionsRead(), text))
            return false;
        if (kind != ckReport || path.isEmpty()) {
            clipboardText(text);
            return true;
        }
        // UTF-8 with a byte-order mark: names from reports may hold characters no 8-bit code
        // page has, and spreadsheet programs read the mark.
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            vq::Raise(vq::errPathFileAccess, path);
        const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
        if (file.write(bytes) != bytes.size())
            vq::Raise(vq::errIO, path);
        return true;
    });
}

bool VQ_MNUExportExcel(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUExportExcel"), false, [&] {
        const QString folder = Utilix().FolGetTemp();
        if (folder.isEmpty())
            vq::Raise(vq::errPathNotFound);
        QTemporaryFile file(QDir(folder).filePath(QStringLiteral("Velquor Report XXXXXX.tsv")));
        file.setAutoRemove(false);
        if (!file.open())
            vq::Raise(vq::errPathFileAccess, file.fileTemplate());
        const QString path = file.fileName();
        file.close();
        if (!VQ_MNUCopySpecial(window, ckReport, path)) {
            QFile::remove(path);
            return false;
        }
        if (!GridCommandServices().SpreadsheetOpen(path)) {
            MCMsgBox(QStringLiteral("Export All Data Grid"),
                     QStringLiteral("No spreadsheet program opened the exported file:\r\n") + path, mbInformation, &window);
            return false;
        }
        return true;
    });
}

bool VQ_MNUExportCharts(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUExportCharts"), false, [&] {
        long chartType = 0, count = 0;
        const long result = documentDialogLoop<frmChartSelect>(window, [&](frmChartSelect& d) {
            chartType = d.ChartType();
            count = d.ChartCount();
        });
        if (result != 18 && result != 19)
            return false;
        const bool print = result == 19;
        const long formType = chartType == -1 ? (print ? 13 : 14) : (print ? 7 : 8);
        return documentsExport(formType, ChartSelectionDocName(count, CHChartNameGet(chartType, false)), chartType);
    });
}

bool VQ_MNUExportGRR(frmVelquor& window)
{
    return vq::Trap(label("VQ_MNUExportGRR"), false, [&] {
        const long result = documentDialogLoop<frmGRRSelect>(window, [](frmGRRSelect&) {});
        if (result != 18 && result != 19)
            return false;
        const long reports = gGRR() ? gGRR()->ReportCount() : 0;
        return documentsExport(result == 19 ? 9 : 10, GRRSelectionDocName(reports), 0);
    });
}

bool VQ_GridCommand(frmVelquor& window, const QString& command, const QVariantList& args, bool& handled)
{
    handled = true;
    const int tabGrid = window.SelectedTab() == 1 ? gdPPAP : gdAllData;
    if (command == QLatin1String("TextAction"))
        return textAction(window, argInt(args, 0, 0), args.size() > 1 ? args[1].toString() : QString());
    if (command == QLatin1String("CopySpecial"))
        return VQ_MNUCopySpecial(window, argInt(args, 0, ckAxis));
    if (command == QLatin1String("ExcelExport"))
        return VQ_MNUExportExcel(window);
    if (command == QLatin1String("Find"))
        return find(window);
    if (command == QLatin1String("Select"))
        return select(window, argInt(args, 0, 0), argInt(args, 1, 1), argInt(args, 2, 0));
    if (command == QLatin1String("GridJump"))
        return VQ_MNUGridJump(window, argBool(args, 0));
    if (command == QLatin1String("GRRMode"))
        return VQ_MNUGRRMode(window, argBool(args, 0));
    if (command == QLatin1String("Refresh")) {
        if (gDataMatrix)
            DIACTSetMMMeasWCAll(*gDataMatrix);
        reload(window);
        return true;
    }
    if (command == QLatin1String("ControlFrameAdd") || command == QLatin1String("ControlFrameRemove")) {
        const int grid = argInt(args, 0, tabGrid);
        const bool remove = command == QLatin1String("ControlFrameRemove");
        return VQ_MNUControlFrameAddRM(window.Grid(grid)->Grid(), grid, VQ_FGCurrentCell(window, grid), remove);
    }
    if (command == QLatin1String("PasteDown")) {
        const int grid = argInt(args, 0, tabGrid);
        const vq::FlexGrid& g = window.Grid(grid)->Grid();
        return VQ_MNUCustomFieldPasteDown(window.Grid(grid)->Grid(), grid, argInt(args, 1, g.Col()), argInt(args, 2, g.Row()));
    }
    if (command == QLatin1String("FeatureAdd"))
        return MWDialogServices().ManualEntry();
    if (command == QLatin1String("FeatureRemove"))
        return featureRemove(window);
    if (command == QLatin1String("FeatureNote"))
        return featureNote(window);
    if (command == QLatin1String("FeatureInfo"))
        return featureInfo(window);
    if (command == QLatin1String("FileAdd"))
        return fileAdd(window);
    if (command == QLatin1String("FileMerge"))
        return fileMerge(window);
    if (command == QLatin1String("FileInfo"))
        return fileInfo(window);
    if (command == QLatin1String("AxisEdit"))
        return axisEdit(window);
    handled = false;
    return false;
}

void GridCommandsInstall()
{
    const std::function<bool(const QString&, const QVariantList&)> before =
        static_cast<const std::function<bool(const QString&, const QVariantList&)>&>(MWGridServices().Command);
    MWGridServices().Command = [before](const QString& command, const QVariantList& args) {
        frmVelquor* window = frmVelquorFind();
        bool handled = false;
        const bool ok = window ? VQ_GridCommand(*window, command, args, handled) : false;
        return handled ? ok : before && before(command, args);
    };
    MWReportHooks& report = MWReportServices();
    report.ExportCharts = [] {
        frmVelquor* window = frmVelquorFind();
        return window && VQ_MNUExportCharts(*window);
    };
    report.ExportGRR = [] {
        frmVelquor* window = frmVelquorFind();
        return window && VQ_MNUExportGRR(*window);
    };
}
