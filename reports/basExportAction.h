#pragma once
// The state of one export run, shared by the page composition: the page set-up of the current
// document, the run's settings, the fields drawn only once every page exists, and the one error
// text that collects every failure of the run for the user.
//
// The export window owns a run; the page composition reaches it through EARun(). A run starts
// from EARunReset().

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class clsPDFEngine;

// One page field drawn after all pages exist (page numbers "Page n of m", PPAP counts).
struct DeferredPageField {
    double x = 0, y = 0, width = 0, height = 0; // the text box, points
    QStringList record;                           // the element record
    long lastIndex = 0;
    long controlType = 0;
    long page = 0; // MC02: the 1-based page number; MC11 to MC24: the 0-based page index
};

// The OK and reject counts of a PPAP document, filled by the PPAP report.
struct EAPPAPCounts {
    long reportItems = 0;
    long reportRejected = 0;
    std::vector<long> pageRows;     // by 0-based page index
    std::vector<long> pageRejected; // by 0-based page index
};

enum class EAVerification { Unknown, Verified, Rejected };

// One page region of the document: the lines of its file's [Controls] section and its height
// in twips; an empty slot has no records and height 0.
struct EARegion {
    QString path;
    QStringList records;
    double height = 0;
};

// Region slots: 0 All Data header, 1 its footer, 2 PPAP header, 3 its footer, 4 notes, 5 title
// page, 6 traceability, 7 to 10 the continuation header or footer of slots 0 to 3.
inline constexpr int kRegionSlots = 11;

struct EAExportRun {
    long FormType = 0;
    bool CancelRequested = false;
    QString ErrorText;
    QString ActionWord = QStringLiteral("Exporting");
    QString DocumentName; // the form design being composed, for error entries

    // Page set-up of the current document (points; ComponentWidth in twips).
    bool IsLandscape = false;
    double PageWidth = 612, PageHeight = 792;
    double PrintableWidth = 566, PrintableHeight = 736;
    double LeftMargin = 24, TopMargin = 24;
    double ComponentWidth = 11320;

    // The page regions of the current document, and where the grid may go between them: the
    // header's bottom in points, the footer's top in twips.
    std::array<EARegion, kRegionSlots> Regions;
    double HeaderBottom = 0;
    double FooterTop = 0;

    // Logo settings 18 to 20.
    long LogoScale = 0;
    long LogoWidth = 200, LogoHeight = 200;

    // Per form design: [DataSheet] "Jpg Resolution", [Main] "Print Relative PF Info".
    long JpgResolution = 75;
    bool PrintRelativePFInfo = false;
    // The sample ids of the document being composed.
    QStringList DocumentSampleIds;

    // Fields drawn once all pages exist: "MC02" and "MC11" to "MC24".
    std::vector<DeferredPageField> PageNumberFields;
    std::vector<DeferredPageField> PPAPCountFields;
    EAPPAPCounts PPAPCounts;
    EAVerification Verification = EAVerification::Unknown;

    // The notes text still to be placed on notes pages, and where the last notes box stopped
    // (0: all of it placed, else the 1-based position of the first character left over).
    QString NotesText;
    long NotesPosition = 0;
    bool NotesDrawn = false; // a notes element took the text on the current page
};

EAExportRun& EARun();
// A fresh run (every field at its start value).
void EARunReset();

// The PDF writer of the process (core's PDFEngine); raises error 91 when it does not exist.
clsPDFEngine& EAPDF();

// Appends one entry to the run's error text and returns true: the document name and ":" CR LF
// when there is a name, then the message; an empty message stands for "An error occurred " +
// the action word in lower case + " the document". Entries are separated by an empty line.
bool EA_EXErrorMsg(const QString& document, const QString& message);

// Twips to points, rounded to 2 decimals.
double EATwipsToPoints(double twips);
