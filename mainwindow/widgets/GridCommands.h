#pragma once
// The grid commands of the main window's menus and toolbar (MWGridHooks::Command): text
// actions and the copies of the All Data grid, the spreadsheet export, the row and file
// commands with their questions and dialogs, the selections, grid jump, gauge R&R mode,
// refresh, and the chart and gauge R&R documents. Commands this file does not know go on to
// the command table installed before it.

#include "ServiceHooks.h"

#include <QString>
#include <QVariantList>

class frmVelquor;

struct GridCommandHooks : vq::HookTable {
    // Opens a tab-separated file in the desktop's spreadsheet program; false when nothing opened it.
    vq::Hook<bool(const QString& path)> SpreadsheetOpen{*this, "SpreadsheetOpen"};
};
GridCommandHooks& GridCommandServices();

// Runs one grid command on the window; handled false for a command this file does not know.
bool VQ_GridCommand(frmVelquor& window, const QString& command, const QVariantList& args, bool& handled);

// Copy kind 15..20 of the All Data grid's current row to the clipboard, or kind 19 to a file
// (UTF-8 with a byte-order mark). False when the row has no feature or the file cannot be written.
bool VQ_MNUCopySpecial(frmVelquor& window, long kind, const QString& path = QString());
// The report copy in a temporary ".tsv" file, opened by the desktop's spreadsheet program.
bool VQ_MNUExportExcel(frmVelquor& window);
// The export and print of chart pages and of the gauge R&R report.
bool VQ_MNUExportCharts(frmVelquor& window);
bool VQ_MNUExportGRR(frmVelquor& window);

// The grid-jump button and the gauge R&R mode; initialise sets their start state.
bool VQ_MNUGridJump(frmVelquor& window, bool initialise);
bool VQ_MNUGRRMode(frmVelquor& window, bool initialise);

// Installs the command table over the one installed before (the stand-ins answer the rest).
void GridCommandsInstall();
