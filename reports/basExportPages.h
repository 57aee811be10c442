#pragma once
// The pages of a form-design document: the PDF and page set-up, the page regions a form design
// names, the header, footer, title, notes and traceability pages, the credit line and the page
// numbers that can only be written once every page exists.
//
// A form design ("<name>.VQF" in the Form Designs folder) names in [CT Names] the region file
// of each slot ("Name0" to "Name6", and "Supplementary Name0" to "3" for the continuation
// header and footer when "Use Supplementary Name" of the same number is 1). Region files lie in
// the same folder and are found ignoring case; a name that is not a plain file name is refused.
//
// Every procedure reports its own errors to the error sink as "frmExportAction: <name>" and
// returns false after one; document failures go into the run's error text.

#include "basExportAction.h"

#include <QString>

// The data-sheet grid of a dimensional report, one page at a time between the header's bottom
// and the footer's top (EARun()). This one draws no grid: the report has its regions only.
class EADataSheet {
public:
    virtual ~EADataSheet() = default;
    virtual bool Initialize() { return true; }
    // Draws the grid rows of the current page; complete is set when no rows are left.
    virtual bool Page(bool& complete)
    {
        complete = true;
        return true;
    }
};

// The page set-up of the run's form type and form design (EARun().DocumentName): orientation,
// page and printable sizes, margins and component width.
void EAPageSetupSet();

// Starts a PDF: unless pageOnly, the document information and BeginDoc; always the page set-up.
bool EA_PDFInitialize(const QString& path, bool pageOnly);
// A new page when asked, then the current page's size.
bool EA_DocPageInitialize(bool newPage);
// Writes the PDF.
bool EA_DocEnd();

// Loads the page regions of a form design into EARun().Regions. False when the form design
// itself is missing; a region that cannot be loaded adds "Could not load form component <n>."
// to the error text and leaves its slot empty.
bool EA_DocFDLoad(const QString& name);

// Draws a region's records at top (twips) within height (twips): labels, lines and shapes
// first, then check boxes, pictures and text fields; only printable records.
bool EA_DocPageCTAdd(const QStringList& records, double top, double height);

// Header and footer of the current page (laterPage: the continuation regions where the form
// design uses them; ppap: the PPAP regions).
bool EA_DocPageHeader(bool laterPage, bool ppap);
bool EA_DocPageFooter(bool laterPage, bool ppap);
// The credit line below the printable area.
bool EA_DocPageVelquor();
// The title page on the first page, when the form design prints one; titleDrawn says whether.
bool EA_DocPageTP(bool& titleDrawn);
// The notes ("[Notes General]", slot 4) or traceability ("[Notes Traceability]", slot 6) pages.
bool EA_DocPageNotes(bool traceability);

// A dimensional report of the form design: regions, title page, one page per grid page with
// header, footer and credit line, then the notes pages. False on failure or Cancel.
bool EA_DocPages(const QString& name, EADataSheet* grid = nullptr);
// A summary report: one page with header, footer and credit line.
bool EA_DocPageSummaryReport(const QString& name);
// Draws the deferred "Page n of m" fields on their pages and empties the list.
bool EA_DocPageNumbersAdd();
