/*
 * Draws small PDFs with clsPDFEngine and reads them back through Qt's own PDF reader, so that
 * pages, text positions, sizes and metadata are checked in the finished file. A document is opened
 * by startDocument, drawn on page by page, and closed by EndDoc, which writes the file, or by
 * Abort, which leaves none. ReadBack can load a file only after EndDoc. The text fitting and
 * colour tests check returned values and need no file.
 */
#include "clsPDFEngine.h"

#include "RuntimeError.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QPdfSelection>

#include <gtest/gtest.h>

namespace {

QString pdfPath(const QString& name) { return vqtest::SandboxFolder() + "/" + name; }

// Loading happens in the constructor, so check loaded before using the other members.
struct ReadBack {
    explicit ReadBack(const QString& path) { loaded = doc.load(path) == QPdfDocument::Error::None; }
    QString text(int page) { return doc.getAllText(page).text(); }
    // Where a text stands on a page, in points from the top left; empty when it is not there.
    QRectF where(int page, const QString& what)
    {
        // Finds only the first occurrence, so the text looked for should be unique on its page.
        const qsizetype at = text(page).indexOf(what);
        return at < 0 ? QRectF() : doc.getSelectionAtIndex(page, int(at), int(what.size())).boundingRectangle();
    }
    QPdfDocument doc;
    bool loaded = false;
};

// Leaves the document open on its first page with a 12 point font active, which text drawing and
// measuring rely on. The caller ends it with EndDoc or Abort.
void startDocument(clsPDFEngine& pdf, const QString& path)
{
    pdf.FileName(path);
    pdf.BeginDoc();
    pdf.PDFPAGE_Size(clsPDFEngine::psLetter);
    pdf.PDFPAGE_SetActiveFont("Arial", false, false, false, false, 12);
}

} // namespace

TEST(PDFEngine, DrawingOnAnEarlierPageShowsOnThatPage)
{
    clsPDFEngine pdf;
    const QString path = pdfPath("pages.pdf");
    startDocument(pdf, path);
    pdf.PDFPAGE_TextOutBox2(24, 24, 300, 20, 0, 0, "first page text");
    pdf.NewPage();
    pdf.PDFPAGE_TextOutBox2(24, 24, 300, 20, 0, 0, "second page text");
    pdf.NewPage();
    // BeginDoc supplies the first page and NewPage was called twice, which makes three. PageNumber
    // counts from 0, so the third page is 2.
    EXPECT_EQ(pdf.pageCount(), 3);
    EXPECT_EQ(pdf.PageNumber(), 2);
    pdf.SetCurrentPage(0);
    pdf.PDFPAGE_TextOutBox2(24, 100, 300, 20, 0, 0, "added later");
    // Valid pages are 0 to 2, so 3 is the first number out of range. The throw leaves the document
    // usable: EndDoc still writes it.
    EXPECT_THROW(pdf.SetCurrentPage(3), vq::RuntimeError);
    pdf.EndDoc();
    EXPECT_FALSE(pdf.DocumentOpen());

    ReadBack pdfFile(path);
    ASSERT_TRUE(pdfFile.loaded);
    ASSERT_EQ(pdfFile.doc.pageCount(), 3);
    EXPECT_TRUE(pdfFile.text(0).contains("first page text"));
    EXPECT_TRUE(pdfFile.text(0).contains("added later"));
    EXPECT_FALSE(pdfFile.text(1).contains("added later"));
    EXPECT_TRUE(pdfFile.text(1).contains("second page text"));
    // A page with nothing drawn on it is still kept in the file.
    EXPECT_TRUE(pdfFile.text(2).trimmed().isEmpty());
}

TEST(PDFEngine, AbortLeavesNoFileAndEndsTheDocument)
{
    clsPDFEngine pdf;
    const QString path = pdfPath("aborted.pdf");
    startDocument(pdf, path);
    pdf.PDFPAGE_TextOutBox2(24, 24, 300, 20, 0, 0, "never written");
    pdf.NewPage();
    pdf.Abort();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(pdf.DocumentOpen());
    // After Abort both drawing and EndDoc raise, and the failed EndDoc must not create the file
    // either.
    EXPECT_THROW(pdf.PDFPAGE_Stroke(), vq::RuntimeError);
    EXPECT_THROW(pdf.EndDoc(), vq::RuntimeError);
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PDFEngine, PagesAreLetterInEitherOrientationWithTitleAndCreator)
{
    clsPDFEngine pdf;
    const QString path = pdfPath("sizes.pdf");
    pdf.DocumentInfo_Title("Velquor V5 Report");
    pdf.DocumentInfo_Creator("Velquor V5");
    startDocument(pdf, path);
    // Turning the current page swaps its sides at once: 612 x 792 becomes 792 x 612.
    pdf.PDFPAGE_Orientation(clsPDFEngine::poLandscape);
    EXPECT_EQ(pdf.PDFPAGE_Width(), 792);
    EXPECT_EQ(pdf.PDFPAGE_Height(), 612);
    pdf.NewPage(); // takes the landscape size
    pdf.NewPage();
    // The third page also began as landscape, taken over from the second. Changing it back affects
    // that page alone; the first two stay 792 x 612 in the file.
    pdf.PDFPAGE_Orientation(clsPDFEngine::poPortrait);
    pdf.PDFPAGE_Size(clsPDFEngine::psLetter);
    pdf.EndDoc();

    ReadBack pdfFile(path);
    ASSERT_TRUE(pdfFile.loaded);
    ASSERT_EQ(pdfFile.doc.pageCount(), 3);
    EXPECT_EQ(pdfFile.doc.pagePointSize(0), QSizeF(792, 612));
    EXPECT_EQ(pdfFile.doc.pagePointSize(1), QSizeF(792, 612));
    EXPECT_EQ(pdfFile.doc.pagePointSize(2), QSizeF(612, 792));
    EXPECT_EQ(pdfFile.doc.metaData(QPdfDocument::MetaDataField::Title).toString(), "Velquor V5 Report");
    EXPECT_EQ(pdfFile.doc.metaData(QPdfDocument::MetaDataField::Creator).toString(), "Velquor V5");
}

TEST(PDFEngine, TextPlacedAtPointPositionsFromTheTopLeft)
{
    clsPDFEngine pdf;
    const QString path = pdfPath("position.pdf");
    startDocument(pdf, path);
    // 700 is measured down from the top of a 792 point page. Measured from the bottom, the text
    // would stand near 92 and fail the checks on top.
    pdf.PDFPAGE_TextOutBox2(400, 700, 150, 20, 0, 0, "corner");
    pdf.EndDoc();
    ReadBack pdfFile(path);
    ASSERT_TRUE(pdfFile.loaded);
    const QRectF at = pdfFile.where(0, "corner");
    EXPECT_NEAR(at.left(), 400, 1.5);
    EXPECT_GE(at.top(), 700); // glyph boxes start below the line top
    EXPECT_LT(at.top(), 706);
    EXPECT_LT(at.bottom(), 716);
}

TEST(PDFEngine, AFileThatCannotBeWrittenRaisesAndClosesTheDocument)
{
    clsPDFEngine pdf;
    startDocument(pdf, pdfPath("no such folder/out.pdf"));
    // The bad folder goes unnoticed while drawing and is raised only here. The document must still
    // end up closed, so that the engine is not left half open.
    EXPECT_THROW(pdf.EndDoc(), vq::RuntimeError);
    EXPECT_FALSE(pdf.DocumentOpen());
}

// The returned position: 0 when all of the text was placed, else the 1-based position of the
// first character left over. Box widths are measured words so the cases hold for any font.
TEST(PDFEngine, TextOutBoxReportsTheFirstCharacterNotPlaced)
{
    clsPDFEngine pdf;
    startDocument(pdf, pdfPath("unused.pdf"));
    // Box heights are multiples of this measured height, so the number of lines that fit does not
    // depend on the font.
    const double lineHeight = pdf.PDFPAGE_GetTextHeight("X");
    struct Case {
        const char* text;
        const char* widest; // the widest line that must fit
        int lines;          // box height in lines
        long expected;
    };
    // Positions count every character, spaces and breaks included. "alpha beta gamma " is 17
    // characters, so "delta" is at 18. For "one\r\ntwo" in one line the answer is 4, the carriage
    // return, and not 6, where "two" begins.
    const Case cases[] = {
        {"alpha beta gamma", "alpha beta gamma", 1, 0},
        {"abc", "abc", 1, 0},                              // the last character counts
        {"alpha beta gamma", "alpha beta", 1, 12},         // "gamma" starts at 12
        {"alpha beta gamma delta", "alpha beta", 2, 18},   // two lines fit, "delta" left
        {"one\r\ntwo", "one two", 1, 4},                   // the break stays with the rest
        {"one\r\ntwo", "one two", 2, 0},
        {"one\n\nthree", "three", 3, 0},                   // an empty line takes a line
        {"abcdefgh", "abcd", 1, 5},                        // a word wider than the box breaks
    };
    for (const Case& c : cases) {
        // The extra half point keeps rounding from pushing out the last word of the widest line.
        const double width = pdf.PDFPAGE_GetTextWidth(c.widest) + 0.5;
        EXPECT_EQ(pdf.PDFPAGE_TextOutBox2(0, 0, width, c.lines * lineHeight, 0, 0, c.text), c.expected)
            << c.text << " in " << c.lines << " line(s)";
    }
    // A box lower than the font's ascent places nothing.
    EXPECT_EQ(pdf.PDFPAGE_TextOutBox2(0, 0, 500, lineHeight / 4, 0, 0, "text"), 1);
    // Without any width nothing is placed either, however high the box is.
    EXPECT_EQ(pdf.PDFPAGE_TextOutBox2(0, 0, 0, 100, 0, 0, "text"), 1);
    // The document was open only for measuring and placing, so it is dropped without writing a
    // file.
    pdf.Abort();
}

TEST(PDFEngine, StoredColourNumbersBecomeByteRatios)
{
    struct Case {
        long value;
        int r, g, b;
    };
    // Red is the lowest byte, then green, then blue. 16772061 is 0xFFEBDD, which gives red 0xDD =
    // 221, green 0xEB = 235 and blue 0xFF = 255; 0xC000 is green 192 alone.
    const Case cases[] = {{255, 255, 0, 0}, {0xC000, 0, 192, 0}, {16772061, 221, 235, 255},
                          {0xFFFFFF, 255, 255, 255}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        const PDFColour colour = PDFColourFromLong(c.value);
        EXPECT_DOUBLE_EQ(colour.r * 255, c.r) << c.value;
        EXPECT_DOUBLE_EQ(colour.g * 255, c.g) << c.value;
        EXPECT_DOUBLE_EQ(colour.b * 255, c.b) << c.value;
    }
}
