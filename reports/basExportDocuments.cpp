#include "basExportDocuments.h"

#include "DataMatrixGlobals.h"
#include "basDataInterfaceMerge.h"
#include "basExportAction.h"
#include "clsAxis.h"
#include "clsDataMatrix.h"
#include "clsFeature.h"
#include "basExportPages.h"
#include "clsPDFEngine.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsUtilix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool settingOn(long id)
{
    const vq::Variant v = INIValueGet(id);
    return v.IsBoolean() ? v.ToBool() : v.ToString().trimmed() == QLatin1String("1") || v.ToDouble() == 1;
}

void messagesRun() { QCoreApplication::processEvents(); }

} // namespace

EADocumentRun& EADocRun()
{
    static EADocumentRun run;
    return run;
}

void EADocRunReset()
{
    EADocumentRun& run = EADocRun();
    run.PreviewFiles.clear();
    run.PreviewFilesFD.clear();
    run.PreviewFilesOR.clear();
    run.DocumentsOpened = 0;
    run.YesToAll = false;
}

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
    return !folder.isEmpty() && QFileInfo(folder).isDir();
}

QString EADocumentSuffix()
{
    const QString suffix = INIValueGet(117).ToString().trimmed();
    if (!suffix.isEmpty() && Utilix().FilValidName(suffix) && !suffix.contains(u'/') && !suffix.contains(u'\\'))
        return suffix;
    INIValueSet(117, QStringLiteral("_"));
    return QStringLiteral("_");
}

QString EADocumentName(const QString& base, const QString& suffix, long j)
{
    return j <= 1 ? base : base + suffix + QString::number(j);
}

EAOverwrite EADocumentOverwrite(const QString& path, const QString& name, const QString& typedName)
{
    EADocumentRun& run = EADocRun();
    if (name == typedName || !QFileInfo::exists(path))
        return EAOverwrite::Write;
    if (!run.YesToAll) {
        const long answer = MCMsgBox(QStringLiteral("File Exists"),
                                     QStringLiteral("File already exists:\r\n") + name +
                                         QStringLiteral("\r\n\r\nDo you wish to overwrite?"),
                                     mbYesYesToAllNo);
        if (answer == arNo)
            return EAOverwrite::Skip;
        if (answer == arYesToAll)
            run.YesToAll = true;
        else if (answer != arYes)
            return EAOverwrite::Cancel;
    }
    if (!MCFileAction(faDelete, path, QString(), true) && QFileInfo::exists(path)) {
        EA_EXErrorMsg(name + QStringLiteral(".pdf"), QStringLiteral("The existing file could not be replaced."));
        return EAOverwrite::Skip;
    }
    return EAOverwrite::Write;
}

QString EADocumentAxisName(const QString& featureName, const QString& axisName)
{
    const QString feature = featureName.size() > 35 ? featureName.left(32) + QStringLiteral("...") : featureName;
    return feature + QStringLiteral(" - ") + axisName;
}

bool EADocumentDeliver(const QString& path, const QString& displayName, bool landscape, EADocumentUse use)
{
    EADocumentRun& run = EADocRun();
    const QString fileName = QFileInfo(path).fileName();
    if (use == EADocumentUse::Preview) {
        const auto append = [](QString& list, const QString& entry) {
            if (!list.isEmpty())
                list += u'\t';
            list += entry;
        };
        append(run.PreviewFiles, path);
        append(run.PreviewFilesFD, displayName);
        append(run.PreviewFilesOR, landscape ? QStringLiteral("True") : QStringLiteral("False"));
        return true;
    }
    if (use == EADocumentUse::Print || settingOn(113)) {
        EADocumentCaption(1, QStringLiteral("Printing Document"));
        if (!run.Print)
            EA_EXErrorMsg(fileName, QStringLiteral("The document could not be printed."));
        else
            run.Print(path);
    }
    if (use == EADocumentUse::Export && settingOn(112) && run.DocumentsOpened < 10) {
        ++run.DocumentsOpened;
        const bool opened = run.Open ? run.Open(path) : Utilix().DocOpen(path);
        if (!opened && !run.Open)
            EA_EXErrorMsg(fileName, QStringLiteral("An Error occurred opening the file."));
    }
    return true;
}

void EADocumentCaption(long line, const QString& text)
{
    if (EADocRun().Caption)
        EADocRun().Caption(line, text);
    messagesRun();
}

void EADocumentProgressRange(long minimum, long maximum)
{
    if (EADocRun().ProgressRange)
        EADocRun().ProgressRange(minimum, maximum);
}

void EADocumentProgress(long value, const QString& tag)
{
    if (EADocRun().Progress)
        EADocRun().Progress(value, tag);
    messagesRun();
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
    if (firstPage <= 0) {
        pdf.Abort();
        documentOpen = false;
        run.PageNumberFields.clear();
        return;
    }
    pdf.RemovePagesFrom(firstPage);
    std::erase_if(run.PageNumberFields, [&](const DeferredPageField& f) { return f.page > firstPage; });
}

} // namespace

bool EADocumentsRun(const EADocumentLoop& loop)
{
    EAExportRun& run = EARun();
    const EADocumentUse use = EADocumentUseOf(run.FormType);
    const QString suffix = loop.OnePerDocument ? EADocumentSuffix() : QString();
    EADocumentProgressRange(0, loop.Count);
    EADocumentProgress(0, QStringLiteral("0"));
    bool documentOpen = false;
    QString path, name;
    for (long j = 1; j <= loop.Count; ++j) {
        if (!documentOpen) {
            name = loop.OnePerDocument ? EADocumentName(loop.Name, suffix, j) : loop.Name;
            path = QDir(loop.Folder).filePath(name + QStringLiteral(".pdf"));
            const EAOverwrite answer = EADocumentOverwrite(path, name, loop.TypedName);
            if (answer == EAOverwrite::Cancel) {
                run.CancelRequested = true;
                runEnd(loop.Count);
                return true;
            }
            if (answer == EAOverwrite::Skip) {
                // The shared document is not to be replaced: nothing of this run is written.
                if (!loop.OnePerDocument)
                    break;
                EADocumentProgress(j, QString::number(j));
                continue;
            }
        }
        EADocumentCaption(0, QStringLiteral("Creating: ") + name + QStringLiteral(".pdf"));
        const QString title = loop.Title ? loop.Title(j) : QString();
        EADocumentCaption(1, title);
        const long firstPage = documentOpen ? EAPDF().pageCount() : 0;
        const bool begun = documentOpen ? EA_DocPageInitialize(true) : EA_PDFInitialize(path, false);
        documentOpen = documentOpen || begun;
        const bool drawn = begun && loop.Page(j);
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
        if (documentOpen && (loop.OnePerDocument || j == loop.Count)) {
            documentOpen = false;
            if (loop.PageNumbers)
                EA_DocPageNumbersAdd();
            if (EA_DocEnd()) {
                const QString shown = loop.OnePerDocument && loop.PreviewName ? loop.PreviewName(j) : loop.SharedName;
                EADocumentDeliver(path, shown, run.IsLandscape, use);
            } else {
                EA_EXErrorMsg(name + QStringLiteral(".pdf"), QString());
            }
        }
        EADocumentProgress(j, QString::number(j));
    }
    EADocumentCaption(0, QStringLiteral("Done"));
    EADocumentCaption(1, QString());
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
    const QString title = DIReportItemName(item).trimmed();
    return title.isEmpty() ? fallback : title;
}
