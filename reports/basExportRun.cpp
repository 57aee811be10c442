/*
 * Runs an export job from the stored settings to PDF files that are printed, previewed, saved or
 * opened. EA_EXRun starts it: the settings are read first, then the form type selects form-design
 * reports, existing preview files, or one of the chart and gauge documents. For form designs the
 * path goes from the list of designs to the documents of each design, and each document is
 * composed, numbered, written and delivered before the next begins. Options, names and counters
 * are shared through EAJob(), while the form type, the Cancel flag and the error text are in
 * EARun(). The form type has to be set before EA_EXRun, since it decides both what is read and
 * what is run.
 */
#include "basExportRun.h"

#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "ReportServices.h"
#include "RuntimeError.h"
#include "Variant.h"
#include "basDataInterface.h"
#include "basExportCharts.h"
#include "basExportCombo.h"
#include "basExportDataSheet.h"
#include "basExportDocuments.h"
#include "basExportGRR.h"
#include "basExportPPAP.h"
#include "basExportPPAPVerification.h"
#include "basExportPages.h"
#include "basMisc.h"
#include "basSettings.h"
#include "basVelquor.h"
#include "clsDataMatrix.h"
#include "clsPDFEngine.h"
#include "clsUtilix.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");

// Runs a procedure body under its error label. False is the result handed over for a body that
// ends in an error, so callers see it like an ordinary failure.
template <typename F>
bool trap(const char* procedure, F&& body)
{
    return vq::Trap(kLabel + QLatin1String(procedure), false, std::forward<F>(body));
}

void doEvents() { QCoreApplication::processEvents(); }

// Only the value 1 counts as on; any other number, such as 2 or -1, is off.
bool settingOn(long id, long element = -1) { return INIValueGet(id, element).ToDouble() == 1; }

// Gives 0 when no data matrix is loaded, so callers have to allow for an empty set.
long sampleCount() { return gDataMatrix ? gDataMatrix->SampleCount(false) : 0; }

// Form types in neither this list nor the preview list, such as 0, 4, 6, 8, 10 and 14, are treated
// as exports.
bool isPrintKind(long formType)
{
    return formType == 1 || formType == 3 || formType == 5 || formType == 7 || formType == 9 || formType == 13;
}
bool isPreviewKind(long formType) { return formType == 2 || formType == 11 || formType == 12 || formType == 15; }

// The suffix is stored twice: the copy directly in the job is the one used here to build file
// names.
void exportOptionsRead()
{
    EAExportJob& job = EAJob();
    job.ExportOptions.Open = settingOn(112);
    job.ExportOptions.Print = settingOn(113);
    job.ExportOptions.FilePath = INIValueGet(114).ToString();
    const QString suffix = EADocumentSuffix();
    job.ExportOptions.FileSuffix = suffix;
    job.FileSuffix = suffix;
}

// At least one copy is requested, also when the setting is empty or 0. Elements 0 and 1 of setting
// 111 are the first and last page of the range.
void printOptionsRead()
{
    EAExportJob& job = EAJob();
    job.PrintOptions.Copies = std::max(1L, long(INIValueGet(109).ToLong()));
    job.PrintOptions.PagesRange = INIValueGet(110).ToLong() == 1;
    job.PrintOptions.PageFrom = INIValueGet(111, 0).ToLong();
    job.PrintOptions.PageTo = INIValueGet(111, 1).ToLong();
    job.PrintOptions.ScaleToMargins = settingOn(243);
}

void sampleOptionsRead()
{
    EAExportJob& job = EAJob();
    job.SampleOptions.RowSelection = INIValueGet(108).ToLong();
    job.SampleOptions.AllSamples = settingOn(115);
    job.SampleOptions.MultiLineSM = INIValueGet(116).ToLong();
    job.SampleOptions.FileStart = INIValueGet(119).ToLong();
    job.SampleOptions.FileEnd = INIValueGet(120).ToLong();
}

QString currentFormDesign() { return gProgramState().SettingsName[0]; }

// Builds the list of form designs to run, with the current design as the fallback when nothing is
// stored. In a preview (form type 2) setting 127 puts the current design in front and setting 128
// admits the names after the first. Example: current A, stored B, A, C and both settings on gives
// A, B, A, C, and the repeated A is dropped, leaving A, B, C. With 128 off only A remains.
void formDesignListRead(long formType)
{
    EAExportJob& job = EAJob();
    job.FormDesignList.clear();
    QString stored = INIValueGet(107).ToString();
    const QString current = currentFormDesign();
    if (stored.isEmpty()) {
        job.FormDesignList << current;
        return;
    }
    if (formType == 2 && settingOn(127))
        stored = current + u'\t' + stored;
    const QStringList names = stored.split(u'\t');
    for (int i = 0; i < names.size(); ++i) {
        const QString& name = names[i];
        if (name.trimmed().isEmpty())
            continue;
        // The first name is taken without the tests below; they would otherwise drop the current
        // design that was just put in front.
        if (i == 0) {
            job.FormDesignList << name;
            continue;
        }
        if (!(settingOn(128) || formType != 2))
            continue;
        // Outside a preview a repeated name is kept and produces its documents again.
        if (formType == 2 && name.compare(current, Qt::CaseInsensitive) == 0)
            continue;
        job.FormDesignList << name;
    }
}

// A written document: listed for the preview, printed or opened as the job asks.
void documentFinish(const QString& path, const QString& displayName)
{
    const long formType = EARun().FormType;
    // Every document of a form-design report may be opened: no limit on their count.
    long opened = 0;
    EADocumentDeliver(path, displayName,
                      formType == 2   ? EADocumentUse::Preview
                      : formType == 1 ? EADocumentUse::Print
                                      : EADocumentUse::Export,
                      opened);
}

// The composition of one document; false when it failed or was cancelled.
bool documentCompose(const QString& formDesign)
{
    // The order of the tests sets the precedence: verification report, then summary, then PPAP
    // format, then the dimensional report. PPAPFormat comes from EA_DocSettingsRead, which must
    // have run for this form design.
    const EAExportJob& job = EAJob();
    if (job.PPAPVerificationReport)
        return EA_DocSampleInfo() && EA_DocPPAPVerificationCreate(formDesign);
    if (job.SummaryReport)
        return EA_DocPageSummaryReport(formDesign);
    if (job.DocumentSettings.PPAPFormat)
        return EA_DocPPAPCreate(formDesign) && EA_DocPPAPItemOKRejCTAdd();
    if (!EA_DocSampleInfo())
        return false;
    // The grid reads its samples from the run, so EA_DocSampleInfo comes first; the object lives
    // on the stack and must outlast EA_DocPages.
    EADataSheetGrid grid;
    return EA_DocPages(formDesign, &grid);
}

} // namespace

// One job for the whole process, created on first use. EAJobReset assigns to the same object, so
// references taken earlier stay valid but then see the reset values.
EAExportJob& EAJob()
{
    static EAExportJob job;
    return job;
}

// The Message and Progress callbacks go back to their defaults too, so they have to be set after
// the reset, as does the form type.
void EAJobReset()
{
    EAJob() = EAExportJob();
    EARunReset();
}

// Without a callback the text is dropped, which lets a job run with no window attached.
void EAMessage(int line, const QString& text)
{
    if (EAJob().Message)
        EAJob().Message(line, text);
}

void EAProgress(long minimum, long maximum, long value)
{
    if (EAJob().Progress)
        EAJob().Progress(minimum, maximum, value);
}

// Stores the form type and the word that starts the progress messages, and returns the caption.
// For 11 the word is "Generating" and the caption "Generating Preview".
QString EA_FormTypeInitialize(long formType)
{
    EAExportRun& run = EARun();
    run.FormType = formType;
    if (isPrintKind(formType)) {
        run.ActionWord = QStringLiteral("Printing");
        return QStringLiteral("Printing");
    }
    if (isPreviewKind(formType)) {
        run.ActionWord = QStringLiteral("Generating");
        return QStringLiteral("Generating Preview");
    }
    run.ActionWord = QStringLiteral("Exporting");
    return QStringLiteral("Export to PDF");
}

// The result comes from the Cancel flag and the count of written documents, not from what
// EA_EXAction returns. If one of three preview files cannot be copied, two are still counted and
// the result is 11; 4 means that nothing was written or the run was cancelled.
long EA_EXRun()
{
    EA_EXAction();
    EAExportJob& job = EAJob();
    job.ActionReturnEvent = !EARun().CancelRequested && job.DocumentsWritten > 0 ? 11 : 4;
    return job.ActionReturnEvent;
}

// Picks the procedure by form type after the settings are read: 0 to 2 form-design reports, 3 and
// 4 existing preview files, 5 to 8 and 12 a chart, 9 to 11 gauge R&R, 13 to 15 combo charts.
// Another form type returns false.
bool EA_EXAction()
{
    return trap("EA_EXAction", [&] {
        if (!EA_EXInitialize())
            return false;
        const long formType = EARun().FormType;
        if (formType >= 0 && formType <= 2)
            return EA_EXCreateAction();
        if (formType == 3 || formType == 4)
            return EA_EXDPAction();
        const EAExportJob& job = EAJob();
        if ((formType >= 5 && formType <= 8) || formType == 12)
            return EA_DocCreateCP({job.ChartType, job.ChartFeatID, job.ChartAxisID, job.ChartSpecFeatID,
                                   job.ChartSpecAxisID, job.FileName});
        if (formType >= 9 && formType <= 11)
            return EA_DocCreateGRR(job.FileName);
        if (formType >= 13 && formType <= 15)
            return EA_DocCreateCC(job.FileName);
        return false;
    });
}

// Reads just the settings the form type needs. Form types 0 to 2 return early, after their sample
// range has been fitted to the loaded data; the others continue with print or export options and
// then their own sample options.
bool EA_EXInitialize()
{
    return trap("EA_EXInitialize", [&] {
        EAExportJob& job = EAJob();
        const long formType = EARun().FormType;
        if (formType >= 0 && formType <= 2) {
            formDesignListRead(formType);
            if (formType == 1)
                job.FileSuffix = QStringLiteral("_");
            sampleOptionsRead();
            EARun().LogoScale = INIValueGet(18).ToLong();
            EARun().LogoWidth = INIValueGet(19).ToLong();
            EARun().LogoHeight = INIValueGet(20).ToLong();
            // The stored range may not fit the data now loaded. With 5 samples last is 4, so a
            // stored range of 2 to 9 becomes 2 to 4. Without samples last is 0, which keeps the
            // bounds of the clamp in order.
            const long last = std::max(0L, sampleCount() - 1);
            job.SampleOptions.FileStart = std::clamp(job.SampleOptions.FileStart, 0L, last);
            job.SampleOptions.FileEnd = std::clamp(job.SampleOptions.FileEnd, 0L, last);
            // Depends on the clamped values: a range of 0 to 4 out of 5 samples counts as all
            // samples, 2 to 4 does not.
            job.AllSamplesInOne = job.SampleOptions.MultiLineSM == 0 &&
                                  (job.SampleOptions.AllSamples ||
                                   (job.SampleOptions.FileStart == 0 && job.SampleOptions.FileEnd == last));
            EA_PDFPilotInitialize();
            if (formType == 0) {
                exportOptionsRead();
                printOptionsRead();
            } else if (formType == 1) {
                printOptionsRead();
            }
            return true;
        }
        if (isPrintKind(formType)) {
            // Form types 3 and 4 print or copy PDFs that already exist, so they need no writer.
            if (formType != 3)
                EA_PDFPilotInitialize();
            printOptionsRead();
        } else {
            if (formType != 4)
                EA_PDFPilotInitialize();
            exportOptionsRead();
            // Exports read the print options as well, because an exported file can also be
            // printed.
            printOptionsRead();
        }
        // These form types work on all samples whatever setting 115 says. Form types 7, 8 and 12
        // upwards follow the setting, and 3 and 4 leave the sample options alone.
        if (formType == 5 || formType == 6 || (formType >= 9 && formType <= 11)) {
            job.SampleOptions.MultiLineSM = INIValueGet(116).ToLong();
            job.SampleOptions.AllSamples = true;
        } else if (formType >= 7) {
            job.SampleOptions.MultiLineSM = INIValueGet(116).ToLong();
            job.SampleOptions.AllSamples = settingOn(115);
        }
        return true;
    });
}

// A clsPDFEngine already in place is kept and used again; a null pointer or an engine of another
// class is replaced.
bool EA_PDFPilotInitialize()
{
    EAMessage(0, QStringLiteral("Initializing PDF Engine"));
    doEvents();
    // The writer is our own class: nothing to register, it only has to exist.
    if (!dynamic_cast<clsPDFEngine*>(PDFEngine.get()))
        PDFEngine = std::make_shared<clsPDFEngine>();
    return true;
}

// Makes the documents of each form design in turn. True means that the list was worked through
// without Cancel, not that each document succeeded: the result of EA_DocCreate is not used, so one
// failing design does not stop the rest.
bool EA_EXCreateAction()
{
    return trap("EA_EXCreateAction", [&] {
        EAExportJob& job = EAJob();
        EAExportRun& run = EARun();
        // Kept apart because FileName is overwritten for later designs, whose names are built from
        // this base.
        job.BaseFileName = job.FileName;
        // A typed name needs both a name and a folder and applies to form type 0 only; printing
        // and previewing work with temporary files.
        const bool typedName =
            !job.BaseFileName.trimmed().isEmpty() && !job.ExportOptions.FilePath.trimmed().isEmpty() && run.FormType == 0;
        // The temporary folder is made here: start-up removes it, so it may be gone.
        job.DocumentFolder = typedName ? job.ExportOptions.FilePath : Utilix().FolGetTemp(false);
        for (int i = 0; i < job.FormDesignList.size(); ++i) {
            if (run.CancelRequested)
                break;
            if (!typedName) {
                const QString temp = Utilix().FilGetTemp(job.DocumentFolder);
                job.FileName = temp.isEmpty() ? QString() : Utilix().FilName(temp, true);
                if (job.FileName.isEmpty()) {
                    // Without a temporary name this design is reported and left out, and the loop
                    // goes on with the next.
                    EA_EXErrorMsg(job.FormDesignList[i], QStringLiteral("No temporary file could be made in ") +
                                                             job.DocumentFolder + u'.');
                    continue;
                }
            } else if (i > 0) {
                // The first design keeps the typed name. With base "Part" and suffix "_", the
                // third design (i = 2) is named "Part_Doc2".
                job.FileName = job.BaseFileName + job.FileSuffix + QStringLiteral("Doc") + QString::number(i);
            }
            EA_DocCreate(job.FormDesignList[i]);
        }
        // The engine may still be unset here, hence the test before the unfinished document is
        // dropped.
        if (run.CancelRequested) {
            if (PDFEngine)
                EAPDF().Abort();
            return false;
        }
        return true;
    });
}

// Reads a form design's settings file into a fresh object and stores it in the job at the end, so
// no value of the previous design is carried over. Each value read through the helpers is also
// kept in Values under "section/key"; calls whose result is not used are there to fill that table
// with the value or its default.
void EA_DocSettingsRead(const QString& formDesign)
{
    EADocumentSettings s;
    const QString file =
        Utilix().PathBuild(gProgramState().SettingsFolder[0], formDesign + u'.' + gProgramState().SettingsExtension[0]);
    auto text = [&](const char* section, const QString& key, const QString& fallback) {
        const QString value = INICTValueRead(file, QLatin1String(section), key, fallback);
        s.Values.insert(QLatin1String(section) + u'/' + key, value);
        return value;
    };
    // Text that is not a number gives the fallback, and decimals are cut off: 7.9 becomes 7.
    auto number = [&](const char* section, const char* key, long fallback) {
        double v = 0;
        return vq::ParseNumber(text(section, QLatin1String(key), QString::number(fallback)), &v) ? long(v) : fallback;
    };
    // A flag is on only for the text "1", blanks around it ignored.
    auto flag = [&](const char* section, const char* key, long fallback) {
        return text(section, QLatin1String(key), QString::number(fallback)).trimmed() == QLatin1String("1");
    };
    s.ChartSize = number("DataSheet", "Chart Size", 20);
    s.ChartResolution = number("DataSheet", "Chart Resolution", 50);
    s.BaseFontChars = number("DataSheet", "Base Font Chars", 11);
    s.ChartPointSize = number("DataSheet", "Chart Point Size", 35);
    s.JpgResolution = number("DataSheet", "Jpg Resolution", 75);
    s.OpenAtTop = flag("DataSheet", "Open at Top", 0);
    s.SMSelection = flag("DataSheet", "SM Selection", 0);
    s.SMSelCount = number("DataSheet", "SM Sel Count", 6);
    // A count outside 1 to 15 is replaced by 6 and not moved to the nearest limit, so 20 gives 6.
    // EA_DocCount divides by this value.
    if (s.SMSelCount < 1 || s.SMSelCount > 15)
        s.SMSelCount = 6;
    s.ReportDeviation = flag("DataSheet", "Report Deviation", 0);
    s.UseTBH = flag("DataSheet", "Use TBH", 0);
    for (const char* key : {"Titles Show", "Titles FRN", "CH Backcolour", "ST Backcolour"})
        text("Data Sheet AD Titles", QLatin1String(key), QStringLiteral("1"));
    text("Data Sheet AD Titles", QStringLiteral("Titles Abb SP"), QStringLiteral("0"));
    for (int i = 0; i <= 4; ++i)
        text("Data Sheet AD Titles", QStringLiteral("Titles Backcolour%1").arg(i), QStringLiteral("1"));
    s.PrintRelativePFInfo = flag("Main", "Print Relative PF Info", 0);
    for (int i = 0; i <= 6; ++i)
        text("Line Stats", QStringLiteral("Stat%1").arg(i), QStringLiteral("0"));
    for (const char* key : {"OK Title", "Reject Title", "Item Title", "Samples Title", "Nom Spec Info Title1",
                            "Nom Spec Info Title2"})
        text("PPAP", QLatin1String(key), QString());
    for (const char* key : {"Grid Backcolour", "First Column Fill", "OK Rej Show as Asterisk", "Ok Rej Mark Rej",
                            "Ok Rej NT as OK"})
        text("PPAP", QLatin1String(key), QStringLiteral("1"));
    for (const char* key : {"SS Combine Meas Note", "Nom Spec Info"})
        text("PPAP", QLatin1String(key), QStringLiteral("0"));
    // These two come from the program settings and not from the form design's file, so they hold
    // for each design of a run.
    s.PPAPFormat = settingOn(278);
    s.PPAPSort = settingOn(279);
    EAJob().DocumentSettings = s;
    EARun().JpgResolution = s.JpgResolution;
    EARun().PrintRelativePFInfo = s.PrintRelativePFInfo;
}

// Number of documents for one form design: 1 when MultiLineSM is 0, otherwise the samples divided
// by the samples per document, rounded up. 13 samples at 6 per document give (13 + 5) / 6 = 3.
// Without samples it is still 1, so a document is made.
long EA_DocCount()
{
    const EAExportJob& job = EAJob();
    if (job.SampleOptions.MultiLineSM == 0)
        return 1;
    // The range includes both ends and may be given in either order: 4 to 9 and 9 to 4 are both 6
    // samples.
    const long samples = job.SampleOptions.AllSamples
                             ? sampleCount()
                             : std::labs(job.SampleOptions.FileEnd - job.SampleOptions.FileStart) + 1;
    const long perDocument = std::max(1L, job.DocumentSettings.SMSelCount);
    return std::max(1L, (samples + perDocument - 1) / perDocument);
}

QString EA_DocName(long j)
{
    const EAExportJob& job = EAJob();
    return EADocumentName(job.FileName, job.FileSuffix, j);
}

// Fills the run with the sample ids of the document about to be composed. The old ids are cleared
// first, so a failure leaves the list empty instead of showing the previous document's samples.
// Having no samples is a success with an empty list.
bool EA_DocSampleInfo()
{
    return trap("EA_DocSampleInfo", [&] {
        EAExportJob& job = EAJob();
        EAExportRun& run = EARun();
        run.DocumentSampleIds.clear();
        if (sampleCount() == 0)
            return true;
        vq::VArray ids;
        long count = -1;
        const long direction = job.SampleOptions.AllSamples ? 1 : 0;
        const long mode = job.AllSamplesInOne ? 0 : 1;
        // DocumentsDone counts samples rather than documents: EA_DocCreate adds SMSelCount after
        // each one, so at 6 per document the third call passes 12.
        if (!DISMExportList(ids, count, direction, mode, job.SampleOptions.FileStart, job.SampleOptions.FileEnd,
                            job.DocumentSettings.SMSelCount, job.DocumentsDone))
            return false;
        for (const vq::Variant& id : ids.Data())
            run.DocumentSampleIds << id.ToString();
        return true;
    });
}

// Makes all documents of one form design. The settings are read before anything else uses them,
// since the number of documents, the PPAP choice and the mirror flag depend on them. A document
// that fails is reported and the loop continues; false is returned for a missing folder or an
// error caught by the trap.
bool EA_DocCreate(const QString& formDesign)
{
    return trap("EA_DocCreate", [&] {
        EAExportJob& job = EAJob();
        EAExportRun& run = EARun();
        if (!Utilix().FolExists(job.DocumentFolder)) {
            EA_EXErrorMsg(formDesign, QStringLiteral("The folder does not exist: ") + job.DocumentFolder);
            return false;
        }
        EA_DocSettingsRead(formDesign);
        // PPAP documents show mirrored negative nominals as setting 305 says; the flag never
        // outlives the form design's documents, also after an error.
        struct MirrorScope {
            explicit MirrorScope(bool on) { gMirrorNegNominal = on; }
            ~MirrorScope() { gMirrorNegNominal = false; }
        } mirror((job.DocumentSettings.PPAPFormat || job.PPAPVerificationReport) && settingOn(305));
        // When one document has room for all samples they are treated as a single set: 5 samples
        // with SMSelCount 6 set the flag.
        if (job.SampleOptions.MultiLineSM == 1 && !job.AllSamplesInOne)
            job.AllSamplesInOne = job.DocumentSettings.SMSelCount >= sampleCount();
        const long count = EA_DocCount();
        job.DocumentsDone = 0;
        // Each document is worth 100 steps, so 3 documents run from 0 to 300.
        EAProgress(1, count * 100, 0);
        // Being local, a "yes to all" answer holds for the documents of this form design and is
        // asked again for the next.
        bool yesToAll = false;
        for (long j = 1; j <= count; ++j) {
            const QString name = EA_DocName(j);
            const QString path = Utilix().PathBuild(job.DocumentFolder, name + QStringLiteral(".pdf"));
            bool skip = false;
            // A document that carries exactly the base name is not asked about here; the question
            // is for names derived from it.
            if (name != job.BaseFileName && !yesToAll && Utilix().FilExists(path)) {
                const long answer = MCMsgBox(QStringLiteral("File Exists"),
                                             QStringLiteral("File already exists:\r\n") + name +
                                                 QStringLiteral("\r\n\r\nDo you wish to overwrite?"),
                                             mbYesYesToAllNo);
                if (answer == arYesToAll)
                    yesToAll = true;
                else if (answer == arNo)
                    skip = true;
                else if (answer != arYes)
                    run.CancelRequested = true;
            }
            if (run.CancelRequested)
                break;
            if (!skip) {
                // An existing file is replaced only when the new one is complete (the writer
                // writes beside it and renames), so a failed composition keeps the old file.
                EAMessage(0, run.ActionWord + QStringLiteral(": ") + formDesign);
                EAMessage(1, QStringLiteral("Creating: ") + name + QStringLiteral(".pdf"));
                doEvents();
                run.DocumentName = formDesign;
                // Compared after a failure to see whether the composition has already reported a
                // reason. If the text is unchanged, an entry without detail is added, so the
                // failure does not go unreported.
                const QString errorsBefore = run.ErrorText;
                const bool composed = EA_PDFInitialize(path, false) && documentCompose(formDesign);
                // Tested before the result, because a cancelled composition also returns false and
                // would otherwise be listed as an error.
                if (run.CancelRequested) {
                    EAPDF().Abort();
                    break;
                }
                if (!composed) {
                    EAPDF().Abort();
                    if (run.ErrorText == errorsBefore)
                        EA_EXErrorMsg(formDesign, QString());
                } else if (!EA_DocPageNumbersAdd() || !EA_DocEnd()) {
                    // Reached when the page numbers or the final write fail. The numbers are drawn
                    // just before EA_DocEnd, as "n of m" needs the full page count and the file
                    // must still be open.
                    EA_EXErrorMsg(formDesign, QStringLiteral("The file could not be written: ") + path);
                } else {
                    EA_DocPageWatermark();
                    documentFinish(path, formDesign);
                }
            }
            // Done for skipped and failed documents too, so the next one still starts at its own
            // samples.
            if (job.SampleOptions.MultiLineSM == 1)
                job.DocumentsDone += job.DocumentSettings.SMSelCount;
            EAProgress(1, count * 100, j * 100);
            if (count == 1)
                Utilix().Pause(0.05f);
        }
        return true;
    });
}

// Prints (form type 3) or exports (form type 4) the PDFs collected by EA_EXPreviewAppend. Paths
// and orientation flags are tab-separated lists matched by position. A file that fails is reported
// and the others still follow; Cancel is checked before each file.
bool EA_EXDPAction()
{
    return trap("EA_EXDPAction", [&] {
        EAExportJob& job = EAJob();
        EAExportRun& run = EARun();
        // Splitting an empty string would give one empty path, so an empty list ends here.
        if (job.PreviewFiles.isEmpty())
            return false;
        const QStringList files = job.PreviewFiles.split(u'\t');
        const QStringList flags = job.PreviewFilesOR.split(u'\t');
        const long n = long(files.size());
        // One step more than there are files, so the bar reaches its end only after the loop.
        EAProgress(0, n + 1, 0);
        for (long i = 0; i < n; ++i) {
            doEvents();
            if (run.CancelRequested)
                return false;
            EAMessage(0, run.ActionWord + QStringLiteral("  ") + QString::number(i + 1) + QStringLiteral(" of ") +
                             QString::number(n));
            // A missing flag counts as portrait. The value has to be set before EA_DocPrint, which
            // takes the orientation from the run.
            run.IsLandscape = i < flags.size() && flags[int(i)].compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
            QString path = files[int(i)];
            if (run.FormType == 3) {
                if (EA_DocPrint(path))
                    ++job.DocumentsWritten;
            } else {
                bool handled = true;
                // With no file name the preview file itself is printed or opened, without a copy.
                // Otherwise the first copy gets the plain name and later ones a number: "Part",
                // then "Part_1" with suffix "_".
                if (!job.FileName.isEmpty()) {
                    const QString name = i == 0 ? job.FileName : job.FileName + job.FileSuffix + QString::number(i);
                    const QString target = Utilix().PathBuild(job.ExportOptions.FilePath, name + QStringLiteral(".pdf"));
                    if (MCFileAction(faCopy, path, target)) {
                        path = target;
                    } else {
                        EA_EXErrorMsg(name + QStringLiteral(".pdf"), QStringLiteral("The file could not be copied to ") + target);
                        handled = false;
                    }
                }
                if (handled) {
                    // Counted once the file is in place; a failure to print or open it afterwards
                    // is reported but does not change the count.
                    ++job.DocumentsWritten;
                    if (job.ExportOptions.Print)
                        EA_DocPrint(path);
                    if (job.ExportOptions.Open)
                        EA_DocOpen(path);
                }
            }
            EAProgress(0, n + 1, i + 1);
        }
        EAProgress(0, n + 1, n + 1);
        Utilix().Pause(0.05f);
        return true;
    });
}

// Limits a page range to the pages that exist and returns it as text. With 5 pages, 3 to 9 gives
// "3-5" and 7 to 9 gives "5-5", because the start is held to the already limited end; 4 to 2 gives
// "2-2". Without a range all pages are meant. Either output pointer may be null.
QString EAPrintRangeText(long pageCount, bool range, long from, long to, long* first, long* last)
{
    long a = 1, b = pageCount;
    if (range) {
        b = std::min(to, pageCount);
        a = std::min(from, b);
    }
    if (first)
        *first = a;
    if (last)
        *last = b;
    return QString::number(a) + u'-' + QString::number(b);
}

// The print service answers with an error text, and an empty one means success. If no service is
// set, a fixed message takes its place, so that case is reported in the same way.
bool EA_DocPrint(const QString& path)
{
    const EAExportJob& job = EAJob();
    EAPrintRequest request;
    request.copies = job.PrintOptions.Copies;
    request.range = job.PrintOptions.PagesRange;
    request.from = job.PrintOptions.PageFrom;
    request.to = job.PrintOptions.PageTo;
    request.scaleToMargins = job.PrintOptions.ScaleToMargins;
    request.landscape = EARun().IsLandscape;
    const QString failure = EAServices().DocPrint ? EAServices().DocPrint(path, request)
                                                  : QStringLiteral("Printing is not available.");
    if (failure.isEmpty())
        return true;
    EA_EXErrorMsg(Utilix().FilName(path), failure);
    return false;
}

bool EA_DocOpen(const QString& path)
{
    if (Utilix().DocOpen(path))
        return true;
    EA_EXErrorMsg(Utilix().FilName(path), QStringLiteral("An Error occurred opening the file."));
    return false;
}

// Adds one entry to each of three tab-separated lists, which must stay in step because
// EA_EXDPAction pairs path and orientation by index. A tab inside a path would shift the pairing.
void EA_EXPreviewAppend(const QString& path, const QString& displayName, bool landscape)
{
    EAExportJob& job = EAJob();
    auto append = [](QString& list, const QString& item) {
        if (!list.isEmpty())
            list += u'\t';
        list += item;
    };
    append(job.PreviewFiles, path);
    append(job.PreviewFilesFD, displayName);
    append(job.PreviewFilesOR, landscape ? QStringLiteral("True") : QStringLiteral("False"));
}

bool EA_DocPageWatermark() { return true; }
