#pragma once
// One job of the export window: what the caller asked (form type, file name, report kind, the
// preview lists), the settings read for it, the naming of the documents, the overwrite
// question, printing, opening and the preview lists the run hands back. The window only shows
// the run's messages and progress and serves Cancel; everything else happens here.
//
// A job starts from EAJobReset() (which also starts a fresh EARun()), the caller's fields are
// set on EAJob() and EARun().FormType, then EA_EXRun() does the whole run.

#include "basExportAction.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

// The per-form-design settings of a form-design document ([DataSheet], [Data Sheet AD Titles],
// [Main], [Line Stats] and [PPAP] of the form-design file).
struct EADocumentSettings {
    long ChartSize = 20, ChartResolution = 50, BaseFontChars = 11, ChartPointSize = 35;
    long JpgResolution = 75;
    bool OpenAtTop = false, SMSelection = false, ReportDeviation = false, UseTBH = false;
    long SMSelCount = 6;
    bool PrintRelativePFInfo = false;
    bool PPAPFormat = false, PPAPSort = true;
    // Every other key as read, "Section/Key" to its text (defaults filled in).
    QHash<QString, QString> Values;
};

struct EAExportJob {
    // ---- set by the caller ----
    long ChartType = 0;
    QString ChartFeatID, ChartAxisID, ChartSpecFeatID, ChartSpecAxisID;
    QString FileName;
    bool SummaryReport = false;
    bool PPAPVerificationReport = false;
    // Tab-separated parallel lists: paths, display names, "True"/"False" landscape flags. The
    // preview kinds fill them; print and export of previewed files take them as input.
    QString PreviewFiles, PreviewFilesFD, PreviewFilesOR;

    // ---- the run ----
    long ActionReturnEvent = 0; // 11 done, 4 cancelled or nothing made
    QStringList FormDesignList;
    QString BaseFileName;
    QString DocumentFolder;
    QString FileSuffix;
    struct {
        bool Open = true, Print = false;
        QString FilePath;
        QString FileSuffix = QStringLiteral("_");
    } ExportOptions;
    struct {
        long Copies = 1;
        bool PagesRange = false;
        long PageFrom = 1, PageTo = 1;
        bool ScaleToMargins = false;
    } PrintOptions;
    struct {
        long RowSelection = 0;
        bool AllSamples = true;
        long MultiLineSM = 0;
        long FileStart = 0, FileEnd = 0;
    } SampleOptions;
    bool AllSamplesInOne = false;
    long DocumentsDone = 0;
    EADocumentSettings DocumentSettings;
    // Documents written, printed, copied or listed for preview in this run.
    long DocumentsWritten = 0;

    // ---- shown by the window (unset: nothing shown) ----
    std::function<void(int line, const QString& text)> Message;
    std::function<void(long minimum, long maximum, long value)> Progress;
};

EAExportJob& EAJob();
// A fresh job and a fresh run.
void EAJobReset();

// Caption of the window and the run's action word for a form type ("Printing", "Generating
// Preview" / "Generating", "Export to PDF" / "Exporting").
QString EA_FormTypeInitialize(long formType);

// The whole run: settings, the documents of the form type, then ActionReturnEvent: 11 when not
// cancelled and at least one document was made, else 4. Returns ActionReturnEvent.
long EA_EXRun();
bool EA_EXAction();
bool EA_EXInitialize();
// Creates the process's PDF writer on first use.
bool EA_PDFPilotInitialize();

// Form-design reports (form types 0 to 2) and the documents of one form design.
bool EA_EXCreateAction();
bool EA_DocCreate(const QString& formDesign);
// Reads the form design's per-document settings into EAJob().DocumentSettings.
void EA_DocSettingsRead(const QString& formDesign);
// Number of documents of one form design.
long EA_DocCount();
// The name of document j (from 1) of the current form design: FileName, then FileName +
// suffix + j.
QString EA_DocName(long j);
// The document's sample ids into EARun().DocumentSampleIds.
bool EA_DocSampleInfo();

// Printing and exporting of preview files (form types 3 and 4).
bool EA_EXDPAction();

// Prints one written PDF with the print options; a failure goes into the error text.
bool EA_DocPrint(const QString& path);
// Opens one written PDF with its desktop program; a failure goes into the error text.
bool EA_DocOpen(const QString& path);
// Appends one document to the three preview lists.
void EA_EXPreviewAppend(const QString& path, const QString& displayName, bool landscape);
// The watermark of a finished document (this program draws none).
bool EA_DocPageWatermark();

// The page range printed: with a range, "to" lowered to the page count and "from" to "to";
// else all pages. Text "from-to"; first and last are 1-based.
QString EAPrintRangeText(long pageCount, bool range, long from, long to, long* first = nullptr, long* last = nullptr);

// Shows a message line and the progress of the run (nothing when the window set no handler).
void EAMessage(int line, const QString& text);
void EAProgress(long minimum, long maximum, long value);
