#include "MainWindowStandIns.h"

#include "MainCommandServices.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basMisc.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace {

bool notAvailable(const QString& what)
{
    MCMsgBox(QStringLiteral("Not Available"), what + QStringLiteral(" is not available in this version."), mbInformation,
             QApplication::activeWindow());
    return false;
}

// Names of the grid commands as the user knows them.
QString gridCommandName(const QString& command)
{
    static const QHash<QString, QString> names{
        {"TextAction", "Editing text"}, {"CopySpecial", "Copying"}, {"Find", "Find"}, {"Select", "The selection"},
        {"GridJump", "Jump to Files\\Charts\\Stats"}, {"GRRMode", "GRR Mode"}, {"Refresh", "Refresh"},
        {"ExcelExport", "The Excel export"}, {"ItemCheck", "The PPAP item check"}, {"ChartPreview", "Chart Preview"},
        {"ControlFrameAdd", "Add Control Frame"}, {"ControlFrameRemove", "Remove Control Frame"},
        {"FeatureAdd", "Add Feature"}, {"FeatureRemove", "Remove Feature"}, {"FeatureNote", "Add Feature Note"},
        {"FileAdd", "Add File(s)"}, {"FileMerge", "Merge File"}, {"AxisEdit", "Edit Axis in Manual Entry"},
        {"FileInfo", "Edit File Information"}, {"FeatureInfo", "Edit Feature Information"}};
    return names.value(command, command);
}

} // namespace

void MWStandInsInstall()
{
    MWGridHooks& grid = MWGridServices();
    // Without grids a load is only the clear it may start with.
    grid.DataLoad = [](bool clear, bool) {
        if (!clear)
            return true;
        return gSpecState().SpecLoading ? DISXClear(true) : DIMXClear(true);
    };
    grid.CurrentCell = [](int) { return GridCell{}; };
    grid.LastRowText = [](long) { return QString(); };
    grid.EditCheck = [] {};
    grid.Command = [](const QString& command, const QVariantList&) { return notAvailable(gridCommandName(command)); };

    MWReportHooks& report = MWReportServices();
    report.Export = [](long mode, long) {
        return notAvailable(mode == 1 ? QStringLiteral("Printing") : mode == 2 ? QStringLiteral("The report preview")
                                                                                : QStringLiteral("The PDF export"));
    };
    report.ExportCharts = [] { return notAvailable(QStringLiteral("Export\\Print Charts")); };
    report.ExportGRR = [] { return notAvailable(QStringLiteral("Export\\Print GRR")); };

    MWDialogHooks& dialogs = MWDialogServices();
    dialogs.ManualEntry = [] { return notAvailable(QStringLiteral("Manual Entry")); };
    dialogs.PPAPWizard = [] { return notAvailable(QStringLiteral("The PPAP Wizard")); };
    dialogs.SettingsShow = [](long) { return notAvailable(QStringLiteral("The settings dialog")); };
    dialogs.StartupWizard = [](QString&) { return 0L; };
    dialogs.VersionChange = [](bool atStartup) {
        if (!atStartup)
            notAvailable(QStringLiteral("The welcome page"));
    };
    dialogs.About = [] { notAvailable(QStringLiteral("The about box")); };

    MWImportServices().BrowseAddFiles = [](bool editFileList, bool) {
        return notAvailable(editFileList ? QStringLiteral("Edit File List") : QStringLiteral("The import"));
    };

    MWCanvasHooks& canvas = MWCanvasServices();
    canvas.FormDesignLoad = [] { return true; };
    canvas.HeaderFooterToggle = [] { return notAvailable(QStringLiteral("Header & Footer")); };
}
