/*
 * Runs the report dialogs modally and turns what they leave behind into plain result structures,
 * and prints a finished PDF without showing it. In each wrapper the request is copied into a
 * dialog on the stack, the dialog runs, and the results are read before it goes out of scope.
 * RPMenuExport chains these steps for the main window: settings, export run, then the preview of
 * whatever files the run lists.
 */
#include "ReportWindows.h"

#include "basExportRun.h"
#include "basMisc.h"
#include "clsPDFViewer.h"
#include "frmDocumentPreview.h"
#include "frmExportAction.h"
#include "frmExportSettings.h"

#include <QApplication>

namespace {

// The window active at the moment of the call becomes the dialog's parent; it is null when the
// application has no active window.
QWidget* owner() { return QApplication::activeWindow(); }

} // namespace

ExportActionResult RPExportActionShow(const ExportActionRequest& request)
{
    frmExportAction run(owner());
    run.setFormType(request.FormType);
    run.setChartType(request.ChartType);
    run.setChartIDs(request.ChartFeatID, request.ChartAxisID, request.ChartSpecFeatID, request.ChartSpecAxisID);
    run.setFileName(request.FileName);
    ExportActionResult result;
    result.ActionReturnEvent = run.ShowModal();
    result.Preview = {run.PreviewFiles(), run.PreviewFilesFD(), run.PreviewFilesOR()};
    return result;
}

ExportSettingsResult RPExportSettingsShow(const ExportSettingsRequest& request)
{
    frmExportSettings settings(owner());
    settings.setFormType(request.FormType);
    settings.setSingleDoc(request.SingleDoc);
    settings.setSingleDocName(request.SingleDocName);
    ExportSettingsResult result;
    result.ActionReturnEvent = settings.ShowModal();
    result.FileName = settings.FileName();
    return result;
}

void RPDocumentPreviewShow(const PreviewFileLists& files)
{
    // With no files in the lists there is nothing to show, so no dialog is built.
    if (files.Empty())
        return;
    frmDocumentPreview preview(owner());
    preview.setPreviewFiles(files.Files);
    preview.setPreviewFilesFD(files.FilesFD);
    preview.setPreviewFilesOR(files.FilesOR);
    preview.ShowModal();
}

QString RPDocPrint(const QString& path, const EAPrintRequest& request)
{
    clsPDFViewer viewer;
    if (!viewer.OpenFile(path))
        return QStringLiteral("The file cannot be opened for printing: ") + path;
    const QString range = EAPrintRangeText(viewer.PageCount(), request.range, request.from, request.to);
    // At least one copy is printed, so a request for 0 copies still prints once. The first failure
    // ends the loop, and copies already sent stay printed.
    for (long copy = 0; copy < std::max(1L, request.copies); ++copy) {
        const QString failure = viewer.Print(EACurrentPrinter(), range, request.scaleToMargins, request.landscape);
        if (!failure.isEmpty())
            return failure;
    }
    viewer.CloseDocument();
    return QString();
}

bool RPMenuExport(long mode, long option)
{
    const bool print = mode == 1, preview = mode == 2, quick = option == 1;
    long formType = preview ? 2 : print ? 1 : 0;
    QString fileName;
    if (!quick && !preview) {
        frmExportSettings settings(owner());
        settings.setFormType(print ? 1 : 0);
        if (settings.ShowModal() != arDataChanged)
            return false;
        fileName = settings.FileName();
    } else {
        // Quick print is tested first, so option 1 gives form type 1 under every mode; otherwise
        // only a preview gets here, with 2. The file name stays empty on this path because the
        // settings dialog is skipped.
        formType = quick ? 1 : 2;
    }
    // Declared outside the block below so that they outlive the run dialog, which is destroyed
    // before the preview opens.
    PreviewFileLists lists;
    long result = 0;
    {
        frmExportAction run(owner());
        run.setFormType(formType);
        run.setFileName(fileName);
        run.setPPAPVerificationReport(option == 3);
        run.setSummaryReport(option == 2);
        result = run.ShowModal();
        if (formType == 2)
            lists = {run.PreviewFiles(), run.PreviewFilesFD(), run.PreviewFilesOR()};
    }
    if (!lists.Empty())
        RPDocumentPreviewShow(lists);
    // A preview run never counts as done, whatever its dialog returned.
    const bool done = formType != 2 && result == arDataChanged;
    if (done)
        MCPRExternal();
    return done;
}
