#pragma once
// What the main window's commands need of the subsystems built around it: the grids, the
// report output, the editing, settings and start-up dialogs and the import. Each subsystem
// fills its table from the program's wiring; until it exists the wiring installs a stand-in
// that says the command is not available.

#include "MainEnablingTable.h"
#include "ServiceHooks.h"

#include <QString>
#include <QVariantList>

// The grids and their commands (copy, row and file commands, selections, charts in cells, the
// PPAP item check, the Excel export).
struct MWGridHooks : vq::HookTable {
    // Loads both grids from the matrices; with `clear` the data matrix (or the specification
    // matrix while a specification loads) is cleared first, asking to save. True when loaded.
    vq::Hook<bool(bool clear, bool keepCell)> DataLoad{*this, "DataLoad"};
    // What the layout says of grid 0's or 1's current cell.
    vq::Hook<GridCell(int grid)> CurrentCell{*this, "CurrentCell"};
    // Text of the All Data grid's last row in the column of that id ("" when there is none).
    vq::Hook<QString(long columnID)> LastRowText{*this, "LastRowText"};
    // Ends an in-place cell edit.
    vq::Hook<void()> EditCheck{*this, "EditCheck"};
    // A grid command by name ("TextAction", "CopySpecial", "Find", "Select", "GridJump", "GRRMode",
    // "Refresh", "ExcelExport", "ItemCheck", "ChartPreview", "ControlFrameAdd", "FileRemove" ...)
    // with its arguments; true when it ran.
    vq::Hook<bool(const QString& command, const QVariantList& args)> Command{*this, "Command"};
};
MWGridHooks& MWGridServices();

// Report output: export (0), print (1) or preview (2), with an option (0 none, 1 quick print,
// 2 summary, 3 PPAP verification); the chart and gauge R&R exports.
struct MWReportHooks : vq::HookTable {
    vq::Hook<bool(long mode, long option)> Export{*this, "Export"};
    vq::Hook<bool()> ExportCharts{*this, "ExportCharts"};
    vq::Hook<bool()> ExportGRR{*this, "ExportGRR"};
};
MWReportHooks& MWReportServices();

// The dialogs of the editing, settings and start-up subsystems.
struct MWDialogHooks : vq::HookTable {
    // Manual entry of new features; afterwards the grids are reloaded when it asked for that.
    vq::Hook<bool()> ManualEntry{*this, "ManualEntry"};
    // Manual entry on one axis of the data matrix (edit mode); the caller reloads the grids when
    // the grid-reload flag is set afterwards. False when the dialog could not be shown.
    vq::Hook<bool(const QString& featureID, const QString& axisID)> AxisEdit{*this, "AxisEdit"};
    // The editing dialogs of one feature or sample and the grid selection dialog; each returns
    // the dialog's ActionReturnEvent (11 data changed, 3 OK, 4 cancelled).
    vq::Hook<long(const QString& featureID, long featureNumber)> FeatureInfoEdit{*this, "FeatureInfoEdit"};
    vq::Hook<long(const QString& sampleID)> SampleInfoEdit{*this, "SampleInfoEdit"};
    vq::Hook<long(const QString& sampleID)> SampleMerge{*this, "SampleMerge"};
    vq::Hook<long(long grid, long formType, long rowType)> Select{*this, "Select"};
    // Runs the PPAP wizard; true when it was accepted.
    vq::Hook<bool()> PPAPWizard{*this, "PPAPWizard"};
    // The settings dialog at its page (-2 the last one used, 0 the form designs).
    vq::Hook<bool(long page)> SettingsShow{*this, "SettingsShow"};
    // The start-up wizard: its ActionReturnEvent, with its Selection out.
    vq::Hook<long(QString& selection)> StartupWizard{*this, "StartupWizard"};
    // The version-change dialog; atStartup when the first activation shows it after an update.
    vq::Hook<void(bool atStartup)> VersionChange{*this, "VersionChange"};
    vq::Hook<void()> About{*this, "About"};
};
MWDialogHooks& MWDialogServices();

// The import window: picks and loads files (MCBrowseAddFiles); true when files were loaded.
struct MWImportHooks : vq::HookTable {
    vq::Hook<bool(bool editFileList, bool advanced)> BrowseAddFiles{*this, "BrowseAddFiles"};
};
MWImportHooks& MWImportServices();
