#pragma once
// The documents of a chart-page, combo-chart or gauge R&R run: the folder and names they go
// under ("Study", "Study_2", "Study_3" with one document per report), the question before an
// existing file is replaced, what happens to a finished document (preview list, printing,
// opening) and the progress the export window shows.
//
// The export window owns a run: before it starts one it resets EADocRun() and sets the
// members it serves (printing, opening, progress and captions); afterwards it reads the
// preview lists. A member left unset: printing reports that the document could not be
// printed, opening goes to the desktop's program for PDF files, progress is not shown.

#include <QString>

#include <functional>
#include <memory>
#include <utility>

class clsAxis;
class clsFeature;

struct EADocumentRun {
    std::function<bool(const QString& path)> Print;
    std::function<bool(const QString& path)> Open;
    std::function<void(long line, const QString& text)> Caption;
    std::function<void(long minimum, long maximum)> ProgressRange;
    std::function<void(long value, const QString& tag)> Progress;

    // The preview lists: paths, display names and "True" (landscape) or "False", TAB between.
    QString PreviewFiles, PreviewFilesFD, PreviewFilesOR;
    long DocumentsOpened = 0;
    bool YesToAll = false;
};
EADocumentRun& EADocRun();
// A fresh run: lists, counts and answers cleared, the window's members kept.
void EADocRunReset();

// The run's documents go to the export folder (setting 114) under the name typed, for an
// export whose name and folder are both given; otherwise to the program's temporary folder
// under a new temporary name. False when that folder does not exist.
bool EADocumentTarget(bool exportKind, const QString& typedName, QString& folder, QString& name);

// Setting 117, trimmed; "_" when empty or not usable in a file name (then written back).
QString EADocumentSuffix();

// The name of document j (1-based): the base name for the first, the base, the suffix and j
// for a later one when every report has its own document.
QString EADocumentName(const QString& base, const QString& suffix, long j);

// Before writing path (a document named name): when the name is not the one the user typed
// and the file exists, asks "File Exists" (Yes, Yes to All, No) unless Yes to All was given in
// this run, and deletes the file on Yes.
enum class EAOverwrite { Write, Skip, Cancel };
EAOverwrite EADocumentOverwrite(const QString& path, const QString& name, const QString& typedName);

// The preview name of one axis's document: the feature name (its first 32 characters and
// "..." when longer than 35), " - " and the axis name.
QString EADocumentAxisName(const QString& featureName, const QString& axisName);

// A finished document: a preview run lists it; otherwise it is printed when the run prints or
// setting 113 asks for it, and opened when the run exports, setting 112 asks for it and fewer
// than 10 documents were opened in this run.
enum class EADocumentUse { Print, Export, Preview };
bool EADocumentDeliver(const QString& path, const QString& displayName, bool landscape, EADocumentUse use);

// The export window's progress and message lines (nothing when unset); lets waiting window
// messages run.
void EADocumentCaption(long line, const QString& text);
void EADocumentProgressRange(long minimum, long maximum);
void EADocumentProgress(long value, const QString& tag);

// How a run of the export window uses its documents: 5, 7, 9, 13 print; 11, 12, 15 preview;
// any other kind exports.
EADocumentUse EADocumentUseOf(long formType);

// The documents of a run of reports of one page each (a chart, an axis, a study), one
// document per report or all in one document. Report j (1-based) is drawn by Page on a page
// begun for it; Page may add pages of its own. A page that fails is reported and left out;
// in a shared document the reports after it still go in.
struct EADocumentLoop {
    QString TypedName;     // the name the caller gave ("" for temporary documents)
    QString Folder, Name;  // where the documents go (EADocumentTarget)
    bool OnePerDocument = false;
    long Count = 0;
    QString SharedName;    // preview name of the one shared document
    bool PageNumbers = false; // fill the "Page n of m" fields before a document ends
    std::function<QString(long j)> Title;       // second message line, and the page's name in errors
    std::function<QString(long j)> PreviewName; // preview name of report j's own document
    std::function<bool(long j)> Page;
};
// True when the run ended or was cancelled at an overwrite question (the cancel flag is then
// set); false when the export window's Cancel stopped it (the open document is dropped).
bool EADocumentsRun(const EADocumentLoop& loop);

// The data matrix's feature and axis of the ids (no object when they are not there), and
// their names (FeatureInfo 2, AxisInfo 2; "" for what is not there).
std::shared_ptr<clsFeature> EAFeature(const QString& featID);
std::shared_ptr<clsAxis> EAAxis(const QString& featID, const QString& axisID);
std::pair<QString, QString> EAFeatureAxisNames(const QString& featID, const QString& axisID);
// The template's title of a report item ("Sample" for item 1), the fallback when it has none.
QString EAReportItemTitle(long item, const QString& fallback);
