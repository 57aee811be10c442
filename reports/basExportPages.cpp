/*
 * Opens and ends a PDF report, loads the regions of a form design and lays them on the pages
 * around the data grid. EA_PDFInitialize comes first and fixes the page size; EA_DocFDLoad then
 * fills run.Regions, from which the header, footer, title and notes functions draw. EA_DocPages
 * runs the sequence from loading to notes for a whole report, and EA_DocPageNumbersAdd fills the
 * page fields left open once the pages exist. State passes between the functions mostly through
 * the shared run of EARun() and the writer of EAPDF().
 */
#include "basExportPages.h"

#include "ProgramState.h"
#include "ReportServices.h"
#include "RuntimeError.h"
#include "UtxFile.h"
#include "Variant.h"
#include "basExportElements.h"
#include "basSettings.h"
#include "clsGRR.h"
#include "clsPDFEngine.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");
const QString kCTNames = QStringLiteral("CT Names");
const QString kCredit = QStringLiteral("Velquor V5 Software");

template <typename F>
bool trap(const char* procedure, F&& body)
{
    return vq::Trap(kLabel + QLatin1String(procedure), false, std::forward<F>(body));
}

QString formDesignFolder() { return gProgramState().SettingsFolder[0]; }

// The file of that name in a folder, its name matched ignoring case; "" when there is none.
QString fileInFolder(const QString& folder, const QString& name)
{
    const UtxFileRef file = UtxFiles(folder).Item(name);
    return file ? file->Path() : QString();
}

// Keeps a name to the folder it is looked up in. Two dots are refused anywhere, so "a..b" does not
// pass either.
bool plainFileName(const QString& name)
{
    return !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QLatin1String(".."));
}

QString formDesignFile(const QString& name)
{
    return fileInFolder(formDesignFolder(), name + u'.' + gProgramState().SettingsExtension[0]);
}

// A whole number of the form design's [CT Names], the default when missing or not a number.
long ctNamesNumber(const QString& formFile, const QString& key, long defaultValue)
{
    double v = 0;
    const QString text = INICTValueRead(formFile, kCTNames, key, QString::number(defaultValue));
    // Decimals are cut off, so "1.9" reads as 1.
    return vq::ParseNumber(text, &v) ? long(v) : defaultValue;
}

QString formFileOfRun()
{
    const QString name = EARun().DocumentName;
    return name.isEmpty() ? QString() : formDesignFile(name);
}

bool isNone(const QString& name)
{
    return name.trimmed().isEmpty() || name.trimmed().compare(QStringLiteral("[None]"), Qt::CaseInsensitive) == 0;
}

// The region names of the slots, "" where a slot has none.
std::array<QString, kRegionSlots> regionNames(const QString& formFile)
{
    std::array<QString, kRegionSlots> names;
    const long formType = EARun().FormType;
    // Form types 9 to 11 take only a header and a footer, from the GRR object; when there is none,
    // all slots stay empty and the pages carry no regions.
    if (formType >= 9 && formType <= 11) {
        if (const auto& grr = gGRR()) {
            names[0] = grr->HeaderFooter(false);
            names[1] = grr->HeaderFooter(true);
        }
        return names;
    }
    if (formType >= 13 && formType <= 15) {
        names[0] = INIValueGet(272, 0).ToString();
        names[1] = INIValueGet(272, 1).ToString();
        return names;
    }
    // Slots 0 and 1 are the header and footer, 2 and 3 those of PPAP pages, 4 the general notes, 5
    // the title page and 6 the traceability notes. Slots 7 to 10 replace 0 to 3 on later pages and
    // are filled only when their "Use" key is 1.
    for (int slot = 0; slot <= 6; ++slot)
        names[std::size_t(slot)] = INICTValueRead(formFile, kCTNames, QStringLiteral("Name%1").arg(slot));
    for (int n = 0; n <= 3; ++n)
        if (ctNamesNumber(formFile, QStringLiteral("Use Supplementary Name%1").arg(n), 0) == 1)
            names[std::size_t(7 + n)] = INICTValueRead(formFile, kCTNames, QStringLiteral("Supplementary Name%1").arg(n));
    return names;
}

// Reads one slot's region file; false when it cannot be used.
bool regionLoad(int slot, const QString& name, EARegion& region)
{
    const QString extension = gProgramState().RegionFileExtension[std::size_t(slot)];
    QString fileName = name.trimmed();
    // A stored name may carry its extension already ("Header - Portrait.VQH").
    if (!fileName.endsWith(u'.' + extension, Qt::CaseInsensitive))
        fileName += u'.' + extension;
    const QString path = fileInFolder(formDesignFolder(), fileName);
    if (path.isEmpty())
        return false;
    region.path = path;
    region.records = INISectionRead(path, QStringLiteral("Controls")).split(QChar(0), Qt::SkipEmptyParts);
    // Notes and title regions take the whole printable height whatever their file says, in
    // landscape 566 * 20 = 11320 twentieths of a point. Other regions need a height above 0 in
    // their file, or they count as unusable.
    if (slot >= 4 && slot <= 6) {
        region.height = EARun().PrintableHeight * 20;
    } else {
        double height = 0;
        region.height = vq::ParseNumber(INICTValueRead(path, QStringLiteral("Main"), QStringLiteral("Height")), &height)
                            ? height
                            : 0;
    }
    return region.height > 0;
}

// The element fields of one region line "CTn=<type>\t<field 1>\t...": index 0 the type.
bool recordFields(const QString& line, QStringList& fields, long& type)
{
    // "CT3=5\tA\tB" gives the fields "5", "A", "B" and type 5. Only the first field is cut at its
    // equals sign, so later fields may contain one. A line without the sign or with a type that is
    // not a number is refused, and the caller skips it.
    fields = line.split(u'\t');
    const qsizetype equals = fields.first().indexOf(u'=');
    if (equals < 0)
        return false;
    fields.first() = fields.first().mid(equals + 1).trimmed();
    double v = 0;
    if (!vq::ParseNumber(fields.first(), &v))
        return false;
    type = long(v);
    return true;
}

// Pending events are handled first, so a cancel request still waiting in the queue can set the
// flag before it is read.
bool pollCancel()
{
    QCoreApplication::processEvents();
    return EARun().CancelRequested;
}

} // namespace

// Sets the page measures of the run from its form type: 5 to 12 are landscape, 13 to 15 portrait.
// Other types follow the form design, where 2 means landscape. A value that is not a number also
// gives landscape, while a missing design file gives portrait. FormType and DocumentName must be
// set before the call.
void EAPageSetupSet()
{
    EAExportRun& run = EARun();
    const long formType = run.FormType;
    bool landscape = false;
    if (formType >= 5 && formType <= 12) {
        landscape = true;
    } else if (formType >= 13 && formType <= 15) {
        landscape = false;
    } else {
        const QString formFile = formFileOfRun();
        const QString text =
            formFile.isEmpty() ? QStringLiteral("1")
                               : INICTValueRead(formFile, QStringLiteral("Main"), QStringLiteral("Form Orientation"),
                                                QStringLiteral("1"));
        double v = 0;
        landscape = !vq::ParseNumber(text, &v) || long(v) == 2;
    }
    run.IsLandscape = landscape;
    // Sizes are in points, 72 to the inch: Letter paper is 612 by 792.
    run.PageWidth = landscape ? 792 : 612;
    run.PageHeight = landscape ? 612 : 792;
    run.PrintableWidth = landscape ? 736 : 566;
    run.PrintableHeight = landscape ? 566 : 736;
    // The printable width in twentieths of a point, the unit of the region files: 736 * 20 = 14720
    // and 566 * 20 = 11320.
    run.ComponentWidth = landscape ? 14720 : 11320;
    run.LeftMargin = 24;
    run.TopMargin = 24;
}

// Begins the document and sets up its page. With pageOnly the document is left as it is and only
// the page measures, orientation and paper size are set again, for a run whose form type or design
// has changed.
bool EA_PDFInitialize(const QString& path, bool pageOnly)
{
    clsPDFEngine& pdf = EAPDF();
    const long formType = EARun().FormType;
    if (!pageOnly) {
        vq::Trap(kLabel + QStringLiteral("EA_PDFInitialize"), false, [&] {
            pdf.DocumentInfo_CreationDate(QDateTime::currentDateTime());
            pdf.FileName(path);
            pdf.DocumentInfo_Author(QStringLiteral("Velquor V5"));
            pdf.DocumentInfo_Creator(QStringLiteral("Velquor V5"));
            pdf.DocumentInfo_Keywords(QStringLiteral("Kavenmoor"));
            pdf.OnePass(true);
            pdf.COmpression(1);
            pdf.AutoCreateURL(true);
            pdf.AutoLaunch(false);
            QString title = QStringLiteral("Velquor V5 Report");
            if (formType == 5 || formType == 6)
                title = QStringLiteral("Velquor V5 Chart Preview");
            else if (formType == 7 || formType == 8 || formType == 12)
                title = QStringLiteral("Velquor V5 Charting");
            else if (formType >= 9 && formType <= 11)
                title = QStringLiteral("Velquor GRR Report");
            pdf.DocumentInfo_Title(title);
            // Charting types always use quality 100; the other reports take the run's own value.
            pdf.JPEGQuality((formType >= 5 && formType <= 8) || formType == 12 ? 100 : EARun().JpgResolution);
            // Comes after the file name, document information and compression have been handed
            // over, so the document begins with them in place.
            pdf.BeginDoc();
            return true;
        });
    }
    EAPageSetupSet();
    return trap("EA_PDFInitialize", [&] {
        pdf.PDFPAGE_Orientation(EARun().IsLandscape ? clsPDFEngine::poLandscape : clsPDFEngine::poPortrait);
        pdf.PDFPAGE_Size(clsPDFEngine::psLetter);
        return true;
    });
}

// With newPage false the current page is set up instead of a new one, which is how the first page
// of a document is used. Width and height are set again for each page from the values
// EAPageSetupSet left in the run.
bool EA_DocPageInitialize(bool newPage)
{
    return trap("EA_DocPageInitialize", [&] {
        clsPDFEngine& pdf = EAPDF();
        if (newPage)
            pdf.NewPage();
        pdf.PDFPAGE_Height(EARun().PageHeight);
        pdf.PDFPAGE_Width(EARun().PageWidth);
        return true;
    });
}

bool EA_DocEnd()
{
    return trap("EA_DocEnd", [&] {
        EAPDF().EndDoc();
        return true;
    });
}

bool EA_DocFDLoad(const QString& name)
{
    return trap("EA_DocFDLoad", [&] {
        EAExportRun& run = EARun();
        // Cleared before the name is checked, so a failed load does not leave the regions of an
        // earlier form behind.
        run.Regions = {};
        QString formFile;
        // Types 9 to 15 can load without a form design file; for the others a missing file ends
        // the load.
        const bool ownNames = run.FormType >= 9 && run.FormType <= 15;
        if (!ownNames) {
            formFile = plainFileName(name) ? formDesignFile(name) : QString();
            if (formFile.isEmpty())
                return false;
        }
        const std::array<QString, kRegionSlots> names = regionNames(formFile);
        for (int slot = 0; slot < kRegionSlots; ++slot) {
            const QString& regionName = names[std::size_t(slot)];
            if (isNone(regionName))
                continue;
            EARegion region;
            if (!plainFileName(regionName) || !regionLoad(slot, regionName, region)) {
                // A region that cannot be used is reported and its slot stays empty, but the load
                // goes on and still gives true.
                EA_EXErrorMsg(name, QStringLiteral("Could not load form component %1.").arg(slot));
                continue;
            }
            run.Regions[std::size_t(slot)] = region;
        }
        return true;
    });
}

// Draws the records of a region whose top and height are in twentieths of a point. Labels, lines
// and shapes go in the first pass and check boxes, images and texts in the second, so that the
// contents lie above the form's lines and shapes. Within a pass the order of the file is kept.
bool EA_DocPageCTAdd(const QStringList& records, double top, double height)
{
    return trap("EA_DocPageCTAdd", [&] {
        for (int pass = 1; pass <= 2; ++pass) {
            for (const QString& line : records) {
                QStringList fields;
                long type = 0;
                if (!recordFields(line, fields, type))
                    continue;
                const bool firstPass = type == ctLabel || type == ctLine || type == ctShape;
                const bool secondPass = type == ctCheckBox || type == ctImage || type == ctMultiLineText || type == ctText;
                if ((pass == 1 && !firstPass) || (pass == 2 && !secondPass))
                    continue;
                // A record too short to have the printable field is left out, just like one whose
                // field is not "1".
                if (fields.size() <= cnPrintable || fields.at(cnPrintable).trimmed() != QLatin1String("1"))
                    continue;
                long last = -1;
                EA_DocPageCNAdd(fields, type, top, height, last);
            }
        }
        return true;
    });
}

namespace {

// The slot of a header (footer) on this page, -1 for none.
int headerFooterSlot(int slot, bool laterPage)
{
    const EAExportRun& run = EARun();
    const QString formFile = formFileOfRun();
    // Header slot 0 continues in slot 7 and footer slot 1 in slot 8. The "Printable" key is asked
    // only when no continuation is used; without one, the region of the first page is repeated on
    // later pages.
    const int continuation = 7 + slot;
    if (laterPage && !formFile.isEmpty() &&
        ctNamesNumber(formFile, QStringLiteral("Use Supplementary Name%1").arg(slot), 0) != 0) {
        slot = continuation;
    } else if (!formFile.isEmpty() && ctNamesNumber(formFile, QStringLiteral("Printable%1").arg(slot), 1) == 0) {
        return -1;
    }
    return run.Regions[std::size_t(slot)].records.isEmpty() && run.Regions[std::size_t(slot)].height <= 0 ? -1 : slot;
}

} // namespace

bool EA_DocPageHeader(bool laterPage, bool ppap)
{
    return trap("EA_DocPageHeader", [&] {
        EAExportRun& run = EARun();
        run.HeaderBottom = 0;
        const int slot = headerFooterSlot(ppap ? 2 : 0, laterPage);
        if (slot < 0)
            return true;
        const EARegion& region = run.Regions[std::size_t(slot)];
        // HeaderBottom is in points and does not include the top margin: a height of 1440 gives
        // 72. It stays 0 when the page has no header.
        run.HeaderBottom = region.height / 20;
        return EA_DocPageCTAdd(region.records, 0, region.height);
    });
}

bool EA_DocPageFooter(bool laterPage, bool ppap)
{
    return trap("EA_DocPageFooter", [&] {
        EAExportRun& run = EARun();
        run.FooterTop = run.PrintableHeight * 20;
        const int slot = headerFooterSlot(ppap ? 3 : 1, laterPage);
        if (slot < 0)
            return true;
        const EARegion& region = run.Regions[std::size_t(slot)];
        // Unlike HeaderBottom, this stays in twentieths of a point. On a landscape page a footer
        // of height 1000 starts at 11320 - 1000 = 10320; without a footer the value is the full
        // printable height.
        run.FooterTop = run.PrintableHeight * 20 - region.height;
        return EA_DocPageCTAdd(region.records, run.FooterTop, region.height);
    });
}

// Writes the credit line just below the printable area, in portrait from 736 + 24 = 760 points
// down. It leaves black and Arial 8 active, so a caller that draws text afterwards has to set its
// own font.
bool EA_DocPageVelquor()
{
    return trap("EA_DocPageVelquor", [&] {
        const EAExportRun& run = EARun();
        clsPDFEngine& pdf = EAPDF();
        pdf.PDFPAGE_SetRGBColor(0, 0, 0);
        pdf.PDFPAGE_SetActiveFont(QStringLiteral("Arial"), false, false, false, false, 8);
        pdf.PDFPAGE_TextOutBox2(run.LeftMargin, run.PrintableHeight + run.TopMargin, run.PrintableWidth, 20,
                                clsPDFEngine::haLeft, clsPDFEngine::vaTop, kCredit);
        return true;
    });
}

bool EA_DocPageTP(bool& titleDrawn)
{
    // The caller uses this flag to decide whether the grid needs a new page. A title page that is
    // switched off or empty is no error: the result is true and the flag stays false.
    titleDrawn = false;
    return trap("EA_DocPageTP", [&] {
        const EARegion& title = EARun().Regions[5];
        const QString formFile = formFileOfRun();
        if ((!formFile.isEmpty() && ctNamesNumber(formFile, QStringLiteral("Printable5"), 1) == 0) ||
            title.records.isEmpty())
            return true;
        if (!EA_DocPageCTAdd(title.records, 0, title.height))
            return false;
        titleDrawn = true;
        return EA_DocPageVelquor();
    });
}

bool EA_DocPageNotes(bool traceability)
{
    return trap("EA_DocPageNotes", [&] {
        EAExportRun& run = EARun();
        const int slot = traceability ? 6 : 4;
        const QString code = traceability ? QStringLiteral("[Notes Traceability]") : QStringLiteral("[Notes General]");
        const long skipSetting = traceability ? 126 : 125;
        const QString formFile = formFileOfRun();
        if (!formFile.isEmpty() && ctNamesNumber(formFile, QStringLiteral("Printable%1").arg(slot), 1) == 0)
            return true;
        bool isPath = false;
        const bool withSamples = run.PrintRelativePFInfo && gProgramState().DataExists;
        QString text = EADataFieldGet(ctMultiLineText, code, QString(), withSamples ? &run.DocumentSampleIds : nullptr,
                                      &isPath)
                           .trimmed();
        // Empty notes are left out only when the setting asks for it. Otherwise the loop below
        // runs once and prints the region without notes.
        if (text.isEmpty() && INIValueGet(skipSetting).ToDouble() == 1)
            return true;
        const EARegion& region = run.Regions[std::size_t(slot)];
        do {
            if (pollCancel())
                return false;
            if (!EA_DocPageInitialize(true))
                return false;
            // These three fields carry the notes to the element drawing and its answer back.
            // Afterwards NotesPosition is 0 when all was placed, or else the position, counted
            // from 1, where the rest begins; 1 therefore means that nothing fitted.
            run.NotesText = text;
            run.NotesPosition = 0;
            run.NotesDrawn = false;
            EA_DocPageCTAdd(region.records, 0, region.height);
            EA_DocPageVelquor();
            if (!run.NotesDrawn || run.NotesPosition == 1) {
                // Nothing of the rest could be placed: another page would not place it either.
                if (!text.trimmed().isEmpty())
                    EA_EXErrorMsg(run.DocumentName, QStringLiteral("The %1 do not fit on their page: the page region has no "
                                                                   "text box for them or its box is too small.")
                                                        .arg(traceability ? QStringLiteral("traceability notes")
                                                                          : QStringLiteral("notes")));
                break;
            }
            // The position counts from 1 and mid from 0: with 501, the first 500 characters are
            // done and the rest starts at index 500.
            text = run.NotesPosition == 0 ? QString() : text.mid(run.NotesPosition - 1);
            // One line break at the cut is dropped, since the new page already starts a new line
            // and would otherwise open with a blank one.
            if (text.startsWith(QLatin1String("\r\n")))
                text.remove(0, 2);
            else if (text.startsWith(u'\n'))
                text.remove(0, 1);
        } while (!text.trimmed().isEmpty());
        run.NotesText.clear();
        return true;
    });
}

// Draws a whole report in order: title page, grid pages, general notes, traceability notes. A null
// grid is replaced by a plain EADataSheet, so the steps below need no null check. A failed step or
// a cancel ends the report with false, and pages drawn up to then stay in the document.
bool EA_DocPages(const QString& name, EADataSheet* grid)
{
    EADataSheet noGrid;
    if (!grid)
        grid = &noGrid;
    return trap("EA_DocPages", [&] {
        EAExportRun& run = EARun();
        if (!EA_DocFDLoad(name)) {
            EA_EXErrorMsg(name, QStringLiteral("Could not load form."));
            return false;
        }
        if (!grid->Initialize() || !EA_DocPageInitialize(false))
            return false;
        bool titleDrawn = false;
        if (!EA_DocPageTP(titleDrawn))
            return false;
        bool complete = false;
        for (long gridPage = 0; !complete; ++gridPage) {
            // The first grid page uses the page already open unless the title page has taken it.
            if ((gridPage > 0 || titleDrawn) && !EA_DocPageInitialize(true))
                return false;
            // Header and footer come before the grid, so HeaderBottom and FooterTop already hold
            // this page's values when Page runs.
            EA_DocPageHeader(gridPage > 0, false);
            EA_DocPageFooter(gridPage > 0, false);
            EA_DocPageVelquor();
            if (!grid->Page(complete))
                return false;
            if (pollCancel())
                return false;
        }
        if (!EA_DocPageNotes(false) || run.CancelRequested)
            return false;
        return EA_DocPageNotes(true) && !run.CancelRequested;
    });
}

// Draws only the frame of a single page: header, footer and credit line on the current page, with
// no grid, title or notes.
bool EA_DocPageSummaryReport(const QString& name)
{
    return trap("EA_DocPageSummaryReport", [&] {
        if (!EA_DocFDLoad(name)) {
            EA_EXErrorMsg(name, QStringLiteral("Could not load form."));
            return false;
        }
        EA_DocPageInitialize(false);
        EA_DocPageHeader(false, false);
        EA_DocPageFooter(false, false);
        return EA_DocPageVelquor();
    });
}

// Goes back to the pages whose number fields were put off while drawing, so it belongs after the
// last page and before EA_DocEnd.
bool EA_DocPageNumbersAdd()
{
    return trap("EA_DocPageNumbersAdd", [&] {
        EAExportRun& run = EARun();
        clsPDFEngine& pdf = EAPDF();
        const long current = pdf.PageNumber();
        for (const DeferredPageField& field : run.PageNumberFields) {
            // Field pages count from 1 and the index passed here from 0, so a field on page 3
            // selects index 2.
            pdf.SetCurrentPage(field.page - 1);
            EA_DocPageCNFill(field);
        }
        // Emptied so that a second call does not write the same fields again.
        run.PageNumberFields.clear();
        pdf.SetCurrentPage(current);
        return true;
    });
}
