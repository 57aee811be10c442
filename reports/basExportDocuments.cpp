/*
 * Turns a list of reports into PDF files and hands each finished file on to the preview list, the
 * printer or a viewer. The caller fills an EADocumentLoop, and EADocumentsRun opens a document
 * when none is open, draws one report per pass and closes the document after that report or, when
 * shared, after the last one. The steps work on the shared export run (EARun), job options (EAJob)
 * and PDF engine (EAPDF), so one document is open at a time. The lookups at the end turn feature
 * and axis ids into objects and names for the titles.
 */
#include "basExportDocuments.h"

#include "DataMatrixGlobals.h"
#include "basDataInterfaceMerge.h"
#include "basExportAction.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "basExportPages.h"
#include "basExportRun.h"
#include "clsPDFEngine.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

} // namespace

bool EADocumentTarget(bool exportKind, const QString& typedName, QString& folder, QString& name)
{
    const QString exportFolder = INIValueGet(114).ToString().trimmed();
    if (exportKind && !typedName.trimmed().isEmpty() && !exportFolder.isEmpty()) {
        folder = exportFolder;
        name = typedName.trimmed();
    } else {
        folder = Utilix().FolGetTemp();
        name = Utilix().FilName(Utilix().FilGetTemp(folder), true);
    }
    // A missing folder and a path that names a file both fail isDir. The outputs are already
    // filled in by now, so a caller must test the result before using them.
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

QString EADocumentSuffix()
{
    const QString suffix = INIValueGet(117).ToString().trimmed();
    // The suffix becomes part of a file name, where a slash or backslash would point into another
    // folder, so both are refused in addition to the FilValidName test.
    if (!suffix.isEmpty() && Utilix().FilValidName(suffix) && !suffix.contains(u'/') && !suffix.contains(u'\\'))
        return suffix;
    INIValueSet(117, QStringLiteral("_"));
    return QStringLiteral("_");
}

QString EADocumentName(const QString& base, const QString& suffix, long j)
{
    return j <= 1 ? base : base + suffix + QString::number(j);
}

EAOverwrite EADocumentOverwrite(const QString& path, const QString& name, const QString& typedName, bool& yesToAll)
{
    // With one document per report only the first can carry the typed name, so "Study" passes
    // without a question while an existing "Study_2" is still asked about.
    if (name == typedName || !QFileInfo::exists(path))
        return EAOverwrite::Write;
    if (!yesToAll) {
        // Yes goes on to the deletion, and Yes to All also sets the caller's flag so that later
        // documents skip the question. No gives up this document; any other answer ends the run.
        const long answer = MCMsgBox(QStringLiteral("File Exists"),
                                     QStringLiteral("File already exists:\r\n") + name +
                                         QStringLiteral("\r\n\r\nDo you wish to overwrite?"),
                                     mbYesYesToAllNo);
        if (answer == arNo)
            return EAOverwrite::Skip;
        if (answer == arYesToAll)
            yesToAll = true;
        else if (answer != arYes)
            return EAOverwrite::Cancel;
    }
    // A failed deletion matters only while the file is still there; if it has vanished in the
    // meantime, the path is free anyway.
    if (!MCFileAction(faDelete, path, QString(), true) && QFileInfo::exists(path)) {
        EA_EXErrorMsg(name + QStringLiteral(".pdf"), QStringLiteral("The existing file could not be replaced."));
        return EAOverwrite::Skip;
    }
    return EAOverwrite::Write;
}

QString EADocumentAxisName(const QString& featureName, const QString& axisName)
{
    // 35 characters stay whole; 36 become 32 plus three dots, which is 35 again, so the feature
    // part is never longer than that.
    const QString feature = featureName.size() > 35 ? featureName.left(32) + QStringLiteral("...") : featureName;
    return feature + QStringLiteral(" - ") + axisName;
}

bool EADocumentDeliver(const QString& path, const QString& displayName, EADocumentUse use, long& openedCount)
{
    EAExportJob& job = EAJob();
    ++job.DocumentsWritten;
    // Preview returns here, so the print and open options have no effect on it, though the
    // document has been counted.
    if (use == EADocumentUse::Preview) {
        EA_EXPreviewAppend(path, displayName, EARun().IsLandscape);
        return true;
    }
    if (use == EADocumentUse::Print || job.ExportOptions.Print) {
        EAMessage(1, QStringLiteral("Printing Document"));
        EA_DocPrint(path);
    }
    // The count is passed in by the caller and lasts for the run: the tenth document still opens,
    // the eleventh is written but not opened.
    if (use == EADocumentUse::Export && job.ExportOptions.Open && openedCount < 10) {
        ++openedCount;
        EA_DocOpen(path);
    }
    return true;
}

EADocumentUse EADocumentUseOf(long formType)
{
    switch (formType) {
    case 5: case 7: case 9: case 13: return EADocumentUse::Print;
    case 11: case 12: case 15: return EADocumentUse::Preview;
    default: return EADocumentUse::Export;
    }
}

namespace {

void runEnd(long count)
{
    QCoreApplication::processEvents();
    // A single document's progress would otherwise not be seen.
    if (count <= 1)
        Utilix().Pause(0.05f);
}

// Drops what the failed report drew: the whole document when it has nothing else.
void pagesDrop(bool& documentOpen, long firstPage)
{
    EAExportRun& run = EARun();
    clsPDFEngine& pdf = EAPDF();
    // firstPage is the page count before the failed report began. Zero means the document holds
    // nothing else, and clearing the caller's flag makes the next report open a new one.
    if (firstPage <= 0) {
        pdf.Abort();
        documentOpen = false;
        run.PageNumberFields.clear();
        return;
    }
    pdf.RemovePagesFrom(firstPage);
    // Field pages count from 1: with 3 pages before the failed report, its fields are on page 4
    // and up. Left in the list, they would refer to removed pages.
    std::erase_if(run.PageNumberFields, [&](const DeferredPageField& f) { return f.page > firstPage; });
}

} // namespace

bool EADocumentsRun(const EADocumentLoop& loop)
{
    EAExportRun& run = EARun();
    const EADocumentUse use = EADocumentUseOf(run.FormType);
    const QString suffix = EAJob().ExportOptions.FileSuffix;
    EAProgress(0, loop.Count, 0);
    bool documentOpen = false, yesToAll = false;
    long opened = 0;
    QString path, name;
    for (long j = 1; j <= loop.Count; ++j) {
        // This is reached for every report with its own document, but in a shared one only for the
        // first report, or again after a failed report left the document empty and it was dropped.
        if (!documentOpen) {
            name = loop.OnePerDocument ? EADocumentName(loop.Name, suffix, j) : loop.Name;
            path = QDir(loop.Folder).filePath(name + QStringLiteral(".pdf"));
            const EAOverwrite answer = EADocumentOverwrite(path, name, loop.TypedName, yesToAll);
            if (answer == EAOverwrite::Cancel) {
                // No document is open at this point, so there is nothing to abort, and those
                // finished earlier stay delivered.
                run.CancelRequested = true;
                runEnd(loop.Count);
                return true;
            }
            if (answer == EAOverwrite::Skip) {
                // The shared document is not to be replaced: nothing of this run is written.
                if (!loop.OnePerDocument)
                    break;
                EAProgress(0, loop.Count, j);
                continue;
            }
        }
        EAMessage(0, QStringLiteral("Creating: ") + name + QStringLiteral(".pdf"));
        // j counts from 1 and the lists from 0. value() gives an empty string past the end, which
        // leads to empty names, so short or empty id lists do no harm.
        const auto [feature, axis] = EAFeatureAxisNames(loop.FeatIDs.value(j - 1), loop.AxisIDs.value(j - 1));
        const QString title = loop.Title ? loop.Title(j) : feature + QStringLiteral(", ") + axis;
        EAMessage(1, title);
        QCoreApplication::processEvents();
        const long firstPage = documentOpen ? EAPDF().pageCount() : 0;
        const bool begun = documentOpen ? EA_DocPageInitialize(true) : EA_PDFInitialize(path, false);
        // A page that could not be begun must not mark an open document as closed, so the flag can
        // only be raised here.
        documentOpen = documentOpen || begun;
        const bool drawn = begun && loop.Page(j);
        // Tested before the failure branch, so that a page cut short by Cancel is not reported as
        // an error.
        if (run.CancelRequested) {
            if (EAPDF().DocumentOpen())
                EAPDF().Abort();
            return false;
        }
        if (!drawn) {
            EA_EXErrorMsg(name + QStringLiteral(".pdf"), QStringLiteral("The page of ") + title +
                                                             QStringLiteral(" could not be made and was left out."));
            if (documentOpen)
                pagesDrop(documentOpen, firstPage);
        }
        // A shared document is closed here even when its last report failed, as long as earlier
        // pages remain in it.
        if (documentOpen && (loop.OnePerDocument || j == loop.Count)) {
            documentOpen = false;
            // The "of m" part needs the final page count, so these fields are filled after the
            // last page and before EA_DocEnd.
            if (loop.PageNumbers)
                EA_DocPageNumbersAdd();
            EA_DocPageWatermark();
            if (EA_DocEnd()) {
                const QString shown = !loop.OnePerDocument ? loop.SharedName
                                      : loop.PreviewName ? loop.PreviewName(j)
                                                         : EADocumentAxisName(feature, axis);
                EADocumentDeliver(path, shown, use, opened);
            } else {
                EA_EXErrorMsg(name + QStringLiteral(".pdf"), QString());
            }
        }
        EAProgress(0, loop.Count, j);
        QCoreApplication::processEvents();
    }
    EAMessage(0, QStringLiteral("Done"));
    EAMessage(1, QString());
    runEnd(loop.Count);
    return true;
}

std::shared_ptr<clsFeature> EAFeature(const QString& featID)
{
    return gDataMatrix && !featID.isEmpty() ? gDataMatrix->Feature(featID) : nullptr;
}

std::shared_ptr<clsAxis> EAAxis(const QString& featID, const QString& axisID)
{
    const std::shared_ptr<clsFeature> feature = EAFeature(featID);
    return feature && !axisID.isEmpty() ? feature->Axis(axisID) : nullptr;
}

std::pair<QString, QString> EAFeatureAxisNames(const QString& featID, const QString& axisID)
{
    const std::shared_ptr<clsFeature> feature = EAFeature(featID);
    const std::shared_ptr<clsAxis> axis = EAAxis(featID, axisID);
    return {feature ? feature->FeatureInfo(2).ToString() : QString(), axis ? axis->AxisInfo(2).ToString() : QString()};
}

QString EAReportItemTitle(long item, const QString& fallback)
{
    // A title made only of spaces counts as missing.
    const QString title = DIReportItemName(item).trimmed();
    return title.isEmpty() ? fallback : title;
}
