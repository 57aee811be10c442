/*
 * Forwards report-output requests to installed hooks, or answers with default-built results when a
 * hook is unset.
 */
#include "ReportOutputHooks.h"

ReportOutputHooks& ReportOutputServices() { return vq::HookTableNamed<ReportOutputHooks>("ReportOutputServices"); }

ExportActionResult RPExportAction(const ExportActionRequest& request)
{
    const auto& hook = ReportOutputServices().ExportAction;
    return hook ? hook(request) : ExportActionResult{};
}

ExportSettingsResult RPExportSettings(const ExportSettingsRequest& request)
{
    const auto& hook = ReportOutputServices().ExportSettings;
    return hook ? hook(request) : ExportSettingsResult{};
}

void RPDocumentPreview(const PreviewFileLists& files)
{
    const auto& hook = ReportOutputServices().DocumentPreview;
    // An empty Files list counts as no documents, so no preview opens after a run that made
    // nothing.
    if (hook && !files.Empty())
        hook(files);
}
