#include "VelquorServices.h"

#include "DataMatrixGlobals.h"
#include "DataMatrixServices.h"
#include "ChartClipboard.h"
#include "FormDesignServices.h"
#include "GridDataSheet.h"
#include "GridCommands.h"
#include "GridEditor.h"
#include "GridEvents.h"
#include "GridInfo.h"
#include "FlexGridView.h"
#include "ImportServices.h"
#include "basImportStart.h"
#include "MainCommandServices.h"
#include "MainWindowStandIns.h"
#include "ReportOutputHooks.h"
#include "ReportServices.h"
#include "ReportWindows.h"
#include "STWindowServices.h"
#include "SettingsDialogServices.h"
#include "Units.h"
#include "VelquorDataFields.h"
#include "basDataInterface.h"
#include "basDataInterfaceFile.h"
#include "basDataInterfaceMerge.h"
#include "basCharting.h"
#include "basDataInterfaceWindows.h"
#include "basMiscFormDesign.h"
#include "basSettings.h"
#include "basStatistics.h"
#include "basTemplate.h"
#include "basVelquor.h"
#include "basVelquorWindows.h"
#include "clsControls.h"
#include "clsDataMatrix.h"
#include "clsUtilix.h"
#include "basMisc.h"
#include "frmAbout.h"
#include "frmFeatureInfoEdit.h"
#include "frmManualEntry.h"
#include "frmPPAPWizard.h"
#include "frmSampleInfoEdit.h"
#include "frmSampleMerge.h"
#include "frmSelect.h"
#include "frmObjectBrowser.h"
#include "frmSettings.h"
#include "frmStartupWizard.h"
#include "frmTemplateSelection.h"
#include "frmVersionChange.h"
#include "frmVelquor.h"
#include "frmVelquorCanvas.h"
#include "vqEditBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QLabel>

#include <memory>

namespace {

// A path fits a control when it fits a label 1500 twips wider than the control.
QString dataFieldShortPath(const QString& path, double heightTwips, double widthTwips)
{
    QLabel label;
    label.resize(static_cast<int>(vq::TwipsToPixelsX(widthTwips + 1500)), static_cast<int>(vq::TwipsToPixelsY(heightTwips)));
    return Utilix().PathEllipseGet(&label, path, DT_PATH_ELLIPSIS);
}

void coreServicesInstall()
{
    VQPRServices& svc = gVQPRServices();
    svc.DIMXClear = &DIMXClear;
    svc.DISXClear = &DISXClear;
    svc.DataMatrixRelease = [] { gDataMatrix.reset(); };
    svc.SpecMatrixRelease = [] { gSpecMatrix.reset(); };
    svc.DIDTFormatEuroNAMismatch = &DIDTFormatEuroNAMismatch;
    svc.DIMXSaveCIFile = &DIMXSaveCIFile;
    svc.TMInitialize = &TMInitialize;
    svc.TemplateSoftwareType = [] { return TemplateSettings().SoftwareType; };
    svc.GridInfoCreate = &GridInfoCreate;
    svc.TemplateSelectionShow = [] {
        frmTemplateSelection dialog;
        dialog.ShowModal();
    };
    svc.MainWindowShow = &frmVelquorShow;
    FDServices().DataFieldShortPath = [](const QString& path, long height, long width) {
        return dataFieldShortPath(path, double(height), double(width));
    };
}

// The Control Design dialog reloads, trims and marks the canvas behind it.
void formDesignCanvasInstall()
{
    FDServiceHooks& fd = FDServices();
    fd.FormDesignReload = [] {
        frmVelquor* window = frmVelquorFind();
        return window && window->Canvas().VQ_FormLoadFormDesign(false, -1);
    };
    fd.ControlRemove = [](const QString& key) {
        frmVelquor* window = frmVelquorFind();
        return window ? window->Canvas().VQ_CNControlRemove(key) : gControls && gControls->ControlRemove(key);
    };
    fd.ControlHighlight = [](long region, const QList<QPoint>& markers) {
        if (frmVelquor* window = frmVelquorFind())
            window->Canvas().VQ_CNHighlight(region, markers);
    };
}

// The report data fields: the canvas and the report pages resolve bindings alike.
void dataFieldServicesInstall()
{
    EAServiceHooks& ea = EAServices();
    ea.DataFieldGet = &VQ_CNDataFieldGet;
    ea.DataFieldShortPath = &dataFieldShortPath;
}

// Report output: the export run, its settings and the preview for the chart dialogs and the main
// window's report commands; printing through the viewer; the All Data grid as the report's grid.
void reportOutputInstall()
{
    ReportOutputHooks& output = ReportOutputServices();
    output.ExportAction = &RPExportActionShow;
    output.ExportSettings = &RPExportSettingsShow;
    output.DocumentPreview = &RPDocumentPreviewShow;
    MWReportServices().Export = &RPMenuExport;
    EAServiceHooks& ea = EAServices();
    ea.DocPrint = &RPDocPrint;
    ea.DataSheetSource = [](const QStringList& sampleIds, long rowSelection) {
        frmVelquor* window = frmVelquorFind();
        if (!window || !window->Grid(0))
            return EADataSheetSource{};
        return GridDataSheetSource(window->Grid(0)->Grid(), gGridInfo[gdAllData], sampleIds, rowSelection);
    };
    ea.GridColumn = [](long columnID, long& width, QString& title) {
        const GridInfo& info = gGridInfo[gdAllData];
        const long col = info.Column(columnID);
        if (col < 0 || col >= static_cast<long>(info.tpColumns.size()))
            return false;
        width = info.tpColumns[static_cast<std::size_t>(col)].lngWidth;
        title = GridColumnTitle(columnID);
        return true;
    };
}

// The statistics dialogs' page-region lists and file-information names.
void statisticsWindowsInstall()
{
    STWindowHooks& hooks = STWindowServices();
    hooks.LayoutListFill = [](long region, const QString& currentName, long heightLimit) {
        CTListContent content;
        MCCTListFill(content, region, gProgramState().SettingsFolder[0], currentName, heightLimit);
        return STLayoutList{content.Items, content.Selected, content.Enabled};
    };
    hooks.FileInfoNames = &TMFINamesEnum;
    hooks.ChartClipboardSet = [](long kind, const QString& feat, const QString& axis, const QString& specFeat,
                                 const QString& specAxis) { VQ_CHCBSet(kind, feat, axis, specFeat, specAxis); };
}

// The start-up wizard, the welcome window and the about box, owned by the window in front.
void startupDialogsInstall()
{
    MWDialogHooks& dialogs = MWDialogServices();
    dialogs.StartupWizard = [](QString& selection) {
        frmStartupWizard wizard(QApplication::activeWindow());
        const long result = wizard.ShowModal();
        selection = wizard.Selection();
        return result;
    };
    dialogs.VersionChange = [](bool) {
        frmVersionChange welcome(QApplication::activeWindow());
        welcome.ShowModal();
    };
    dialogs.About = [] {
        frmAbout about(QApplication::activeWindow());
        about.ShowModal();
    };
}

// The editing dialogs of the data matrix, owned by the main window (manual entry of new
// features has no owner, so the grids stay usable beside it).
void editingDialogsInstall()
{
    MWDialogHooks& dialogs = MWDialogServices();
    dialogs.ManualEntry = [] {
        ProgramState& ps = gProgramState();
        if (ps.Closing)
            return false;
        {
            frmManualEntry dialog;
            dialog.setFormType(1);
            dialog.ShowModal();
        }
        if (ps.Closing)
            return true;
        if (ps.GridReloadRequested) {
            DIDTMUpdateExists();
            MWGridServices().DataLoad(false, true);
            ps.GridReloadRequested = false;
        }
        return true;
    };
    dialogs.AxisEdit = [](const QString& featureID, const QString& axisID) {
        frmManualEntry dialog(frmVelquorFind());
        dialog.setFormType(2);
        dialog.setFeatID(featureID);
        dialog.setAxisID(axisID);
        dialog.ShowModal();
        return true;
    };
    dialogs.FeatureInfoEdit = [](const QString& featureID, long featureNumber) {
        frmFeatureInfoEdit dialog(frmVelquorFind());
        dialog.setFeatureID(featureID);
        dialog.setFeatureNumber(featureNumber);
        return dialog.ShowModal();
    };
    dialogs.SampleInfoEdit = [](const QString& sampleID) {
        frmSampleInfoEdit dialog(frmVelquorFind());
        dialog.setSample(sampleID);
        return dialog.ShowModal();
    };
    dialogs.SampleMerge = [](const QString& sampleID) {
        frmSampleMerge dialog(frmVelquorFind());
        dialog.setSampleID(sampleID);
        return dialog.ShowModal();
    };
    dialogs.PPAPWizard = [] {
        frmPPAPWizard wizard(frmVelquorFind());
        wizard.setDM(gDataMatrix);
        wizard.setSM(gSpecMatrix);
        return wizard.ShowModal() == arOK;
    };
    dialogs.Select = [](long grid, long formType, long rowType) {
        frmSelect dialog(frmVelquorFind());
        dialog.setFormType(formType);
        dialog.setGrid(grid);
        dialog.setRowType(rowType);
        return dialog.ShowModal();
    };
    // A chart image picks its chart in the selection dialog's chart-link kind.
    CHServices().ChartSelect = [](ChartSelection& selection) {
        const ChartSelection before = selection;
        frmSelect dialog(frmVelquorFind());
        dialog.setFormType(1);
        dialog.setRowType(slChartLink);
        dialog.setChartLink(&selection);
        return dialog.ShowModal() == arOK && (selection.ChartType != before.ChartType ||
                                             selection.FeatID != before.FeatID || selection.AxisID != before.AxisID);
    };
    // The gauge R&R selection edits the samples' information before its study is made.
    STWindowServices().SampleInfoEdit = [] {
        frmSampleInfoEdit dialog(QApplication::activeWindow());
        return dialog.ShowModal() == arDataChanged;
    };
}

// What the report pages, the main window's data-bound state and the import readers would
// answer once they are built; until then the program does without them.
void notYetBuiltInstall()
{
    DIDerivedHooks& derived = DIDerivedServices();
    derived.AnnotationParse = [](clsDataMatrix&, clsFeature&) {};
    derived.PPAPPlacesAdd = [] {};

    // Charts: the sample columns and column titles of the All Data grid (before its first load
    // the matrix's samples in order and the titles of the column table, setting 59), links
    // stored on the canvas's image controls; no chart choice yet.
    CHServiceHooks& charts = CHServices();
    charts.GridSampleKeys = [] {
        QStringList keys = GridSampleKeys();
        if (!keys.isEmpty() || !gGridInfo[gdAllData].tpColumns.empty())
            return keys;
        const vq::Variant ids = gDataMatrix ? gDataMatrix->SampleEnum(false) : vq::Variant();
        if (ids.IsArray())
            for (const vq::Variant& id : ids.Array().Data())
                keys << id.ToString();
        return keys;
    };
    charts.GridColumnTitle = [](long columnID) {
        if (!gGridInfo[gdAllData].tpColumns.empty())
            return GridColumnTitle(columnID);
        return INIValueGet(59, columnID).ToString().section(QLatin1Char(','), 3, 3);
    };
    charts.DataFieldSet = [](vq::PictureBox* box, const QString& text) {
        if (frmVelquor* window = frmVelquorFind())
            window->Canvas().VQ_CNDataFieldSetPicture(box, text);
    };
    charts.ControlDataField = [](const QString& name) {
        const std::shared_ptr<clsControl> control = gControls ? gControls->Control(name) : nullptr;
        return control ? control->DataField() : QString();
    };

    // XML and ".vdm" matrix files hold nothing this program can read.
    DIFileHooks& file = DIFileServices();
    file.OpenXML = [](const QString&, clsDataMatrix&) { return false; };
    file.OpenPPAP = [](const QString&, clsDataMatrix&) { return false; };
}

} // namespace

void VQPRServicesInstall()
{
    // Lowest layer first: a layer above replaces what a layer below installed as its default.
    coreServicesInstall();
    DIServicesInstall();
    STServicesInstall();
    ARServicesInstall();
    FDServicesInstall();
    notYetBuiltInstall();
    dataFieldServicesInstall();
    formDesignCanvasInstall();
    MWStandInsInstall();
    reportOutputInstall();
    GridEditorInstall();
    GridCommandsInstall();
    GridEventsInstall();
    GridCommandServices().SpreadsheetOpen = [](const QString& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    };
    startupDialogsInstall();
    editingDialogsInstall();
    DIServices().FormClear = [] {
        VQ_CHCBClear();
        gChartLinkInfo() = ChartLinkInfo{};
    };

    // Windows: the message box, the other windows' unload, the session file's dialogs.
    VQPRWindowsInstall();
    DIMXWindowsInstall();
    statisticsWindowsInstall();
    MWDialogServices().SettingsShow = [](long page) {
        frmSettings dialog(QApplication::activeWindow());
        dialog.setVSTab(page);
        return dialog.ShowModal() == arOK;
    };
    SettingsDialogServices().RegionDesign = [](long region, bool finished) {
        frmVelquor* window = frmVelquorFind();
        return window && window->Canvas().VQ_CTEdit(region, QString(), finished);
    };
    // The import commands and the choosers of every layer pick in the object browser.
    MWImportServices().BrowseAddFiles = [](bool editFileList, bool advanced) {
        return MCBrowseAddFiles(QString(), editFileList, QApplication::activeWindow(), advanced);
    };
    MCBrowseServices().ObjectBrowserShow = &OB_BrowserShow;

    // The cell editor writes typed numbers back in the display format of the data matrix.
    vqEditBox::EB_ValueFormatterSet(
        [](const QString& text) { return DIDTValueFormat(vq::Variant(text), true).ToString(); });
}
