/*
 * Draws the elements of a report template (lines, shapes, texts and pictures) on the current PDF
 * page. EA_DocPageCNAdd receives an element as a list of strings, reads it through Element,
 * converts its position to points, cuts it to its region and passes it to the routine for its
 * type. Texts that depend on the finished document, the page total and the PPAP counts, are put on
 * lists in the export run instead, and EA_DocPageCNFill draws them later from the stored record
 * and box. Margins, notes, verification state and sample ids come from the shared EARun().
 */
#include "basExportElements.h"

#include "ProgramState.h"
#include "ReportServices.h"
#include "RuntimeError.h"
#include "Variant.h"
#include "clsPDFEngine.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");
constexpr long kWhite = 0xFFFFFF;
// Colour longs hold red in the lowest byte and green in the next, so 255 is pure red and 0xC000 is
// green at 192.
constexpr long kRed = 255;
constexpr long kGreen = 0xC000;

// ---- reading a record ----------------------------------------------------------------------------

class Element {
public:
    explicit Element(const QStringList& record) : m_record(record) {}

    // A record may be shorter than the highest field index, so each read goes through this test.
    bool has(int i) const { return i < m_record.size(); }
    QString text(int i) const { return has(i) ? m_record.at(i) : QString(); }
    double number(int i, double missing = 0) const
    {
        // The default applies only to a field past the end of the record. A field that is there
        // but does not parse as a number gives 0, so a short record has a white back colour and an
        // unreadable one has black.
        if (!has(i))
            return missing;
        double v = 0;
        return vq::ParseNumber(m_record.at(i), &v) ? v : 0;
    }
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    long whole(int i, long missing = 0) const { return long(std::lround(number(i, double(missing)))); }
    // Only the word True counts, in any case and with spaces around it; "1" is false.
    bool flag(int i) const { return text(i).trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0; }

    long backColor() const { return whole(cnBackColor, kWhite); }
    long foreColor() const { return whole(cnForeColor, 0); }
    bool border() const { return whole(cnBorderStyleSM, 0) == 1; }
    // A missing back style reads as 0, so such an element is filled.
    bool transparent() const { return whole(cnBackStyle, 0) == 1; }
    QString name() const { return text(cnName); }

    void applyFont(clsPDFEngine& pdf) const
    {
        const QString font = text(cnFontName).trimmed();
        // The default of 8 covers a short record; the test in the call below covers a size that is
        // zero, negative or unreadable.
        const double size = number(cnFontSize, 8);
        pdf.PDFPAGE_SetActiveFont(font.isEmpty() ? QStringLiteral("Courier") : font, flag(cnFontBold),
                                  flag(cnFontItalic), flag(cnFontUnderline), flag(cnFontStrikethrough),
                                  size > 0 ? size : 8);
    }

private:
    // A reference, not a copy: the record must outlive the Element.
    const QStringList& m_record;
};

void fillColour(clsPDFEngine& pdf, long value)
{
    const PDFColour c = PDFColourFromLong(value);
    pdf.PDFPAGE_SetRGBColorFill(c.r, c.g, c.b);
}

void strokeColour(clsPDFEngine& pdf, long value)
{
    const PDFColour c = PDFColourFromLong(value);
    pdf.PDFPAGE_SetRGBColorStroke(c.r, c.g, c.b);
}

void textColour(clsPDFEngine& pdf, long value)
{
    const PDFColour c = PDFColourFromLong(value);
    pdf.PDFPAGE_SetRGBColor(c.r, c.g, c.b);
}

// ---- placement ---------------------------------------------------------------------------------

struct Box {
    // w and h are sizes. The engine's shape calls take the right and bottom edges instead, hence
    // the sums where they are called. Lines are the exception, see drawLine.
    double x = 0, y = 0, w = 0, h = 0;
};

struct Placement {
    Box box;         // the element's box, before clipping
    double top = 0;  // region top, points
    double height = 0;
    double width = 0; // printable (component) width, points
};

Placement place(const Element& e, double regionTop, double regionHeight)
{
    const EAExportRun& run = EARun();
    Placement p;
    // Positions are in twips, 20 to the point, and the cnPDFOff fields adjust them for the PDF; a
    // missing offset adds 0. With a region top of 2000 and an element top of 400, y becomes 100 +
    // 20 = 120 points. Margins are not included yet.
    p.box.x = EATwipsToPoints(e.number(cnLeft) + e.number(cnPDFOffLeft));
    p.box.y = EATwipsToPoints(regionTop) + EATwipsToPoints(e.number(cnTop) + e.number(cnPDFOffTop));
    p.box.w = EATwipsToPoints(e.number(cnWidth) + e.number(cnPDFOffWidth));
    p.box.h = EATwipsToPoints(e.number(cnHeight) + e.number(cnPDFOffHeight));
    p.top = EATwipsToPoints(regionTop);
    p.height = EATwipsToPoints(regionHeight);
    p.width = EATwipsToPoints(run.ComponentWidth);
    return p;
}

// The box cut to the region and the printable width, moved onto the page; nothing when
// nothing of it is left.
std::optional<Box> clip(const Placement& p)
{
    Box b = p.box;
    // The far edge stays where it is: x = -5 with a width of 30 becomes x = 0 with a width of 25.
    if (b.x < 0) {
        b.w += b.x;
        b.x = 0;
    }
    if (b.y < p.top) {
        b.h -= p.top - b.y;
        b.y = p.top;
    }
    if (b.x + b.w > p.width)
        b.w = p.width - b.x;
    if (b.y + b.h > p.top + p.height)
        b.h = p.top + p.height - b.y;
    // A box wholly outside ends up with a negative size: at x = 600 with a printable width of 540,
    // w is -60. A size of exactly 0 still passes.
    if (b.x < 0 || b.y < 0 || b.w < 0 || b.h < 0)
        return std::nullopt;
    // The margins come last because the limits above are measured from the printable area, not
    // from the page edge.
    b.x += EARun().LeftMargin;
    b.y += EARun().TopMargin;
    return b;
}

// ---- lines and shapes ----------------------------------------------------------------------------

// The stroke of a line or a shape's border: BorderWidth in screen pixels (at least one), in points.
double lineWidth(const Element& e) { return 0.75 * double(std::max(1L, e.whole(cnBorderWidth, 1))); }

bool drawLine(clsPDFEngine& pdf, const Element& e, const Placement& p)
{
    // For a line, the width and height fields hold the end point, not a size. y1 already includes
    // the region top, while y2 is measured from it, so y2 is cut to the region height and gets
    // p.top only in LineTo. With a region top of 100 and a height of 50, a y2 of 60 becomes 50 and
    // the line ends at 150 plus the margin.
    double x1 = p.box.x, y1 = p.box.y, x2 = p.box.w, y2 = p.box.h;
    x1 = std::max(x1, 0.0);
    y1 = std::max(y1, p.top);
    x2 = std::min(x2, p.width);
    y2 = std::min(y2, p.height);
    if (x1 < 0 || y1 < 0 || x2 < 0 || y2 < 0)
        return false;
    const EAExportRun& run = EARun();
    // A line takes its colour from the back colour field, black when missing, whereas a shape's
    // border uses the fore colour.
    strokeColour(pdf, e.whole(cnBackColor, 0));
    pdf.PDFPAGE_SetLineWidth(lineWidth(e));
    pdf.PDFPAGE_MoveTo(x1 + run.LeftMargin, y1 + run.TopMargin);
    pdf.PDFPAGE_LineTo(x2 + run.LeftMargin, y2 + p.top + run.TopMargin);
    pdf.PDFPAGE_Stroke();
    return true;
}

void drawShape(clsPDFEngine& pdf, const Element& e, const Box& b)
{
    const bool border = e.border();
    const bool outlineOnly = e.whole(cnFillStyle) == 1;
    // Leaving here also avoids building a path that would then be stroked without a border having
    // been asked for.
    if (outlineOnly && !border)
        return;
    if (border) {
        strokeColour(pdf, e.foreColor());
        pdf.PDFPAGE_SetLineWidth(lineWidth(e));
    }
    fillColour(pdf, e.backColor());
    // Any other number, and a missing one, gives a plain rectangle.
    switch (e.whole(cnShape)) {
    case 1:
        pdf.PDFPAGE_Ellipse(b.x, b.y, b.x + b.w, b.y + b.h);
        break;
    case 2:
        pdf.PDFPAGE_RoundRect(b.x, b.y, b.x + b.w, b.y + b.h, 7, 7);
        break;
    default:
        pdf.PDFPAGE_Rectangle(b.x, b.y, b.x + b.w, b.y + b.h);
        break;
    }
    // Painting a PDF path uses it up, so a filled shape with a border needs the combined call
    // rather than a fill followed by a stroke.
    if (outlineOnly)
        pdf.PDFPAGE_Stroke();
    else if (border)
        pdf.PDFPAGE_FillAndStroke();
    else
        pdf.PDFPAGE_Fill();
}

// ---- text ----------------------------------------------------------------------------------------

const QString kReportItemNames[] = {
    QStringLiteral("Report OK Reject Summary"), QStringLiteral("Page OK Reject Summary"),
    QStringLiteral("Report OK Count"),          QStringLiteral("Report Reject Count"),
    QStringLiteral("Report OK Percent"),        QStringLiteral("Report Reject Percent"),
    QStringLiteral("Report Total Count"),       QStringLiteral("Report Total Percent"),
    QStringLiteral("Page OK Count"),            QStringLiteral("Page Reject Count"),
    QStringLiteral("Page OK Percent"),          QStringLiteral("Page Reject Percent"),
    QStringLiteral("Page Total Count"),         QStringLiteral("Page Total Percent"),
};

bool isNotesCode(const QString& field)
{
    const QString f = field.trimmed();
    return f.compare(QStringLiteral("[Notes General]"), Qt::CaseInsensitive) == 0 ||
           f.compare(QStringLiteral("[Notes Traceability]"), Qt::CaseInsensitive) == 0;
}

bool isVerificationName(const QString& name, const QString& prefix)
{
    // The whole name must match, in any case: with the prefix "ITS_", "its_results" is accepted
    // and "ITS_RESULTS2" is not.
    static const char* const kSuffixes[] = {"FEATURES", "NOMINALS", "TOLERANCES", "RESULTS"};
    for (const char* suffix : kSuffixes)
        if (name.compare(prefix + QLatin1String(suffix), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Takes the two digits after the letters, so "MC02" gives 2. An empty code gives 0, which none of
// the callers treats as a field.
long codeNumber(const QString& code) { return code.mid(2, 2).toLong(); }

// A share of no items at all is no number: the field stays blank.
QString percent(long count, long total)
{
    if (total <= 0)
        return QString();
    // Rounds to two decimals: 2 of 3 gives 6666.67, rounded to 6667, then 66.67.
    return vq::NumberToString(std::round(double(count) / double(total) * 10000.0) / 100.0);
}

// The text and colour of a PPAP count field (codes 11 to 24) on a page; no text beyond the
// counted pages for the page codes.
struct FieldText {
    QString text;
    std::optional<long> colour;
};

FieldText ppapCountText(long code, long pageIndex)
{
    const EAPPAPCounts& c = EARun().PPAPCounts;
    // Codes 12 and 19 to 24 count one page and the others the whole report. Codes 13 to 18 have
    // their page twins six higher, which is why the cases below come in pairs.
    const bool pageCode = code == 12 || code >= 19;
    long total = c.reportItems, rejected = c.reportRejected;
    if (pageCode) {
        if (pageIndex < 0 || pageIndex >= long(c.pageRows.size()))
            return {};
        total = c.pageRows[std::size_t(pageIndex)];
        // A page with no entry in pageRejected counts as having no rejects.
        rejected = pageIndex < long(c.pageRejected.size()) ? c.pageRejected[std::size_t(pageIndex)] : 0;
    }
    const long ok = total - rejected;
    const long redOrGreen = rejected > 0 ? kRed : kGreen;
    switch (code) {
    case 11:
    case 12: {
        const QString item = code == 11 ? QStringLiteral("Report Item") : QStringLiteral("Page Item");
        // Three rejects under code 11 read "3 Report Items Out of Tol."; a single one drops the
        // "s".
        if (rejected > 0)
            return {QString::number(rejected) + u' ' + item + (rejected > 1 ? QStringLiteral("s") : QString()) +
                        QStringLiteral(" Out of Tol."),
                    kRed};
        return {item + QStringLiteral("s in Tol."), kGreen};
    }
    case 13: case 19: return {QString::number(ok), {}};
    case 14: case 20: return {QString::number(rejected), redOrGreen};
    case 15: case 21: return {percent(ok, total), {}};
    case 16: case 22: return {percent(rejected, total), {}};
    case 17: case 23: return {QString::number(total), {}};
    // Blank for no items, in line with percent().
    case 18: case 24: return {total > 0 ? QStringLiteral("100") : QString(), {}};
    default: return {};
    }
}

// The text box inside an element's box.
Box textBox(const Element& e, long type, const Box& b)
{
    Box t = b;
    // The text starts lower when there is a frame, by 2 points for ctText and 1 for the other
    // types. With the 2 points added to the height, the text area reaches 2 to 4 points below the
    // box.
    if (e.border())
        t.y += type == ctText ? 2 : 1;
    t.x += 1;
    t.w -= 2;
    t.h += 2;
    return t;
}

long drawText(clsPDFEngine& pdf, const Element& e, const Box& t, long alignmentCode, bool centreVertically,
              const QString& text, std::optional<long> colour)
{
    // Returns before colour and font are set, so blank text leaves the engine's state alone.
    if (text.trimmed().isEmpty())
        return 0;
    // A colour handed in, such as the red of a reject count, wins over the record's own.
    textColour(pdf, colour.value_or(e.foreColor()));
    e.applyFont(pdf);
    const EATextAlign a = EATextAlignment(alignmentCode, centreVertically);
    return pdf.PDFPAGE_TextOutBox2(t.x, t.y, t.w, t.h, a.horizontal, a.vertical, text);
}

void defer(std::vector<DeferredPageField>& list, const QStringList& record, long lastIndex, long type,
           const Box& t, long page)
{
    DeferredPageField f;
    // The box is kept as the final text box, margins included, so the later fill needs neither the
    // region nor clip().
    f.x = t.x;
    f.y = t.y;
    f.width = t.w;
    f.height = t.h;
    f.record = record;
    f.lastIndex = lastIndex;
    f.controlType = type;
    f.page = page;
    list.push_back(f);
}

void drawTextElement(clsPDFEngine& pdf, const Element& e, const QStringList& record, long type, long lastIndex,
                     const Box& b, bool centreVertically, const QString* overrideText)
{
    // The box: filled unless transparent, framed in black when it has a border.
    const bool border = e.border();
    // A transparent element still gets in here when it has a border, because its frame must be
    // drawn.
    if (border || !e.transparent()) {
        fillColour(pdf, e.backColor());
        if (border) {
            strokeColour(pdf, 0);
            pdf.PDFPAGE_SetLineWidth(lineWidth(e));
        }
        pdf.PDFPAGE_Rectangle(b.x, b.y, b.x + b.w, b.y + b.h);
        if (!border)
            pdf.PDFPAGE_Fill();
        else if (e.transparent())
            pdf.PDFPAGE_Stroke();
        else
            pdf.PDFPAGE_FillAndStroke();
    }

    EAExportRun& run = EARun();
    const Box t = textBox(e, type, b);
    const long alignment = e.whole(cnAlignment);
    const QString field = e.text(cnDataField).trimmed();
    const QString code = EADataFieldCode(field);
    const auto show = [&](const QString& text, std::optional<long> colour = {}) {
        return drawText(pdf, e, t, alignment, centreVertically, text, colour);
    };

    // The caller's text goes before every name and code below. If it is empty, nothing is printed,
    // and the data field is not used instead.
    if (overrideText) {
        show(*overrideText);
        return;
    }
    // Verification texts are recognised by the element's name, not by its data field.
    if (isVerificationName(e.name(), QStringLiteral("ITS_"))) {
        show(run.Verification == EAVerification::Verified   ? QStringLiteral("Verified")
             : run.Verification == EAVerification::Rejected ? QStringLiteral("Rejected")
                                                            : QStringLiteral("Unknown"));
        return;
    }
    if (isNotesCode(field)) {
        // Both notes codes print the same text. The position is what drawText returns, 0 for blank
        // notes; NotesDrawn is set even then, so it says that a notes field was met, not that text
        // was printed.
        run.NotesPosition = show(run.NotesText);
        run.NotesDrawn = true;
        return;
    }
    // An MC code with a number not handled here falls through to the general lookup below.
    if (code.startsWith(QLatin1String("MC"))) {
        const long n = codeNumber(code);
        if (n == 1) {
            // The engine counts pages from 0, the reader from 1.
            show(QStringLiteral("Page ") + QString::number(pdf.PageNumber() + 1));
            return;
        }
        if (n == 2) {
            // The total is not known while pages are still being added, so only the place is kept.
            // The page is stored counted from 1, as it will be printed.
            defer(run.PageNumberFields, record, lastIndex, type, t, pdf.PageNumber() + 1);
            return;
        }
        if (n == 3) {
            show(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
            return;
        }
        if (n == 4) {
            show(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
            return;
        }
        // The range matches kReportItemNames exactly: 11 is entry 0 and 24 is entry 13. Without
        // data the field shows its name in place of a count.
        if (n >= 11 && n <= 24) {
            // The page is stored counted from 0 here, unlike for the page numbers above, because
            // ppapCountText uses it as an index into pageRows.
            if (gProgramState().DataExists)
                defer(run.PPAPCountFields, record, lastIndex, type, t, pdf.PageNumber());
            else
                show(kReportItemNames[n - 11]);
            return;
        }
    }
    // The sample ids are passed only when the option is on and data is loaded; otherwise the
    // lookup gets a null pointer.
    const bool withSamples = run.PrintRelativePFInfo && gProgramState().DataExists;
    bool isPath = false;
    QString text = EADataFieldGet(type, e.text(cnDataField), e.text(cnCaption),
                                  withSamples ? &run.DocumentSampleIds : nullptr, &isPath);
    const long maxLength = e.whole(cnMaxLength);
    // Cut only for a positive limit; a missing or zero length means no limit.
    if (maxLength > 0)
        text = text.left(maxLength);
    // A path is shortened to fit the box, whose size is turned back from points to twips, hence
    // the factor 20.
    if (isPath)
        text = EADataFieldShortPath(text, t.h * 20, t.w * 20);
    show(text);
}

// ---- pictures ----------------------------------------------------------------------------------

// A data field that names a picture file itself rather than a code.
bool namesAFile(const QString& field)
{
    // Only the start is tested, so whatever begins with two letters and two digits counts as a
    // code.
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2}[0-9]{2}"));
    return !field.isEmpty() && !field.startsWith(u'[') && !code.match(field).hasMatch();
}

bool plainName(const QString& name)
{
    // Two dots are refused anywhere in the name, so "a..b.jpg" is turned away as well.
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != QLatin1String(".") &&
           !name.contains(QLatin1String(".."));
}

Box fitKeepingAspect(const Box& b, const QSize& image)
{
    // An image whose size cannot be read reports -1 by -1. The box is then used as it is, and the
    // division below never meets a zero.
    if (image.width() <= 0 || image.height() <= 0)
        return b;
    // The smaller ratio makes both sides fit: a 400 by 400 image in a 200 by 100 box gets 0.25,
    // becomes 100 by 100 and moves 50 to the right. Small images are enlarged in the same way.
    const double scale = std::min(b.w / image.width(), b.h / image.height());
    Box fit = b;
    fit.w = image.width() * scale;
    fit.h = image.height() * scale;
    fit.x = b.x + (b.w - fit.w) / 2;
    fit.y = b.y + (b.h - fit.h) / 2;
    return fit;
}

void drawImage(clsPDFEngine& pdf, const Element& e, Box b)
{
    const EAExportRun& run = EARun();
    const ProgramState& state = gProgramState();
    QString path;
    bool keepAspect = false;
    // "IT_" names get the status picture, "ITS_" names the status text in drawTextElement. The
    // pictures come from the data folder, not from the images folder.
    if (isVerificationName(e.name(), QStringLiteral("IT_"))) {
        const char* file = run.Verification == EAVerification::Verified   ? "OK.jpg"
                           : run.Verification == EAVerification::Rejected ? "Reject.jpg"
                                                                          : "Unknown.jpg";
        path = QDir(state.DataFolder).filePath(QLatin1String(file));
    } else {
        QString field = e.text(cnDataField).trimmed();
        // Only a field that is itself a file name is held to a plain name; a wrong one is reported
        // and draws nothing.
        if (namesAFile(field) && !plainName(field)) {
            EA_EXErrorMsg(run.DocumentName, QStringLiteral("Invalid image file name: ") + field);
            return;
        }
        bool isPath = false;
        const bool withSamples = run.PrintRelativePFInfo && state.DataExists;
        const QString name = EADataFieldGet(ctImage, e.text(cnDataField), e.text(cnCaption),
                                            withSamples ? &run.DocumentSampleIds : nullptr, &isPath);
        if (name.trimmed().isEmpty())
            return;
        // A relative name is looked up in the images folder; a full path is used unchanged.
        path = isPath || QFileInfo(name).isAbsolute() ? name : QDir(state.ImagesFolder).filePath(name);

        if (field.compare(QStringLiteral("[Logo]"), Qt::CaseInsensitive) == 0) {
            // Scale 1 only caps the box at the logo's own size and never enlarges it, and needs
            // both sizes above 10 twips. Scale 2 fits the logo into the box with its proportions
            // kept.
            if (run.LogoScale == 1 && run.LogoWidth > 10 && run.LogoHeight > 10) {
                b.w = std::min(b.w, EATwipsToPoints(double(run.LogoWidth)));
                b.h = std::min(b.h, EATwipsToPoints(double(run.LogoHeight)));
            }
            keepAspect = run.LogoScale == 2;
        }
        // The prefix must go first, since "[CB]IM05" would otherwise not be recognised as an IM
        // code.
        if (field.startsWith(QLatin1String("[CB]"), Qt::CaseInsensitive))
            field = field.mid(4);
        // For IM codes the fill style field decides: 0 stretches the picture to the box, any other
        // value keeps its proportions.
        if (EADataFieldCode(field).startsWith(QLatin1String("IM"), Qt::CaseInsensitive))
            keepAspect = e.whole(cnFillStyle) != 0;
        const QString suffix = QFileInfo(path).suffix().toLower();
        // Comes after the other choices, so metafiles keep their proportions whatever those said.
        if (suffix == QLatin1String("emf") || suffix == QLatin1String("wmf"))
            keepAspect = true;
    }
    if (keepAspect)
        b = fitKeepingAspect(b, QImageReader(path).size());
    const long index = pdf.AddImageFromFileName(path, 1);
    pdf.PDFPAGE_ShowImage(index, b.x, b.y, b.w, b.h, 0);
}

} // namespace

EATextAlign EATextAlignment(long code, bool centreVertically)
{
    EATextAlign a;
    // The units digit sets the horizontal place and the tens digit the vertical one: 21 is right
    // and centred vertically, 32 is centred at the bottom. Tens of 0 and 1 both mean top, and a
    // code outside the pattern keeps the defaults of EATextAlign.
    const long units = code % 10;
    const long tens = code / 10;
    if (code >= 0 && code <= 32 && units <= 2 && tens <= 3) {
        a.horizontal = units == 1 ? clsPDFEngine::haRight : units == 2 ? clsPDFEngine::haCentre : clsPDFEngine::haLeft;
        a.vertical = tens == 2 ? clsPDFEngine::vaCentre : tens == 3 ? clsPDFEngine::vaBottom : clsPDFEngine::vaTop;
    }
    // Applied last, so it overrides the vertical part of any code.
    if (centreVertically)
        a.vertical = clsPDFEngine::vaCentre;
    return a;
}

QString EADataFieldCode(const QString& dataField)
{
    static const QRegularExpression code(QStringLiteral("^[A-Za-z]{2}[0-9]{2}"));
    const QString field = dataField.trimmed();
    // Only the first four characters are returned, in capitals: "mc02 text" gives "MC02". A
    // bracketed field such as "[Logo]" gives an empty string.
    return code.match(field).hasMatch() ? field.left(4).toUpper() : QString();
}

bool EA_DocPageCNAdd(const QStringList& record, long controlType, double regionTop, double regionHeight,
                     long& lastIndex, bool centreVertically, const QString* overrideText)
{
    return vq::Trap(kLabel + QStringLiteral("EA_DocPageCNAdd"), false, [&] {
        // A negative index asks for the record's last position, which is also handed back to the
        // caller through the reference.
        if (lastIndex < 0)
            lastIndex = long(record.size()) - 1;
        clsPDFEngine& pdf = EAPDF();
        const Element e(record);
        const Placement p = place(e, regionTop, regionHeight);
        // Lines must leave before clip(), which would take their end point for a width and height.
        if (controlType == ctLine)
            return drawLine(pdf, e, p);
        const std::optional<Box> b = clip(p);
        if (!b)
            return false;
        switch (controlType) {
        case ctLabel:
        case ctMultiLineText:
        case ctText:
            drawTextElement(pdf, e, record, controlType, lastIndex, *b, centreVertically, overrideText);
            break;
        case ctShape:
            drawShape(pdf, e, *b);
            break;
        case ctImage:
            if (record.size() > 8)
                drawImage(pdf, e, *b);
            break;
        default:
            break; // check boxes have no printed form
        }
        return true;
    });
}

bool EA_DocPageCNFill(const DeferredPageField& field)
{
    return vq::Trap(kLabel + QStringLiteral("EA_DocPageCNFill"), false, [&] {
        clsPDFEngine& pdf = EAPDF();
        const Element e(field.record);
        // Just the number is read: 2 is the page total, and the rest go to ppapCountText, which
        // gives blank text for a number it does not know.
        const long code = codeNumber(EADataFieldCode(e.text(cnDataField)));
        FieldText shown;
        // pageCount() is read at this moment, so the fill must run after the last page has been
        // added.
        if (code == 2)
            shown.text = QStringLiteral("Page ") + QString::number(field.page) + QStringLiteral(" of ") +
                         QString::number(pdf.pageCount());
        else
            shown = ppapCountText(code, field.page);
        const Box t{field.x, field.y, field.width, field.height};
        drawText(pdf, e, t, e.whole(cnAlignment), false, shown.text, shown.colour);
        return true;
    });
}

void EAFillColour(clsPDFEngine& pdf, long value) { fillColour(pdf, value); }
void EAStrokeColour(clsPDFEngine& pdf, long value) { strokeColour(pdf, value); }
