/*
 * Builds a PDF in memory and writes it in one go at the end. Between BeginDoc and EndDoc, drawing
 * calls append closures to the current page, each holding copies of the colours, font, path or
 * picture it needs; EndDoc replays them through a QPainter into the file. Because nothing is
 * painted before that, earlier pages can be selected again, resized or dropped. Path calls collect
 * one pending path, which the next stroke or fill consumes. Coordinates are points, and text is
 * measured on a separate writer of the same resolution, so line breaks agree with the output.
 */
#include "clsPDFEngine.h"

#include "RuntimeError.h"
#include "Units.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLetterShort = 612;
constexpr double kLetterLong = 792;
constexpr int kPdfResolution = 72; // one device unit is one point

QSizeF letter(long orientation)
{
    return orientation == clsPDFEngine::poLandscape ? QSizeF(kLetterLong, kLetterShort)
                                                   : QSizeF(kLetterShort, kLetterLong);
}

bool isBreak(QChar c) { return c == u'\n' || c == u'\r'; }

// Index just past the line break that starts at `i` (CR LF counts as one).
qsizetype pastBreak(const QString& text, qsizetype i)
{
    if (text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
        return i + 2;
    return i + 1;
}

// The longest start of text[from, end) that fits `width`: up to the last blank that fits, or,
// when there is none, as many characters as fit (at least one, so every line makes progress).
// Returns the index where the line's text ends; `resume` gets where the next line starts.
qsizetype fitLine(const QFontMetricsF& fm, const QString& text, qsizetype from, qsizetype end,
                  double width, qsizetype* resume)
{
    // Blanks at the end do not count against the width; the caller trims them from the line as
    // well.
    QString whole = text.mid(from, end - from);
    while (whole.endsWith(u' '))
        whole.chop(1);
    if (fm.horizontalAdvance(whole) <= width) {
        *resume = end;
        return end;
    }
    qsizetype fits = from; // characters [from, fits) fit
    while (fits < end && fm.horizontalAdvance(text.mid(from, fits + 1 - from)) <= width)
        ++fits;
    qsizetype blank = -1;
    // The search starts at the first character that did not fit, because that may be the blank
    // itself. With "one two three" and room for exactly "one two", the blank at 7 ends the line
    // there. With room for "one tw" it goes back to 3, and the next line starts at 4. A blank at
    // `from` is not taken, as it would give an empty line.
    for (qsizetype i = std::min(fits, end - 1); i > from; --i) {
        if (text.at(i) == u' ') {
            blank = i;
            break;
        }
    }
    qsizetype lineEnd = blank > from ? blank : std::max(fits, from + 1);
    qsizetype next = lineEnd;
    // Blanks at the wrap point are swallowed, so the next line does not start indented.
    while (next < end && text.at(next) == u' ')
        ++next;
    *resume = next;
    return lineEnd;
}

} // namespace

PDFColour PDFColourFromLong(long value)
{
    const QColor c = vq::ColorFromLong(value);
    if (!c.isValid())
        return {};
    // Scales 0 to 255 down to the 0 to 1 range the colour setters take; an invalid colour gives
    // the default PDFColour instead.
    return {c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0};
}

// Splits text into lines for a box and reports in `next` where the unplaced text begins, counted
// from 0. Hard breaks end a line, and longer stretches are wrapped by fitLine. It draws nothing,
// so it can be used for measuring alone.
PDFTextBoxLayout PDFTextBoxLayoutMake(const QFontMetricsF& fm, double width, double height,
                                      const QString& text)
{
    PDFTextBoxLayout layout;
    const double lineHeight = fm.height();
    qsizetype pos = 0;
    if (width <= 0 || height <= 0)
        return layout;
    while (pos < text.size()) {
        const double top = double(layout.lines.size()) * lineHeight;
        // A line is accepted when its baseline lies inside the box; its descent may hang below.
        // With line height 12, ascent 9 and height 21, the second line still fits, since 12 + 9 =
        // 21.
        if (top + fm.ascent() > height)
            break;
        qsizetype end = pos;
        while (end < text.size() && !isBreak(text.at(end)))
            ++end;
        qsizetype resume = end;
        // Two breaks in a row leave nothing between them: an empty line that takes up height
        // without calling fitLine.
        const qsizetype lineEnd = end == pos ? pos : fitLine(fm, text, pos, end, width, &resume);
        PDFTextBoxLayout::Line line;
        line.text = text.mid(pos, lineEnd - pos);
        while (line.text.endsWith(u' '))
            line.text.chop(1);
        line.width = fm.horizontalAdvance(line.text);
        layout.lines.push_back(line);
        pos = resume;
        if (pos == end && end < text.size()) {
            // The line ended at a break: the next line starts after it, but a break that is the
            // last thing placed stays with the rest of the text.
            const double nextTop = double(layout.lines.size()) * lineHeight;
            if (nextTop + fm.ascent() > height)
                break;
            pos = pastBreak(text, end);
        }
    }
    layout.next = pos;
    return layout;
}

// Sets up a writer that is used just as a measuring device, so Metrics() works before a document
// is open. The default font is Arial 8 points.
clsPDFEngine::clsPDFEngine() : m_size(letter(poPortrait))
{
    auto* buffer = new QBuffer;
    auto writer = std::make_unique<QPdfWriter>(buffer);
    // The writer owns its buffer, so the buffer outlives the writer's own destructor and is
    // deleted with it.
    buffer->setParent(writer.get());
    writer->setResolution(kPdfResolution);
    m_measure = std::move(writer);
    m_font = QFont(QStringLiteral("Arial"));
    m_font.setPointSizeF(8);
}

clsPDFEngine::~clsPDFEngine() = default;

void clsPDFEngine::requireOpen() const
{
    if (!m_open)
        vq::Raise(vq::errInvalidCall, QStringLiteral("No PDF document is open"));
}

clsPDFEngine::Page& clsPDFEngine::currentPage()
{
    requireOpen();
    return m_pages.at(std::size_t(m_current));
}

// Adds a step to the current page and raises when no document is open. Steps run much later, so
// they must capture values, not references to engine state.
void clsPDFEngine::record(Step step) { currentPage().steps.push_back(std::move(step)); }

// ---- the document ------------------------------------------------------------------------------

void clsPDFEngine::BeginDoc()
{
    // Starting a document discards an unfinished one, pictures and a pending path included.
    // Colours and line style return to their defaults, while the active font stays. The page is
    // Letter in the last orientation set, so a custom width or height must be set after this call.
    m_pages.clear();
    m_images.clear();
    m_path = QPainterPath();
    m_state = PaintState();
    m_size = letter(m_orientation);
    m_pages.push_back(Page{m_size, {}});
    m_current = 0;
    m_open = true;
}

// Drops the document without writing. The picture indexes handed out so far become invalid; font,
// file name and title are left as they are.
void clsPDFEngine::Abort()
{
    m_open = false;
    m_pages.clear();
    m_images.clear();
    m_path = QPainterPath();
    m_current = -1;
}

void clsPDFEngine::EndDoc()
{
    requireOpen();
    // The document is closed whether or not the file could be written.
    struct Closer {
        clsPDFEngine* self;
        ~Closer() { self->Abort(); }
    } closer{this};
    writePages(m_fileName);
}

void clsPDFEngine::writePages(const QString& path)
{
    if (path.isEmpty())
        vq::Raise(vq::errBadFileName, QStringLiteral("The PDF document has no file name"));
    // Written beside the target and renamed over it when complete: a failure keeps an old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        vq::Raise(vq::errPathFileAccess, QStringLiteral("The PDF file cannot be written: ") + path);
    QPdfWriter writer(&file);
    writer.setResolution(kPdfResolution);
    writer.setTitle(m_title);
    writer.setCreator(m_creator);
    const auto layoutOf = [](const QSizeF& size) {
        const bool landscape = size.width() > size.height();
        // Qt expects the upright size plus an orientation: 792 by 612 is passed as 612 by 792,
        // landscape. Zero margins put the origin at the page corner.
        const QSizeF upright = landscape ? size.transposed() : size;
        return QPageLayout(QPageSize(upright, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                           landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                           QPageLayout::Point);
    };
    // The first page comes into being when the painter begins, so its layout has to be set before
    // that; later layouts are set before newPage() for the same reason.
    writer.setPageLayout(layoutOf(m_pages.front().size));
    // Declared after the writer and the file, so on an early exit the painter is destroyed before
    // the devices it paints on.
    QPainter painter;
    if (!painter.begin(&writer))
        vq::Raise(vq::errPathFileAccess, QStringLiteral("The PDF file cannot be written: ") + path);
    for (std::size_t i = 0; i < m_pages.size(); ++i) {
        if (i > 0) {
            writer.setPageLayout(layoutOf(m_pages[i].size));
            writer.newPage();
        }
        for (const Step& step : m_pages[i].steps) {
            // Save and restore keep one step's pen, font or hints from reaching the next.
            painter.save();
            step(painter);
            painter.restore();
        }
    }
    // The painter must end first, since that completes the PDF data; only then may commit() move
    // the file into place.
    if (!painter.end() || !file.commit())
        vq::Raise(vq::errPathFileAccess, QStringLiteral("The PDF file cannot be written: ") + path);
}

// ---- pages -------------------------------------------------------------------------------------

void clsPDFEngine::PDFPAGE_Size(long size)
{
    if (size != psLetter)
        vq::Raise(vq::errInvalidPropertyValue);
    // Resets both dimensions, so a custom width or height set earlier is lost.
    m_size = letter(m_orientation);
    if (m_open)
        currentPage().size = m_size;
}

void clsPDFEngine::PDFPAGE_Orientation(long orientation)
{
    if (orientation != poPortrait && orientation != poLandscape)
        vq::Raise(vq::errInvalidPropertyValue);
    m_orientation = orientation;
    QSizeF size = m_open ? currentPage().size : m_size;
    // Swaps the sides only when the shape disagrees with the request: 500 by 300 set to portrait
    // becomes 300 by 500, and asking again changes nothing.
    if ((orientation == poLandscape) != (size.width() > size.height()))
        size.transpose();
    m_size = size;
    if (m_open)
        currentPage().size = size;
}

void clsPDFEngine::PDFPAGE_Width(double points)
{
    // Written as a negation so that NaN is refused along with zero and negative values.
    if (!(points > 0))
        vq::Raise(vq::errInvalidPropertyValue);
    m_size.setWidth(points);
    if (m_open)
        currentPage().size.setWidth(points);
}

void clsPDFEngine::PDFPAGE_Height(double points)
{
    if (!(points > 0))
        vq::Raise(vq::errInvalidPropertyValue);
    m_size.setHeight(points);
    if (m_open)
        currentPage().size.setHeight(points);
}

double clsPDFEngine::PDFPAGE_Width() const
{
    return m_open ? m_pages.at(std::size_t(m_current)).size.width() : m_size.width();
}

double clsPDFEngine::PDFPAGE_Height() const
{
    return m_open ? m_pages.at(std::size_t(m_current)).size.height() : m_size.height();
}

void clsPDFEngine::NewPage()
{
    // Copied before the push, which may move the pages in memory and leave a reference dangling.
    // The new page goes to the end even when an earlier page is current.
    const QSizeF size = currentPage().size;
    m_pages.push_back(Page{size, {}});
    m_current = long(m_pages.size()) - 1;
}

void clsPDFEngine::SetCurrentPage(long index)
{
    requireOpen();
    if (index < 0 || index >= long(m_pages.size()))
        vq::Raise(vq::errSubscript);
    m_current = index;
}

void clsPDFEngine::RemovePagesFrom(long index)
{
    requireOpen();
    // Keeps pages 0 to index - 1, but at least the first, because writing needs one. With five
    // pages and index 3, pages 0 to 2 stay and page 2 becomes current. The last page becomes
    // current even when nothing was removed.
    const std::size_t keep = std::size_t(std::max(1L, index));
    if (keep < m_pages.size())
        m_pages.resize(keep);
    m_current = long(m_pages.size()) - 1;
}

// ---- colours and line style --------------------------------------------------------------------

namespace {
QColor ratio(double r, double g, double b)
{
    return QColor::fromRgbF(float(std::clamp(r, 0.0, 1.0)), float(std::clamp(g, 0.0, 1.0)),
                            float(std::clamp(b, 0.0, 1.0)));
}
} // namespace

void clsPDFEngine::PDFPAGE_SetRGBColor(double r, double g, double b)
{
    m_state.fill = m_state.stroke = ratio(r, g, b);
}

void clsPDFEngine::PDFPAGE_SetRGBColorFill(double r, double g, double b) { m_state.fill = ratio(r, g, b); }

void clsPDFEngine::PDFPAGE_SetRGBColorStroke(double r, double g, double b) { m_state.stroke = ratio(r, g, b); }

void clsPDFEngine::PDFPAGE_SetGray(double level) { m_state.fill = m_state.stroke = ratio(level, level, level); }

void clsPDFEngine::PDFPAGE_SetLineWidth(double width) { m_state.lineWidth = std::max(0.0, width); }

// Reads the numbers between the brackets and ignores what follows: "[4 2] 0" gives 4 and 2. Text
// without brackets, or with empty ones, means a solid line.
void clsPDFEngine::PDFPAGE_SetDash(const QString& pattern)
{
    const qsizetype open = pattern.indexOf(u'[');
    const qsizetype close = pattern.indexOf(u']');
    m_state.dash.clear();
    if (open < 0 || close < open)
        return;
    static const QRegularExpression blanks(QStringLiteral("[\\s,]+"));
    const QStringList parts = pattern.mid(open + 1, close - open - 1).split(blanks, Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        bool ok = false;
        const double v = part.toDouble(&ok);
        if (!ok || v < 0)
            vq::Raise(vq::errInvalidCall, QStringLiteral("Invalid dash pattern: ") + pattern);
        m_state.dash.push_back(v);
    }
    // "[3]" becomes 3, 3: three points drawn, three points left out.
    if (m_state.dash.size() % 2 == 1) // PDF repeats an odd array; Qt needs pairs
        m_state.dash.append(m_state.dash);
}

void clsPDFEngine::PDFPAGE_SetLineCap(long cap)
{
    m_state.cap = cap == 1 ? Qt::RoundCap : cap == 2 ? Qt::SquareCap : Qt::FlatCap;
}

void clsPDFEngine::PDFPAGE_SetLineJoin(long join)
{
    m_state.join = join == 1 ? Qt::RoundJoin : join == 2 ? Qt::BevelJoin : Qt::MiterJoin;
}

QPen clsPDFEngine::strokePen() const
{
    QPen pen(m_state.stroke, m_state.lineWidth, Qt::SolidLine, m_state.cap, m_state.join);
    if (!m_state.dash.isEmpty()) {
        // Qt measures dashes in line widths; the pattern is in points.
        const double unit = m_state.lineWidth > 0 ? m_state.lineWidth : 1;
        QList<qreal> scaled;
        for (qreal v : m_state.dash)
            scaled.push_back(std::max(v / unit, 0.001));
        pen.setDashPattern(scaled);
    }
    return pen;
}

// ---- paths -------------------------------------------------------------------------------------

namespace {
// Accepts the two corners in either order.
QRectF box(double x1, double y1, double x2, double y2) { return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(); }
} // namespace

void clsPDFEngine::PDFPAGE_MoveTo(double x, double y) { m_path.moveTo(x, y); }

void clsPDFEngine::PDFPAGE_LineTo(double x, double y) { m_path.lineTo(x, y); }

void clsPDFEngine::PDFPAGE_Rectangle(double x1, double y1, double x2, double y2) { m_path.addRect(box(x1, y1, x2, y2)); }

void clsPDFEngine::PDFPAGE_RoundRect(double x1, double y1, double x2, double y2, double rx, double ry)
{
    m_path.addRoundedRect(box(x1, y1, x2, y2), rx, ry);
}

void clsPDFEngine::PDFPAGE_Ellipse(double x1, double y1, double x2, double y2) { m_path.addEllipse(box(x1, y1, x2, y2)); }

void clsPDFEngine::paintPath(bool fill, bool stroke)
{
    // The pending path is taken before the check, so it is gone even when no document is open, and
    // the next shape starts empty.
    QPainterPath path = std::exchange(m_path, QPainterPath());
    requireOpen();
    const QBrush brush = fill ? QBrush(m_state.fill) : QBrush(Qt::NoBrush);
    const QPen pen = stroke ? strokePen() : QPen(Qt::NoPen);
    // With winding fill, overlapping shapes drawn in the same direction fill as one area, without
    // a hole where they overlap.
    path.setFillRule(Qt::WindingFill);
    record([path, brush, pen](QPainter& p) {
        p.setBrush(brush);
        p.setPen(pen);
        p.drawPath(path);
    });
}

void clsPDFEngine::PDFPAGE_Stroke() { paintPath(false, true); }

void clsPDFEngine::PDFPAGE_Fill() { paintPath(true, false); }

void clsPDFEngine::PDFPAGE_FillAndStroke() { paintPath(true, true); }

// ---- text --------------------------------------------------------------------------------------

void clsPDFEngine::PDFPAGE_SetActiveFont(const QString& name, bool bold, bool italic, bool underline,
                                         bool strikeout, double size, long /*charset*/)
{
    QFont font(name);
    font.setPointSizeF(size > 0 ? size : 8);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeout);
    m_font = font;
}

// Measures on the 72 dpi writer rather than the screen, so results are in points and match the
// written pages.
QFontMetricsF clsPDFEngine::Metrics() const { return QFontMetricsF(m_font, m_measure.get()); }

// Draws the text that fits the box and returns 0 when all of it was placed, else the 1-based
// position of the first character left over. A caller can continue in another box or page from
// that position.
long clsPDFEngine::PDFPAGE_TextOutBox2(double x, double y, double width, double height, long horizontal,
                                       long vertical, const QString& text)
{
    requireOpen();
    const QFontMetricsF fm = Metrics();
    const PDFTextBoxLayout layout = PDFTextBoxLayoutMake(fm, width, height, text);
    const double lineHeight = fm.height();
    // Alignment uses the height of the placed lines: three lines of 12 centred in a box of 100
    // start 32 below y.
    const double block = double(layout.lines.size()) * lineHeight;
    double top = y;
    if (vertical == vaCentre)
        top = y + (height - block) / 2;
    else if (vertical == vaBottom)
        top = y + height - block;
    struct Placed {
        QPointF at;
        QString text;
    };
    std::vector<Placed> placed;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const auto& line = layout.lines[i];
        if (line.text.isEmpty())
            continue;
        double left = x;
        if (horizontal == haCentre)
            left = x + (width - line.width) / 2;
        else if (horizontal == haRight)
            left = x + width - line.width;
        // drawText() places the baseline, hence the added ascent. Skipped empty lines still count
        // in `i` and keep their space.
        placed.push_back({QPointF(left, top + double(i) * lineHeight + fm.ascent()), line.text});
    }
    if (!placed.empty()) {
        const QFont font = m_font;
        // Text takes the fill colour, not the stroke colour.
        const QColor colour = m_state.fill;
        record([font, colour, placed](QPainter& p) {
            p.setFont(font);
            p.setPen(colour);
            for (const Placed& line : placed)
                p.drawText(line.at, line.text);
        });
    }
    return layout.next >= text.size() ? 0 : long(layout.next) + 1;
}

double clsPDFEngine::PDFPAGE_GetTextWidth(const QString& text) { return Metrics().horizontalAdvance(text); }

// The height of one line of the active font, the same spacing the text box uses.
double clsPDFEngine::PDFPAGE_GetTextHeight(const QString& /*text*/) { return Metrics().height(); }

// ---- pictures ----------------------------------------------------------------------------------

long clsPDFEngine::AddImageFromFileName(const QString& path, long /*mode*/) { return AddImageFromFile(path); }

long clsPDFEngine::AddImageFromFile(const QString& path)
{
    if (!QFileInfo(path).isFile())
        vq::Raise(vq::errFileNotFound, QStringLiteral("File not found: ") + path);
    QImageReader reader(path);
    // Applies the rotation stored in the picture's metadata, so photos come out upright.
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull())
        vq::Raise(vq::errInvalidCall, QStringLiteral("Invalid picture: ") + path);
    return AddImageFromBitmapHandle(image);
}

long clsPDFEngine::AddImageFromBitmapHandle(const QImage& bitmap, long /*mode*/)
{
    if (bitmap.isNull())
        vq::Raise(vq::errInvalidCall, QStringLiteral("Invalid picture"));
    // The result is a 0-based index, valid until the document ends or a new one begins; pictures
    // therefore have to be added after BeginDoc.
    m_images.push_back(bitmap);
    return long(m_images.size()) - 1;
}

void clsPDFEngine::PDFPAGE_ShowImage(long index, double x, double y, double width, double height, long /*mode*/)
{
    requireOpen();
    if (index < 0 || index >= long(m_images.size()))
        vq::Raise(vq::errSubscript);
    // QImage shares its pixels, so showing one picture on many pages does not copy them, and the
    // step keeps them alive.
    const QImage image = m_images[std::size_t(index)];
    // The picture is stretched to this rectangle; keeping its proportions is up to the caller.
    const QRectF target(x, y, width, height);
    record([image, target](QPainter& p) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, image);
    });
}
