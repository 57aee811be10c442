/*
 * Tests of how a whole report is composed into a PDF: page set-up, loading the regions a form
 * design names, drawing them around the grid's pages, and adding title, notes and traceability
 * pages. The fixture class writes small form and region files, and a counting grid decides how
 * many report pages there are. A document is initialised, its pages are composed, its page numbers
 * are filled in and, where the file is read back, it is ended; the numbers come after the pages
 * because "Page x of y" needs the final total. Settings and results pass through the state that
 * EARun() returns, so tests that compose a second document reset it first. The checks read that
 * state, the logged drawing calls, or the finished file through QPdfDocument.
 */
#include "FormDesignFixture.h"

#include "basExportPages.h"

#include <QMap>
#include <QPdfDocument>
#include <QRegularExpression>

#include <algorithm>
#include <tuple>
#include <QPdfSelection>

namespace {

// Adds a ready-made form called "Standard" and a one-call composer to the form design fixture.
// Region heights and control positions are in twips, 20 to the point, while page sizes and logged
// text positions are in points.
class DocumentPages : public FormDesignTest {
protected:
    // A header with a title label and a page-number field, a footer with a label.
    void writeStandardForm(const QString& orientation = "1", std::initializer_list<std::pair<const char*, QString>> more = {})
    {
        writeRegion("Head.VQH", 1000,
                    {ElementRecord(ctLabel, {{cnCaption, "Inspection Report"}}),
                     ElementRecord(ctText, {{cnLeft, "6000"}, {cnWidth, "3000"}, {cnDataField, "MC02 - Page x of y"}})});
        writeRegion("Foot.VQH", 600, {ElementRecord(ctLabel, {{cnCaption, "Approved by"}})});
        // Name0 to Name6 fill region slots 0 to 6: header, footer, notes in 4, title page in 5 and
        // traceability in 6. Both "[None]" and an empty name leave a slot without a region and
        // without an error.
        std::vector<std::pair<const char*, QString>> names = {{"Name0", "Head"}, {"Name1", "Foot"}, {"Name2", "[None]"},
                                                              {"Name3", "[None]"}, {"Name4", "[None]"}, {"Name5", ""},
                                                              {"Name6", "[None]"}};
        for (const auto& [key, value] : more) {
            const QString wanted(key); // clang 14 cannot capture a structured binding in a lambda
            // Replacing in place keeps each key once in the written file, so the result does not
            // depend on which of two equal keys a reader would take.
            auto same = std::find_if(names.begin(), names.end(), [&](const auto& n) { return QString(n.first) == wanted; });
            if (same != names.end())
                same->second = value;
            else
                names.emplace_back(key, value);
        }
        QByteArray text = "[Main]\r\nForm Orientation=" + orientation.toUtf8() + "\r\n[CT Names]\r\n";
        // Switches such as "Printable1" and "Use Supplementary Name0" arrive through `more` and so
        // land in this same [CT Names] section.
        for (const auto& [key, value] : names)
            text += QByteArray(key) + "=" + value.toUtf8() + "\r\n";
        ASSERT_TRUE(vqtest::WriteFile(gProgramState().SettingsFolder[0] + "/Standard.VQF", text));
    }

    // Runs the steps in their required order and stops at the first that fails, so a cancelled
    // document gets no page numbers. The document is left open for the caller to inspect, then end
    // with EA_DocEnd or drop with Abort. Without a grid the report part is a single page.
    bool compose(const QString& form, EADataSheet* grid = nullptr)
    {
        EARun().DocumentName = form;
        return EA_PDFInitialize(root + "/" + form + ".pdf", false) && EA_DocPages(form, grid) && EA_DocPageNumbersAdd();
    }
};

// A grid that takes a given number of pages.
class PagedGrid : public EADataSheet {
public:
    explicit PagedGrid(int pages) : m_pages(pages) {}
    bool Page(bool& complete) override
    {
        // Counts before comparing, so a grid of 3 answers false, false, true. The count is never
        // set back, which is why each composed document needs a new grid object.
        complete = ++m_done >= m_pages;
        return true;
    }

private:
    int m_pages;
    int m_done = 0;
};

} // namespace

TEST_F(DocumentPages, PageSetUpFollowsTheFormTypeAndTheFormOrientation)
{
    struct Case {
        long formType;
        const char* orientation; // the form design's [Main] "Form Orientation"
        bool landscape;
    };
    // Type 0 follows the form's orientation: "1" and "3" give portrait, "2" and the unreadable
    // "sideways" give landscape. The other types shown here ignore it: 5 and 12 are landscape
    // despite "1", and 13 is portrait despite "2".
    const Case cases[] = {{0, "2", true}, {0, "1", false}, {0, "3", false}, {0, "sideways", true},
                          {2, "1", false}, {5, "1", true},  {12, "1", true}, {13, "2", false}};
    for (const Case& c : cases) {
        writeForm("Oriented", {}, c.orientation);
        EARun().FormType = c.formType;
        EARun().DocumentName = "Oriented";
        ASSERT_TRUE(EA_PDFInitialize(root + "/o.pdf", false));
        ASSERT_TRUE(EA_DocPageInitialize(false));
        const EAExportRun& run = EARun();
        // Names the case in a failure message, for example "5/1", since the loop runs the same
        // checks for all of them.
        const std::string what = std::to_string(c.formType) + "/" + c.orientation;
        EXPECT_EQ(run.IsLandscape, c.landscape) << what;
        if (c.landscape) {
            EXPECT_EQ(std::tie(run.PageWidth, run.PageHeight), std::make_tuple(792.0, 612.0)) << what;
            EXPECT_EQ(std::tie(run.PrintableWidth, run.PrintableHeight), std::make_tuple(736.0, 566.0)) << what;
            // The component width is the printable width in twips: 736 x 20 = 14720 here, and 566
            // x 20 = 11320 in portrait.
            EXPECT_EQ(run.ComponentWidth, 14720) << what;
        } else {
            EXPECT_EQ(std::tie(run.PageWidth, run.PageHeight), std::make_tuple(612.0, 792.0)) << what;
            EXPECT_EQ(std::tie(run.PrintableWidth, run.PrintableHeight), std::make_tuple(566.0, 736.0)) << what;
            EXPECT_EQ(run.ComponentWidth, 11320) << what;
        }
        EXPECT_EQ(std::tie(run.LeftMargin, run.TopMargin), std::make_tuple(24.0, 24.0));
        // The open PDF page must have the size held in the run state; a mismatch would place
        // correctly computed positions on the wrong sheet.
        EXPECT_EQ(pdf->PDFPAGE_Width(), run.PageWidth) << what;
        EXPECT_EQ(pdf->PDFPAGE_Height(), run.PageHeight) << what;
        // The document is dropped before the next case initialises its own under the same path.
        pdf->Abort();
    }
}

TEST_F(DocumentPages, RegionsThatCannotBeLoadedAreReportedBySlot)
{
    writeRegion("Head.VQH", 1000, {ElementRecord(ctLabel)});
    // A header or footer slot needs a height above zero, so this region counts as not loadable
    // even though its file exists and holds a record.
    writeRegion("Flat.VQH", 0, {ElementRecord(ctLabel)});
    writeRegion("Notes.vqn", 0, {ElementRecord(ctMultiLineText)}); // whole-page regions need no height
    writeForm("Mixed", {{"Name0", "head"}, // found ignoring case
                        {"Name1", "Flat"},
                        {"Name2", "[None]"},
                        {"Name3", "Missing"},
                        {"Name4", "Notes"},
                        {"Name5", "../Head"},
                        {"Name6", ""},
                        {"Use Supplementary Name0", "1"},
                        {"Supplementary Name0", "Head"},
                        {"Supplementary Name1", "Missing"}}); // not used: its switch is off
    EARun().DocumentName = "Mixed";
    // Page set-up comes before loading because a whole-page region takes its height from the
    // printable page, as the check on slot 4 shows.
    EAPageSetupSet();
    ASSERT_TRUE(EA_DocFDLoad("Mixed"));
    // Loading still succeeds when single regions fail; each failure adds one message and a blank
    // line separates them. Slot 1 has no height, slot 3 has no file and slot 5 names a path
    // outside the folder. Slots 2 and 6 are deliberately empty and go unreported.
    EXPECT_EQ(EARun().ErrorText, "Mixed:\r\nCould not load form component 1.\r\n\r\n"
                                 "Mixed:\r\nCould not load form component 3.\r\n\r\n"
                                 "Mixed:\r\nCould not load form component 5.");
    const auto& regions = EARun().Regions;
    EXPECT_EQ(regions[0].height, 1000);
    EXPECT_EQ(regions[0].records.size(), 1);
    EXPECT_TRUE(regions[1].records.isEmpty());
    // The notes file has height 0, so the slot gets the full portrait printable height, 736 x 20 =
    // 14720 twips.
    EXPECT_EQ(regions[4].height, 736 * 20);
    // Supplementary regions follow the seven main ones: Supplementary Name0 is slot 7 and
    // Supplementary Name1 is slot 8, which stays empty and unreported while its switch is off.
    EXPECT_EQ(regions[7].height, 1000);
    EXPECT_TRUE(regions[8].records.isEmpty());

    // A form design that does not exist fails the document.
    EARunReset();
    EXPECT_FALSE(EA_DocPages("Nowhere"));
    EXPECT_EQ(EARun().ErrorText, "Nowhere:\r\nCould not load form.");
}

TEST_F(DocumentPages, RegionsDrawLabelsLinesAndShapesBeforeTheRest)
{
    // Tab-separated control records as a region file stores them, with the control type after the
    // equals sign and Printable as the eighth field. The text control is stored ahead of the label
    // on purpose: drawn in file order, "second pass" would come out first.
    const QStringList records = {
        "CT0=16\tText\t100\t100\t500\t200\t1\t1\t[None]\t0\t16777215\t1\t0\t0\t1\tArial\t8\tFalse\tFalse\tFalse\tFalse\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\tsecond pass",
        "CT1=12\tLabel\t100\t400\t500\t200\t1\t1\t[None]\t0\t16777215\t1\t0\t0\t1\tArial\t8\tFalse\tFalse\tFalse\tFalse\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\tfirst pass",
        "CT2=12\tHidden\t100\t700\t500\t200\t1\t0\t[None]\t0\t16777215\t1\t0\t0\t1\tArial\t8\tFalse\tFalse\tFalse\tFalse\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0\tnot printable",
        "CT3=12\tShort\t100\t900\t500\t200\t1", // no Printable field
        "CT4 12\tNo type",
    };
    ASSERT_TRUE(EA_DocPageCTAdd(records, 0, 3000));
    // Comparing the complete list also proves that the unprintable label, the record cut off
    // before Printable and the one without an equals sign draw nothing, and that none of them
    // makes the call fail.
    EXPECT_EQ(texts(), (QStringList{"first pass", "second pass"}));
}

TEST_F(DocumentPages, ThreePagesNumberedWithHeaderFooterAndCreditLine)
{
    writeStandardForm("2");
    PagedGrid grid(3);
    ASSERT_TRUE(compose("Standard", &grid));
    EXPECT_EQ(pdf->pageCount(), 3);
    // Page-number fields are collected while the pages are drawn and used up when the numbers are
    // added; a remaining entry would be a field that never got its text.
    EXPECT_TRUE(EARun().PageNumberFields.empty());
    const QStringList shown = texts();
    for (int page = 1; page <= 3; ++page)
        EXPECT_EQ(shown.count(QString("Page %1 of 3").arg(page)), 1) << page;
    EXPECT_EQ(shown.count("Inspection Report"), 3);
    EXPECT_EQ(shown.count("Approved by"), 3);
    // The credit line: black Arial 8 below the printable height (landscape: 566 + 24).
    const QStringList credit = pdf->calls("Text").filter("Velquor V5 Software");
    EXPECT_EQ(credit, QStringList(3, "Text 24 590 736 20 0 0 \"Velquor V5 Software\""));
    // The log keeps call order, so the two entries just before the text show the colour and font
    // in force when the credit line was drawn.
    const qsizetype at = pdf->log.indexOf(credit.first());
    EXPECT_EQ(pdf->log.at(at - 1), "Font Arial 0000 8");
    EXPECT_EQ(pdf->log.at(at - 2), "Color 0 0 0");
    // The footer of a 600-twip region stands 600 twips above the printable bottom.
    EXPECT_EQ(EARun().FooterTop, 566 * 20 - 600);
    // The header's bottom is held in points, 1000 twips / 20 = 50, whereas FooterTop above is in
    // twips: 11320 - 600 = 10720. Code that combines the two has to convert one of them.
    EXPECT_EQ(EARun().HeaderBottom, 50);
    EXPECT_TRUE(EARun().ErrorText.isEmpty()) << EARun().ErrorText.toStdString();

    // Written and read back: each page carries its own number; the document's title.
    ASSERT_TRUE(EA_DocEnd());
    QPdfDocument doc;
    ASSERT_EQ(doc.load(root + "/Standard.pdf"), QPdfDocument::Error::None);
    ASSERT_EQ(doc.pageCount(), 3);
    for (int page = 0; page < 3; ++page) {
        const QString text = doc.getAllText(page).text();
        EXPECT_TRUE(text.contains(QString("Page %1 of 3").arg(page + 1))) << text.toStdString();
        EXPECT_EQ(doc.pagePointSize(page), QSizeF(792, 612));
    }
    EXPECT_EQ(doc.metaData(QPdfDocument::MetaDataField::Title).toString(), "Velquor V5 Report");
}

TEST_F(DocumentPages, PortraitCreditLineAndFooterTopWithoutAFooter)
{
    // "Printable1" set to 0 turns the footer off although Name1 still names its region.
    writeStandardForm("1", {{"Printable1", "0"}});
    ASSERT_TRUE(compose("Standard"));
    // In portrait the credit line stands at 736 + 24 = 760 points and is 566 wide, against 590 and
    // 736 in landscape.
    EXPECT_EQ(pdf->calls("Text").filter("Velquor V5 Software"),
              QStringList{"Text 24 760 566 20 0 0 \"Velquor V5 Software\""});
    EXPECT_FALSE(texts().contains("Approved by"));
    EXPECT_EQ(EARun().FooterTop, 736 * 20); // twips, as with a footer
}

TEST_F(DocumentPages, LaterPagesUseTheContinuationHeader)
{
    writeRegion("Next.VQH", 500, {ElementRecord(ctLabel, {{cnCaption, "Continued"}})});
    // The switch and the name are both needed. Page 1 then takes the header from Name0 and page 2
    // takes it from Supplementary Name0, so each caption is expected once in a two-page document.
    writeStandardForm("1", {{"Use Supplementary Name0", "1"}, {"Supplementary Name0", "Next"}});
    PagedGrid grid(2);
    ASSERT_TRUE(compose("Standard", &grid));
    const QStringList shown = texts();
    EXPECT_EQ(shown.count("Inspection Report"), 1);
    EXPECT_EQ(shown.count("Continued"), 1);
    EXPECT_LT(shown.indexOf("Inspection Report"), shown.indexOf("Continued"));
}

TEST_F(DocumentPages, TitlePageComesFirstUnlessSwitchedOff)
{
    writeRegion("Title.VQT", 0, {ElementRecord(ctLabel, {{cnCaption, "Title of the report"}})});
    for (const char* printable : {"1", "0"}) {
        writeStandardForm("1", {{"Name5", "Title"}, {"Printable5", printable}});
        // Both rounds share one fixture, so the run state and the call log are cleared; otherwise
        // the title text of the first round would still be in the log when the second checks that
        // it is absent.
        EARunReset();
        pdf->log.clear();
        PagedGrid grid(1);
        ASSERT_TRUE(compose("Standard", &grid));
        const bool title = QString(printable) == "1";
        EXPECT_EQ(pdf->pageCount(), title ? 2 : 1) << printable;
        EXPECT_EQ(texts().contains("Title of the report"), title);
        // The title page counts in the numbering: with it the single grid page is "Page 2 of 2",
        // without it "Page 1 of 1".
        EXPECT_EQ(texts().contains("Page 1 of 1"), !title);
        EXPECT_EQ(texts().contains("Page 2 of 2"), title);
        pdf->Abort();
    }
}

TEST_F(DocumentPages, LongNotesRunOverPagesEachWithTheCreditLine)
{
    // A notes box of five lines; the notes hold twelve lines, so three pages take them.
    writeRegion("Notes.VQN", 0,
                {ElementRecord(ctMultiLineText, {{cnLeft, "0"}, {cnTop, "0"}, {cnWidth, "8000"}, {cnHeight, "900"},
                                             {cnBorderStyleSM, "0"}, {cnDataField, "[Notes General]"}})});
    writeStandardForm("1", {{"Name4", "Notes"}});
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines << QString("Note line %1").arg(i);
    EAServices().DataFieldGet = [&](long, const QString& field, const QString&, const QStringList*, bool*) {
        return field == "[Notes General]" ? "  " + lines.join("\r\n") + "\r\n" : QString();
    };
    ASSERT_TRUE(compose("Standard"));
    EXPECT_EQ(pdf->pageCount(), 4); // one report page, three notes pages
    EXPECT_EQ(pdf->calls("Text").filter("Velquor V5 Software").size(), 4);
    const QStringList shown = texts();
    const QStringList first = shown.filter(QRegularExpression("^Note line 1\r\n"));
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first.first().endsWith("Note line 12")) << first.first().toStdString();
    // Each later page starts with the first line the page before did not take.
    EXPECT_EQ(shown.filter(QRegularExpression("^Note line 6\r\n")).size(), 1);
    EXPECT_EQ(shown.filter(QRegularExpression("^Note line 11\r\n")).size(), 1);
    EXPECT_TRUE(EARun().ErrorText.isEmpty()) << EARun().ErrorText.toStdString();
}

TEST_F(DocumentPages, NotesThatCannotBePlacedStopWithAnError)
{
    struct Case {
        const char* what;
        QStringList record;
    };
    // Two ways to make no progress: a box without the notes field, and a box 20 twips high, one
    // point, which cannot hold a line of text. Continuing until the notes were used up would add
    // pages without end in either case.
    const Case cases[] = {
        {"no notes box", ElementRecord(ctMultiLineText, {{cnCaption, "just a caption"}})},
        {"box too small", ElementRecord(ctMultiLineText, {{cnHeight, "20"}, {cnDataField, "[Notes General]"}})},
    };
    for (const Case& c : cases) {
        writeRegion("Notes.VQN", 0, {c.record});
        writeStandardForm("1", {{"Name4", "Notes"}});
        EARunReset();
        EAServices().DataFieldGet = [](long, const QString& field, const QString& caption, const QStringList*, bool*) {
            return field == "[Notes General]" ? QString("Some notes") : caption;
        };
        // Composing still succeeds: the report page and one notes page are kept, and the problem
        // appears in ErrorText alone.
        ASSERT_TRUE(compose("Standard")) << c.what;
        EXPECT_EQ(pdf->pageCount(), 2) << c.what;
        EXPECT_EQ(EARun().ErrorText,
                  "Standard:\r\nThe notes do not fit on their page: the page region has no text box for them or its "
                  "box is too small.")
            << c.what;
        pdf->Abort();
    }
}

TEST_F(DocumentPages, EmptyNotesAreSkippedAsSet)
{
    writeRegion("Notes.VQN", 0, {ElementRecord(ctMultiLineText, {{cnDataField, "[Notes General]"}})});
    // The same region serves both the notes slot and the traceability slot, so the two skip
    // settings can be told apart by page count.
    writeStandardForm("1", {{"Name4", "Notes"}, {"Name6", "Notes"}});
    ASSERT_TRUE(compose("Standard"));
    EXPECT_EQ(pdf->pageCount(), 1); // settings 125 and 126 skip both when empty
    pdf->Abort();

    EARunReset();
    // Switching off setting 126 alone brings back the traceability page; the empty notes in slot 4
    // are still skipped, which makes two pages and not three.
    ASSERT_TRUE(INIValueSet(126, 0));
    ASSERT_TRUE(compose("Standard"));
    EXPECT_EQ(pdf->pageCount(), 2); // an empty traceability page
}

TEST_F(DocumentPages, CancelStopsTheDocument)
{
    writeStandardForm();
    class CancellingGrid : public EADataSheet {
    public:
        bool Page(bool& complete) override
        {
            complete = false; // would go on for ever
            // The comparison is evaluated first, so the first call stores false and the second
            // stores true. Page still returns true, so the failure of compose comes from the
            // cancel request and not from the grid.
            EARun().CancelRequested = ++pages == 2;
            return true;
        }
        int pages = 0;
    } grid;
    EXPECT_FALSE(compose("Standard", &grid));
    // Exactly two calls: the request is noticed before the grid is asked for a third page.
    EXPECT_EQ(grid.pages, 2);
}

TEST_F(DocumentPages, SummaryReportIsOnePage)
{
    writeStandardForm("2");
    EARun().DocumentName = "Standard";
    ASSERT_TRUE(EA_PDFInitialize(root + "/summary.pdf", false));
    ASSERT_TRUE(EA_DocPageSummaryReport("Standard"));
    EXPECT_EQ(pdf->pageCount(), 1);
    EXPECT_TRUE(texts().contains("Inspection Report"));
    EXPECT_TRUE(texts().contains("Approved by"));
    EXPECT_FALSE(EA_DocPageSummaryReport("Nowhere"));
    // The error names the form that was passed in, not the document name set above. Only the end
    // of the text is compared, as the run state is not reset between the two calls.
    EXPECT_TRUE(EARun().ErrorText.endsWith("Nowhere:\r\nCould not load form."));
}

// A portrait report of three grid pages and a notes page, written where it can be looked at
// (the build folder's "grabs"): header, footer and notes regions as a form designer lays them out.
TEST_F(DocumentPages, AComposedReportReadsBackPageByPage)
{
    // Builds a borderless label 260 twips high; `more` then overwrites single fields of the
    // finished record by their index, such as font size or bold.
    const auto label = [](const char* left, const char* top, const char* width, const char* caption,
                          std::initializer_list<std::pair<int, QString>> more = {}) {
        QStringList r = ElementRecord(ctLabel, {{cnLeft, left}, {cnTop, top}, {cnWidth, width}, {cnHeight, "260"},
                                                {cnBorderStyleSM, "0"}, {cnCaption, caption}});
        for (const auto& [field, value] : more)
            r[field] = value;
        return r;
    };
    writeRegion("Report Header.VQH", 1500,
                {ElementRecord(ctShape, {{cnLeft, "0"}, {cnTop, "0"}, {cnWidth, "11320"}, {cnHeight, "700"},
                                         {cnBackStyle, "0"}, {cnBackColor, "16772061"}, {cnBorderStyleSM, "1"}}),
                 label("200", "150", "7000", "Dimensional Inspection Report", {{cnFontSize, "16"}, {cnFontBold, "True"}}),
                 label("200", "850", "1400", "Part Number:", {{cnFontBold, "True"}}),
                 label("1700", "850", "3000", "PN-4471-B"),
                 label("5200", "850", "1400", "Supplier:", {{cnFontBold, "True"}}),
                 label("6700", "850", "3000", "Harrow Precision"),
                 ElementRecord(ctText, {{cnLeft, "9000"}, {cnTop, "200"}, {cnWidth, "2200"}, {cnHeight, "300"},
                                        {cnBorderStyleSM, "0"}, {cnAlignment, "1"}, {cnDataField, "MC02 - Page x of y"}}),
                 ElementRecord(ctLine, {{cnLeft, "0"}, {cnTop, "1400"}, {cnWidth, "11320"}, {cnHeight, "1400"}})});
    // For lines, the width and height fields hold the end point. The last one runs from 8200 to
    // 11000 at a depth of 450; read as a width, 11000 would carry it past the region's 11320
    // twips.
    writeRegion("Report Footer.VQH", 900,
                {ElementRecord(ctLine, {{cnLeft, "0"}, {cnTop, "50"}, {cnWidth, "11320"}, {cnHeight, "50"}}),
                 label("200", "200", "1800", "Inspected by:"),
                 ElementRecord(ctLine, {{cnLeft, "2000"}, {cnTop, "450"}, {cnWidth, "5000"}, {cnHeight, "450"}}),
                 label("7400", "200", "800", "Date:"),
                 ElementRecord(ctLine, {{cnLeft, "8200"}, {cnTop, "450"}, {cnWidth, "11000"}, {cnHeight, "450"}})});
    writeRegion("Report Notes.VQN", 0,
                {label("0", "0", "6000", "Notes", {{cnFontSize, "12"}, {cnFontBold, "True"}}),
                 ElementRecord(ctMultiLineText, {{cnLeft, "0"}, {cnTop, "400"}, {cnWidth, "11320"}, {cnHeight, "13000"},
                                             {cnDataField, "[Notes General]"}, {cnFontName, "Arial"}, {cnFontSize, "10"}})});
    writeStandardForm("1", {{"Name0", "Report Header"}, {"Name1", "Report Footer"}, {"Name4", "Report Notes"}});
    EAServices().DataFieldGet = [](long type, const QString& field, const QString& caption, const QStringList*, bool*) {
        if (field == "[Notes General]")
            return QString("Bore diameters measured at 20 degrees C.\r\nFeature 12 re-measured after cleaning; "
                           "the first result was rejected as a handling error.");
        // Fields other than the notes fall back to the standard caption handling, which keeps
        // labels and the page-number field working under the replaced resolver.
        return EADataFieldCaption(type, field, caption);
    };
    PagedGrid grid(3);
    EARun().DocumentName = "Standard";
    const QString folder = QString(VQ_BUILD_FOLDER "/grabs");
    QDir().mkpath(folder);
    // The steps are called one by one because compose() would write into the test's root folder
    // and leave the document open.
    ASSERT_TRUE(EA_PDFInitialize(folder + "/report.pdf", false));
    ASSERT_TRUE(EA_DocPages("Standard", &grid));
    ASSERT_TRUE(EA_DocPageNumbersAdd());
    ASSERT_TRUE(EA_DocEnd());
    EXPECT_TRUE(EARun().ErrorText.isEmpty()) << EARun().ErrorText.toStdString();

    QPdfDocument doc;
    ASSERT_EQ(doc.load(folder + "/report.pdf"), QPdfDocument::Error::None);
    // Three grid pages and one notes page; the notes page counts in the total, so the grid pages
    // read "of 4".
    ASSERT_EQ(doc.pageCount(), 4);
    for (int page = 0; page < 3; ++page) {
        const QString text = doc.getAllText(page).text();
        EXPECT_TRUE(text.contains(QString("Page %1 of 4").arg(page + 1))) << text.toStdString();
        EXPECT_TRUE(text.contains("PN-4471-B"));
        EXPECT_TRUE(text.contains("Velquor V5 Software"));
    }
    const QString notes = doc.getAllText(3).text();
    EXPECT_TRUE(notes.contains("handling error"));
    EXPECT_FALSE(notes.contains("PN-4471-B")); // notes pages carry no header
}

// The factory form designs as shipped, with a resolver that answers their fields: every page
// has its header and footer, the notes and traceability pages follow, nothing is reported.
// The PDFs stay in the build folder ("grabs") to be looked at.
TEST_F(DocumentPages, FactoryFormDesignsComposeWithoutErrors)
{
    // Points the form lookup at the shipped designs, so this test reads those files and not ones
    // written by the fixture.
    gProgramState().SettingsFolder[0] = QString(VQ_FACTORY_FILES "/Form Designs");
    const QMap<QString, QString> values = {
        {"FI07", "PN-4471-B"},       {"FI08", "Pump housing"},  {"FI11", "Harrow Precision, Bay 3"},
        {"FI15", "J. Okafor"},       {"FI17", "12/30/2026"},    {"FI19", "CMM 2 (bridge)"},
        {"FI21", "Harrow Precision"}, {"FI22", "HP-0042"},       {"UR01", "Quality Engineer"},
        {"CI01", "Harrow Precision Ltd, Unit 4, Mill Lane"}};
    EAServices().DataFieldGet = [&](long type, const QString& field, const QString& caption, const QStringList*, bool*) {
        if (field == "[Notes General]")
            return QString("Bore diameters measured at 20 degrees C.");
        if (field == "[Notes Traceability]")
            return QString("Gauge calibration certificate C-2211, valid to 06/2027.");
        // The field text is reduced to its code before the lookup; codes missing from the table
        // show their caption.
        const QString code = EADataFieldCode(field);
        return values.contains(code) ? values.value(code) : EADataFieldCaption(type, field, caption);
    };
    const QString folder = QString(VQ_BUILD_FOLDER "/grabs");
    QDir().mkpath(folder);
    for (const QString form : {"AIAG CFG-1003 4thEd - Portrait", "AIAG CFG-1003 4thEd - Landscape"}) {
        EARunReset();
        EARun().DocumentName = form;
        // Created inside the loop because a grid that has reported completion would finish the
        // next form after one page.
        PagedGrid grid(2);
        const QString path = folder + "/" + form + ".pdf";
        ASSERT_TRUE(EA_PDFInitialize(path, false));
        ASSERT_TRUE(EA_DocPages(form, &grid));
        ASSERT_TRUE(EA_DocPageNumbersAdd());
        ASSERT_TRUE(EA_DocEnd());
        EXPECT_TRUE(EARun().ErrorText.isEmpty()) << EARun().ErrorText.toStdString();
        EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();

        QPdfDocument doc;
        ASSERT_EQ(doc.load(path), QPdfDocument::Error::None);
        // Two grid pages, then notes, then traceability, which puts the last two at page indexes 2
        // and 3 below.
        ASSERT_EQ(doc.pageCount(), 4) << form.toStdString();
        for (int page = 0; page < 2; ++page) {
            const QString text = doc.getAllText(page).text();
            EXPECT_TRUE(text.contains("DIMENSIONAL RESULTS")) << form.toStdString();
            EXPECT_TRUE(text.contains("PN-4471-B"));
            EXPECT_EQ(text.count(QString("Page %1 of 4").arg(page + 1)), 2); // header and footer
        }
        EXPECT_TRUE(doc.getAllText(2).text().contains("Bore diameters"));
        EXPECT_TRUE(doc.getAllText(3).text().contains("C-2211"));
    }
}

// Combo-chart documents take their header and footer from the chart settings, whose stored
// names carry the extension already; no form design is needed.
TEST_F(DocumentPages, ComboChartDocumentsTakeTheRegionsOfTheChartSettings)
{
    gProgramState().SettingsFolder[0] = QString(VQ_FACTORY_FILES "/Form Designs");
    // The form type is set before page set-up, which chooses the orientation by type, and before
    // loading, which for this type uses the chart settings and so reports no error for a missing
    // "Charts" form.
    EARun().FormType = 14;
    EAPageSetupSet();
    ASSERT_TRUE(EA_DocFDLoad("Charts"));
    EXPECT_TRUE(EARun().ErrorText.isEmpty()) << EARun().ErrorText.toStdString();
    EXPECT_EQ(EARun().Regions[0].height, 2160);
    EXPECT_EQ(EARun().Regions[1].height, 1080);
    // Runs through the supplementary slots as well, so a chart document has a header and footer
    // but no title, notes or continuation regions.
    for (int slot = 2; slot < kRegionSlots; ++slot)
        EXPECT_TRUE(EARun().Regions[std::size_t(slot)].records.isEmpty()) << slot;
    EXPECT_FALSE(EARun().IsLandscape);
}
