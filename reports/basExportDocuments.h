#pragma once
// The documents of a chart-page, combo-chart or gauge R&R run: the folder and names they go
// under ("Study", "Study_2", "Study_3" with one document per report), the question before an
// existing file is replaced, and what happens to a finished document (the export run's
// preview list, printing and opening, EAJob()).

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>

class clsAxis;
class clsFeature;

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
// and the file exists, asks "File Exists" (Yes, Yes to All, No) unless yesToAll is set (Yes
// to All sets it), and deletes the file on Yes.
enum class EAOverwrite { Write, Skip, Cancel };
EAOverwrite EADocumentOverwrite(const QString& path, const QString& name, const QString& typedName, bool& yesToAll);

// The preview name of one axis's document: the feature name (its first 32 characters and
// "..." when longer than 35), " - " and the axis name.
QString EADocumentAxisName(const QString& featureName, const QString& axisName);

// A finished document: a preview run lists it; otherwise it is printed when the run prints or
// the export options ask for it, and opened when the run exports, the options ask for it and
// fewer than 10 documents were opened in this run (openedCount counts them).
enum class EADocumentUse { Print, Export, Preview };
bool EADocumentDeliver(const QString& path, const QString& displayName, EADocumentUse use, long& openedCount);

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
    // The axis of each report (feature and axis ids, Count of them). Unless Title and
    // PreviewName say otherwise, its feature and axis names make the second message line and
    // the preview name of its own document.
    QStringList FeatIDs, AxisIDs;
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
