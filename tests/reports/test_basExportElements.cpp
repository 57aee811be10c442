/*
 * Draws form elements through EA_DocPageCNAdd and checks what reaches the PDF writer, mostly by
 * comparing a recording engine's call log with expected lines. The fixture starts an engine,
 * empties the service hooks and prepares a sandbox picture folder before a test, then clears the
 * shared state after it. Positions go in as twips and come out as points, at 20 twips to the point
 * plus a 24-point margin. Fields that need page or reject counts take a second path: drawing
 * stores them in EARun, and EA_DocPageCNFill writes them once the counts are known. One test
 * writes a real PDF and reads text positions back.
 */
#include "ElementRecords.h"
#include "RecordingPDF.h"

#include "ProgramState.h"
#include "ReportServices.h"
#include "TestSupport.h"
#include "basExportElements.h"

#include <QDir>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>

#include <gtest/gtest.h>

namespace {

class PageElements : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdf = &RecordingPDFStart();
        EAServices() = EAServiceHooks{};
        // With no data loaded, count fields such as MC11 show their names at once instead of being
        // put off, so a test of the deferral has to set this to true itself.
        gProgramState().DataExists = false;
        gProgramState().ImagesFolder = vqtest::SandboxFolder() + "/Images";
        QDir().mkpath(gProgramState().ImagesFolder);
    }
    void TearDown() override
    {
        // Hooks may hold references to a test's local variables, as the resolver that fills
        // "asked" does. They are dropped here too because a failed ASSERT leaves a test before it
        // reaches its own reset.
        EAServices() = EAServiceHooks{};
        gProgramState() = ProgramState();
        PDFEngine.reset();
    }

    // The record's first entry is passed on as the control type. With text left null the element's
    // text comes from the resolver hook or, without one, from the caption. The result tells
    // whether the element was drawn: a shape starting 1200 twips down a region 1000 twips high
    // gives false.
    bool draw(const QStringList& record, double regionTop = 0, double regionHeight = 3000,
              const QString* text = nullptr)
    {
        long last = -1;
        return EA_DocPageCNAdd(record, record.at(0).toLong(), regionTop, regionHeight, last, false, text);
    }

    // Not owned by the fixture: SetUp points it at the current engine, and it must not be used
    // once TearDown has reset PDFEngine.
    RecordingPDF* pdf = nullptr;
};

} // namespace

TEST_F(PageElements, AlignmentCodesPlaceTextInTheBox)
{
    struct Case {
        long code;
        long horizontal, vertical; // writer: 0 left, 1 centre, 2 right; 0 top, 1 centre, 2 bottom
    };
    // The expected results read the code as two digits. The units place the text across (1 right,
    // 2 centre) and the tens place it down (2 centre, 3 bottom), so 21 is right and middle, and 32
    // is centre and bottom. Codes outside that scheme, here 3, 45 and -1, fall back to left and
    // top.
    const Case cases[] = {{0, 0, 0}, {1, 2, 0}, {2, 1, 0}, {10, 0, 0}, {21, 2, 1},
                          {22, 1, 1}, {32, 1, 2}, {3, 0, 0}, {45, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        // The log keeps growing over the cases, so it is emptied first; otherwise the check for a
        // single Text call would fail from the second code on.
        pdf->log.clear();
        const QString text = "aligned";
        draw(ElementRecord(ctLabel, {{cnAlignment, QString::number(c.code)}}), 0, 3000, &text);
        const QStringList calls = pdf->calls("Text");
        ASSERT_EQ(calls.size(), 1) << c.code;
        const QStringList parts = calls.first().split(' ');
        EXPECT_EQ(parts.at(5).toLong(), c.horizontal) << "code " << c.code;
        EXPECT_EQ(parts.at(6).toLong(), c.vertical) << "code " << c.code;
    }
    EXPECT_EQ(EATextAlignment(0, true).vertical, 1); // centring on request
}

TEST_F(PageElements, ElementsArePlacedBelowTheRegionTopAndClippedToIt)
{
    // A footer region at 14000 twips (700 points), 1000 twips high. A label starting 100 twips
    // above it loses those 5 points and starts at the region's top, plus the top margin.
    draw(ElementRecord(ctLabel, {{cnLeft, "200"}, {cnTop, "-100"}, {cnWidth, "2000"}, {cnHeight, "300"}}),
         14000, 1000);
    // Left is 200 / 20 + 24 = 34 and right is 100 points further, 134. The top is 14000 / 20 + 24
    // = 724, and the height of 15 points less the 5 cut off leaves a bottom of 734.
    EXPECT_EQ(pdf->calls("Rectangle"), QStringList{"Rectangle 34 724 134 734"});

    // Past the printable width (11320 twips, 566 points) and the region's bottom.
    pdf->log.clear();
    draw(ElementRecord(ctShape, {{cnLeft, "11000"}, {cnTop, "900"}, {cnWidth, "1000"}, {cnHeight, "400"}}),
         14000, 1000);
    // The shape would run to 12000 twips but is cut at 11320, giving 566 + 24 = 590. Its bottom is
    // cut from 15300 to the region's end at 15000 twips, giving 750 + 24 = 774.
    EXPECT_EQ(pdf->calls("Rectangle"), QStringList{"Rectangle 574 769 590 774"});

    // Wholly below the region: not drawn.
    pdf->log.clear();
    EXPECT_FALSE(draw(ElementRecord(ctShape, {{cnTop, "1200"}}), 14000, 1000));
    EXPECT_TRUE(pdf->calls("Rectangle").isEmpty());

    // A line's end points: the start kept inside the region, the end cut to the region height.
    pdf->log.clear();
    EXPECT_TRUE(draw(ElementRecord(ctLine, {{cnLeft, "-200"}, {cnTop, "-50"}, {cnWidth, "20000"}, {cnHeight, "3000"}}),
                     2000, 1000));
    // A line's width and height fields hold its end point, not a size. The start is held at 0
    // across and 2000 down, so 24 and 124; the end is cut to 11320 across and 2000 + 1000 down, so
    // 590 and 174.
    EXPECT_EQ(pdf->calls("MoveTo"), QStringList{"MoveTo 24 124"});
    EXPECT_EQ(pdf->calls("LineTo"), QStringList{"LineTo 590 174"});
}

TEST_F(PageElements, BoxesFillFrameOrBothByBackStyleAndBorder)
{
    struct Case {
        const char* backStyle;
        const char* border;
        const char* paint; // "" when no box is drawn
    };
    // Back style "0" fills the box and "1" leaves it see-through, while border "1" draws the
    // frame. See-through without a border leaves nothing to paint, so no paint call may appear at
    // all.
    const Case cases[] = {{"1", "1", "PaintStroke"}, {"0", "1", "PaintFillAndStroke"}, {"0", "0", "PaintFill"},
                          {"1", "0", ""}};
    for (const Case& c : cases) {
        pdf->log.clear();
        const QString text = "boxed";
        draw(ElementRecord(ctLabel, {{cnBackStyle, c.backStyle}, {cnBorderStyleSM, c.border}}), 0, 3000, &text);
        // This sum relies on calls() matching the whole name. If it matched by prefix, a
        // PaintFillAndStroke entry would also turn up under PaintFill and be counted twice.
        QStringList paints = pdf->calls("PaintStroke") + pdf->calls("PaintFill") + pdf->calls("PaintFillAndStroke");
        EXPECT_EQ(paints, QString(c.paint).isEmpty() ? QStringList() : QStringList{c.paint})
            << "back style " << c.backStyle << ", border " << c.border;
    }
    // A framed box is stroked black; the text box inside is 1 point in and 1 point down.
    pdf->log.clear();
    const QString text = "framed";
    draw(ElementRecord(ctLabel, {{cnBackStyle, "1"}, {cnBorderStyleSM, "1"}, {cnForeColor, "255"}}), 0, 3000, &text);
    EXPECT_TRUE(pdf->log.contains("Stroke 0 0 0"));
    // The colour number keeps red in its lowest byte, so 255 is pure red.
    EXPECT_TRUE(pdf->log.contains("Color 255 0 0"));
    EXPECT_EQ(pdf->calls("Text"), QStringList{"Text 30 30 23 12 0 0 \"framed\""});
}

TEST_F(PageElements, ShortRecordsDrawInCourierEightOnWhite)
{
    const QString text = "short";
    // The record ends after its six leading entries and has no fields for style, colours, border
    // or font. Drawing must supply defaults instead of reading past the end of the list.
    draw(QStringList{"12", "Short", "100", "100", "1000", "300"}, 0, 3000, &text);
    EXPECT_EQ(pdf->calls("Fill"), QStringList{"Fill 255 255 255"});
    EXPECT_EQ(pdf->calls("PaintFill"), QStringList{"PaintFill"}); // no border
    EXPECT_EQ(pdf->calls("Font"), QStringList{"Font Courier 0000 8"});
    EXPECT_TRUE(pdf->log.contains("Color 0 0 0"));
}

TEST_F(PageElements, StoredColoursReachTheWriterAsBytes)
{
    const QString text = "coloured";
    draw(ElementRecord(ctLabel, {{cnBackStyle, "0"}, {cnBorderStyleSM, "0"}, {cnBackColor, "16772061"},
                                 {cnForeColor, QString::number(0xC000)}}),
         0, 3000, &text);
    // 16772061 is 0xFFEBDD. Taken from the lowest byte up this gives red 0xDD = 221, green 0xEB =
    // 235 and blue 0xFF = 255. In the same way 0xC000 has only its middle byte set, which is green
    // 192.
    EXPECT_EQ(pdf->calls("Fill"), QStringList{"Fill 221 235 255"});
    EXPECT_TRUE(pdf->log.contains("Color 0 192 0"));
}

TEST_F(PageElements, TextComesFromTheResolverWithItsLimits)
{
    QStringList asked;
    // Logs what it was asked, with "-" for a null sample list, so one string comparison covers all
    // the arguments. Setting isPath for FI02 sends that answer on through DataFieldShortPath; the
    // CI01 answer is only cut to its maximum length, "Resolved text" to the 8 characters
    // "Resolved".
    EAServices().DataFieldGet = [&](long type, const QString& field, const QString& caption, const QStringList* ids,
                                    bool* isPath) {
        asked << QStringLiteral("%1 %2 %3 %4").arg(type).arg(field, caption).arg(ids ? ids->join(',') : "-");
        *isPath = field == "FI02";
        return field == "FI02" ? QString("/very/long/folder/name/file.vqm") : QString("Resolved text");
    };
    EAServices().DataFieldShortPath = [](const QString& path, double, double) { return "..." + path.right(9); };

    draw(ElementRecord(ctText, {{cnDataField, "CI01"}, {cnMaxLength, "8"}}));
    draw(ElementRecord(ctText, {{cnDataField, "FI02"}}));
    EXPECT_EQ(asked, (QStringList{"16 CI01 Caption text -", "16 FI02 Caption text -"}));
    const QStringList texts = pdf->calls("Text");
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].endsWith("\"Resolved\""));
    EXPECT_TRUE(texts[1].endsWith("\".../file.vqm\""));

    // The document's samples go along only when the form design asks and there is data.
    EARun().PrintRelativePFInfo = true;
    EARun().DocumentSampleIds = {"ID1", "ID2"};
    gProgramState().DataExists = true;
    asked.clear();
    draw(ElementRecord(ctText, {{cnDataField, "CI01"}}));
    EXPECT_EQ(asked, QStringList{"16 CI01 Caption text ID1,ID2"});

    // Without a resolver the caption shows, "~" as a line break except in a text field.
    EAServices() = EAServiceHooks{};
    pdf->log.clear();
    draw(ElementRecord(ctLabel, {{cnCaption, "Part~Number"}}));
    draw(ElementRecord(ctText, {{cnCaption, "Part~Number"}}));
    EXPECT_EQ(pdf->calls("Text").size(), 2);
    EXPECT_TRUE(pdf->calls("Text")[0].endsWith("\"Part\r\nNumber\""));
    EXPECT_TRUE(pdf->calls("Text")[1].endsWith("\"Part~Number\""));
}

TEST_F(PageElements, PageAndCountFieldsAreDeferredUntilTheCountsAreKnown)
{
    gProgramState().DataExists = true;
    // MC02 needs the total number of pages and MC11 the reject counts, neither known while pages
    // are still being drawn. MC01 needs only the current page, so it is written straight away.
    const QStringList page = ElementRecord(ctText, {{cnDataField, "MC02 - Page x of y"}});
    const QStringList summary = ElementRecord(ctText, {{cnDataField, "MC11"}});
    draw(ElementRecord(ctText, {{cnDataField, "MC01"}}));
    draw(page);
    pdf->NewPage();
    draw(summary);
    EXPECT_EQ(pdf->calls("Text").size(), 1); // only "Page 1" so far
    EXPECT_TRUE(pdf->calls("Text").first().endsWith("\"Page 1\""));
    ASSERT_EQ(EARun().PageNumberFields.size(), 1u);
    // The two lists number pages differently. The page number field was drawn on the first page
    // and stores 1, counted from one; the count field was drawn on the second page and also stores
    // 1, because it is an index from zero into the per-page counts.
    EXPECT_EQ(EARun().PageNumberFields[0].page, 1);
    ASSERT_EQ(EARun().PPAPCountFields.size(), 1u);
    EXPECT_EQ(EARun().PPAPCountFields[0].page, 1);

    pdf->NewPage();
    pdf->log.clear();
    EXPECT_TRUE(EA_DocPageCNFill(EARun().PageNumberFields[0]));
    // One starting page and two NewPage calls make three, while the 1 is the page the field was
    // drawn on.
    EXPECT_TRUE(pdf->calls("Text").first().endsWith("\"Page 1 of 3\""));

    struct Case {
        long code;
        long reportRejected;
        long pageRejected;
        const char* text;
        const char* colour;
    };
    const Case cases[] = {
        {11, 3, 0, "3 Report Items Out of Tol.", "Color 255 0 0"},
        {11, 1, 0, "1 Report Item Out of Tol.", "Color 255 0 0"},
        {11, 0, 0, "Report Items in Tol.", "Color 0 192 0"},
        {12, 0, 2, "2 Page Items Out of Tol.", "Color 255 0 0"},
        {14, 3, 0, "3", "Color 255 0 0"},
        {14, 0, 0, "0", "Color 0 192 0"},
        {15, 3, 0, "70", "Color 0 0 0"},
        {22, 0, 1, "25", "Color 0 0 0"},
    };
    for (const Case& c : cases) {
        // The counts are 10 items in the report, then its rejects, then rows and rejects for two
        // pages. With 3 report rejects code 15 shows (10 - 3) / 10 = 70 percent, and with 1 reject
        // among the 4 rows of page index 1 code 22 shows 25 percent.
        EARun().PPAPCounts = EAPPAPCounts{10, c.reportRejected, {4, 4}, {0, c.pageRejected}};
        // Works on a copy, so that changing the code leaves the stored field as it was for the
        // next case.
        DeferredPageField field = EARun().PPAPCountFields[0];
        field.record[cnDataField] = QString("MC%1").arg(c.code);
        pdf->log.clear();
        EA_DocPageCNFill(field);
        ASSERT_EQ(pdf->calls("Text").size(), 1) << c.code;
        EXPECT_TRUE(pdf->calls("Text").first().endsWith(QString("\"%1\"").arg(c.text))) << pdf->calls("Text").first().toStdString();
        EXPECT_EQ(pdf->calls("Color"), QStringList{c.colour}) << c.text;
    }
    // A page past the counted ones shows nothing.
    DeferredPageField beyond = EARun().PPAPCountFields[0];
    beyond.record[cnDataField] = "MC12";
    // The count lists have two entries, so index 5 lies past their end and must be caught before
    // it is used.
    beyond.page = 5;
    pdf->log.clear();
    EA_DocPageCNFill(beyond);
    EXPECT_TRUE(pdf->calls("Text").isEmpty());

    // Without data the count fields show their names at once.
    gProgramState().DataExists = false;
    pdf->log.clear();
    draw(summary);
    EXPECT_TRUE(pdf->calls("Text").first().endsWith("\"Report OK Reject Summary\""));
}

TEST_F(PageElements, PicturesKeepTheirShapeWhereAsked)
{
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::blue);
    ASSERT_TRUE(wide.save(gProgramState().ImagesFolder + "/logo.png"));
    EAServices().DataFieldGet = [](long, const QString& field, const QString&, const QStringList*, bool*) {
        return field == "[Logo]" ? QString("logo.png") : field;
    };
    const QStringList logo = ElementRecord(ctImage, {{cnDataField, "[Logo]"}, {cnWidth, "2000"}, {cnHeight, "2000"}});
    struct Case {
        long scale;
        const char* shown;
    };
    // The picture is twice as wide as high and the box is 100 by 100 points. In proportion it
    // becomes 100 by 50, and the 50 points left over are split above and below, so its top moves
    // from 29 to 29 + 25 = 54.
    const Case cases[] = {
        {0, "Image 29 29 100 100"}, // stretched into the box
        {1, "Image 29 29 50 40"},   // cut to the logo size of 1000 x 800 twips
        {2, "Image 29 54 100 50"},  // in proportion, centred in the box
    };
    for (const Case& c : cases) {
        EARun().LogoScale = c.scale;
        EARun().LogoWidth = 1000;
        EARun().LogoHeight = 800;
        pdf->log.clear();
        draw(logo);
        EXPECT_EQ(pdf->calls("Image"), QStringList{c.shown}) << "scale " << c.scale;
    }

    // A picture named by the form with a folder in it is refused with an error entry.
    EARun().DocumentName = "Report";
    pdf->log.clear();
    draw(ElementRecord(ctImage, {{cnDataField, "../outside.png"}}));
    EXPECT_TRUE(pdf->calls("Image").isEmpty());
    EXPECT_EQ(EARun().ErrorText, "Report:\r\nInvalid image file name: ../outside.png");
    pdf->log.clear();
    // A plain name found in the images folder is drawn, which shows that the refusal above was due
    // to the folder part and not to the name coming from the form.
    draw(ElementRecord(ctImage, {{cnDataField, "logo.png"}}));
    EXPECT_EQ(pdf->calls("Image").size(), 1);
}

TEST(ExportErrors, EntriesAreCollectedIntoOneText)
{
    EARunReset();
    EARun().ActionWord = "Exporting";
    EXPECT_TRUE(EA_EXErrorMsg("Report", "Could not load form component 3."));
    EXPECT_TRUE(EA_EXErrorMsg("", "Could not load form."));
    EXPECT_TRUE(EA_EXErrorMsg("Second", ""));
    // Entries are separated by an empty line. An empty document name drops the heading line, and
    // an empty message is replaced by a general one that uses the action word in lower case, here
    // "exporting".
    EXPECT_EQ(EARun().ErrorText, "Report:\r\nCould not load form component 3.\r\n\r\nCould not load form.\r\n\r\n"
                                 "Second:\r\nAn error occurred exporting the document");
    EARunReset();
}

// The elements on a written page: text where the layout put it, in the box's alignment. The
// file stays in the build folder's "grabs" to be looked at.
TEST_F(PageElements, ElementsOnAWrittenPage)
{
    const QString folder = QString(VQ_BUILD_FOLDER "/grabs");
    QDir().mkpath(folder);
    const QString path = folder + "/elements.pdf";
    pdf->FileName(path);
    const QString title = "Dimensional Report", right = "right aligned", centred = "centred both ways";
    draw(ElementRecord(ctLabel, {{cnLeft, "0"}, {cnTop, "0"}, {cnWidth, "11320"}, {cnHeight, "600"},
                                 {cnAlignment, "22"}, {cnFontSize, "16"}, {cnFontBold, "True"}}), 0, 3000, &title);
    draw(ElementRecord(ctLabel, {{cnTop, "700"}, {cnWidth, "4000"}, {cnHeight, "400"}, {cnAlignment, "21"},
                                 {cnBackStyle, "0"}, {cnBackColor, "16772061"}}), 0, 3000, &right);
    draw(ElementRecord(ctLabel, {{cnLeft, "4400"}, {cnTop, "700"}, {cnWidth, "4000"}, {cnHeight, "1000"},
                                 {cnAlignment, "22"}, {cnForeColor, "255"}}), 0, 3000, &centred);
    draw(ElementRecord(ctShape, {{cnLeft, "8800"}, {cnTop, "700"}, {cnWidth, "1000"}, {cnHeight, "1000"},
                                 {cnShape, "1"}, {cnBackColor, QString::number(0xC000)}, {cnBackStyle, "0"}}));
    draw(ElementRecord(ctShape, {{cnLeft, "10000"}, {cnTop, "700"}, {cnWidth, "1200"}, {cnHeight, "1000"},
                                 {cnShape, "2"}, {cnFillStyle, "1"}}));
    draw(ElementRecord(ctLine, {{cnLeft, "0"}, {cnTop, "1900"}, {cnWidth, "11320"}, {cnHeight, "1900"}}));
    // A footer at the page bottom with a label reaching above it.
    const QString footer = "footer text";
    draw(ElementRecord(ctLabel, {{cnTop, "-100"}, {cnWidth, "6000"}, {cnHeight, "400"}}), 14000, 720, &footer);
    // The document has to be ended before it is read back, since QPdfDocument opens the finished
    // file from disk.
    pdf->EndDoc();

    QPdfDocument doc;
    ASSERT_EQ(doc.load(path), QPdfDocument::Error::None);
    const QString all = doc.getAllText(0).text();
    const auto where = [&](const QString& what) {
        const qsizetype at = all.indexOf(what);
        // A text that isn't found gives a null rectangle. The ASSERT checks below catch that, so a
        // missing text is reported as such and not as a wrong position.
        return at < 0 ? QRectF() : doc.getSelectionAtIndex(0, int(at), int(what.size())).boundingRectangle();
    };
    const QRectF t = where(title), r = where(right), f = where(footer);
    ASSERT_FALSE(t.isNull());
    ASSERT_FALSE(r.isNull());
    ASSERT_FALSE(f.isNull());
    EXPECT_NEAR(t.center().x(), 24 + 566 / 2.0, 2); // centred on the printable width
    EXPECT_NEAR(r.right(), 29 + 200 - 1, 2);         // right edge of the text box
    // 724 is the region top, 14000 / 20 + 24. The label asks for 100 twips higher, so without
    // clipping its box would begin at 719.
    EXPECT_GT(f.top(), 724);                          // at the footer's top, not the page's
}
