#pragma once
// What the program's wiring installs for report output: the export run, its settings dialog and
// the document preview as the chart dialogs and the main window call them, and printing of a
// written PDF through the viewer.

#include "ReportOutputHooks.h"
#include "ReportServices.h"

#include <QString>

ExportActionResult RPExportActionShow(const ExportActionRequest& request);
ExportSettingsResult RPExportSettingsShow(const ExportSettingsRequest& request);
void RPDocumentPreviewShow(const PreviewFileLists& files);

// Prints a written PDF on the program's current printer; "" when printed, else what failed.
QString RPDocPrint(const QString& path, const EAPrintRequest& request);

// The main window's report commands: mode 0 export, 1 print, 2 preview; option 0 none, 1 quick
// print, 2 summary report, 3 PPAP verification report. True when an export or print was done.
bool RPMenuExport(long mode, long option);
