/*
 * Sets four basic hooks on the shared grid services. Each hook looks up the main window when it is
 * called, so installing needs no window and a call without one still gets an answer. Hooks
 * installed later replace these, so this has to run before the layers above it.
 */
#include "MainWindowStandIns.h"

#include "FlexGridView.h"
#include "MainCommandServices.h"
#include "GridLoad.h"
#include "GridPPAPFill.h"
#include "frmVelquor.h"
#include "SpecState.h"
#include "basDataInterface.h"
#include "basMisc.h"
#include "basSettings.h"

#include <QApplication>
#include <QHash>
#include <QWidget>

namespace {

// The result is false so that a command hook can return it directly as its own.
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
    // A command missing from the table is shown under its own key.
    return names.value(command, command);
}

frmVelquor* mainWindow() { return frmVelquorFind(); }

} // namespace

void MWStandInsInstall()
{
    MWGridHooks& grid = MWGridServices();
    grid.DataLoad = [](bool clear, bool keepCell) {
        if (frmVelquor* window = mainWindow())
            return VQ_FGDataLoad(*window, clear, keepCell);
        // Without a window there is no grid to fill. A call without clear succeeds at once; with
        // clear the result is that of DISXClear while a specification is loading, otherwise that
        // of DIMXClear.
        return !clear || (gSpecState().SpecLoading ? DISXClear(true) : DIMXClear(true));
    };
    grid.CurrentCell = [](int g) {
        frmVelquor* window = mainWindow();
        return window ? VQ_FGCurrentCell(*window, g) : GridCell{};
    };
    grid.LastRowText = [](long columnID) {
        frmVelquor* window = mainWindow();
        return window ? VQ_FGLastRowText(*window, columnID) : QString();
    };
    // The arguments are ignored, as neither branch needs them.
    grid.Command = [](const QString& command, const QVariantList&) {
        if (command == QLatin1String("ItemCheck"))
            return VQ_PPAPItemCheck();
        return notAvailable(gridCommandName(command));
    };
}
