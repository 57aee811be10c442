#pragma once
// What the chart and gauge R&R dialogs ask of report output: the export run (frmExportAction),
// its settings dialog (frmExportSettings) and the document preview (frmDocumentPreview). Report
// output installs them through the program's wiring; until it exists the wiring installs
// stand-ins that produce nothing.

#include "ServiceHooks.h"

#include <QString>

// The three tab-separated lists of preview documents an export run made: paths, names and
// landscape flags.
struct PreviewFileLists {
    QString Files;
    QString FilesFD;
    QString FilesOR;
    bool Empty() const { return Files.isEmpty(); }
};

// One run of the export engine. FormType: 5 print chart, 6 export chart, 11 preview gauge R&R,
// 12 preview chart pages, 15 preview combo charts.
struct ExportActionRequest {
    long FormType = 0;
    long ChartType = 0;
    QString ChartFeatID;
    QString ChartAxisID;
    QString ChartSpecFeatID;
    QString ChartSpecAxisID;
    QString FileName;
};
struct ExportActionResult {
    long ActionReturnEvent = 4; // 11 done, 4 cancelled
    PreviewFileLists Preview;
};

// The export settings dialog: FormType 0 export, 1 print; one document named SingleDocName.
struct ExportSettingsRequest {
    long FormType = 0;
    bool SingleDoc = false;
    QString SingleDocName;
};
struct ExportSettingsResult {
    long ActionReturnEvent = 4; // 11 when the user pressed Export or Print
    QString FileName;
};

struct ReportOutputHooks : vq::HookTable {
    vq::Hook<ExportActionResult(const ExportActionRequest& request)> ExportAction{*this, "ExportAction"};
    vq::Hook<ExportSettingsResult(const ExportSettingsRequest& request)> ExportSettings{*this, "ExportSettings"};
    vq::Hook<void(const PreviewFileLists& files)> DocumentPreview{*this, "DocumentPreview"};
};
ReportOutputHooks& ReportOutputServices();

// The hooks with their unset answers (cancelled, nothing made, nothing shown).
ExportActionResult RPExportAction(const ExportActionRequest& request);
ExportSettingsResult RPExportSettings(const ExportSettingsRequest& request);
void RPDocumentPreview(const PreviewFileLists& files);
