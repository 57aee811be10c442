// FlexGridView: painting of the cells in view, cell geometry in pixels.
#include "FlexGridView.h"

#include "RuntimeError.h"
#include "Units.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace vq {

// Twips to viewport pixels for the current scroll position. Edges are rounded from their
// twips offsets, so neighbouring cells always meet.
struct FlexGridView::Mapping {
    // Borrowed from the view, so a Mapping serves one paint or hit test; after scrolling, resizing
    // or a change of sizes its figures are stale.
    const FlexGrid* g;
    double pixelsPerTwipX;
    double pixelsPerTwipY;
    int fixedWidth;  // pixels of the fixed columns
    int fixedHeight; // pixels of the fixed rows
    int scrollX;     // pixel offset of LeftCol from column 0
    int scrollY;     // pixel offset of TopRow from row 0
    int width;       // viewport pixels
    int height;

    // Rounding the whole offset keeps errors from adding up: at 15 twips per pixel, columns of 100
    // twips have edges at 0, 7, 13 and 20, so widths of 7, 6 and 7.
    int PxX(std::int64_t twips) const { return static_cast<int>(std::lround(double(twips) * pixelsPerTwipX)); }
    int PxY(std::int64_t twips) const { return static_cast<int>(std::lround(double(twips) * pixelsPerTwipY)); }
    // A scrollable column before LeftCol lands left of fixedWidth: with fixedWidth 40 and scrollX
    // 200, one at offset 150 gets 40 + 150 - 200 = -10. Clipping hides that part.
    int ColX(int col) const
    {
        const int x = PxX(g->ColOffset(col));
        return col < g->FixedCols() ? x : fixedWidth + x - scrollX;
    }
    int RowY(int row) const
    {
        const int y = PxY(g->RowOffset(row));
        return row < g->FixedRows() ? y : fixedHeight + y - scrollY;
    }
    // The difference of two rounded edges, not a rounded width, so that it agrees with ColX. A
    // hidden column gives 0. Asks for the offset of col + 1, which for the last column is the end
    // of the grid.
    int ColSize(int col) const { return PxX(g->ColOffset(col + 1)) - PxX(g->ColOffset(col)); }
    int RowSize(int row) const { return PxY(g->RowOffset(row + 1)) - PxY(g->RowOffset(row)); }
};

// One quadrant: fixed or scrollable rows by fixed or scrollable columns.
struct FlexGridView::Region {
    int rowFirst, rowLast; // index bounds of the quadrant's rows (merges stop there)
    int colFirst, colLast;
    // May reach past the viewport; Paint cuts it to the area being repainted.
    QRect clip;
    // Both lists belong to the running Paint call and must outlive the region.
    const std::vector<Line>* rows;
    const std::vector<Line>* cols;
};

namespace {

QColor Colour(long value, const QColor& fallback)
{
    const QColor c = ColorFromLong(value);
    return c.isValid() ? c : fallback;
}

// Surrounding blanks are ignored and the C locale applies: " 12.5 " is a number, "12,5" and an
// empty text are not.
bool LooksNumeric(const QString& text)
{
    bool ok = false;
    text.trimmed().toDouble(&ok);
    return ok;
}

// Characters drawn from the digit glyphs of a font, and their codes (-1: not one of them).
constexpr char kDigitChars[] = "0123456789.-+ ,E";

// The code is the character's position in kDigitChars and indexes the glyph and advance arrays of
// FontEntry, so the string's length has to match kDigitCount.
int DigitCode(char16_t ch)
{
    static const auto table = [] {
        std::array<signed char, 128> t{};
        t.fill(-1);
        for (int i = 0; kDigitChars[i]; ++i)
            t[static_cast<unsigned char>(kDigitChars[i])] = static_cast<signed char>(i);
        return t;
    }();
    // The range test comes first because the table ends at 127.
    return ch < 128 ? table[ch] : -1;
}

// The check mark of the Wingdings font (its character 252) where that font is not installed.
QString WingdingsStandIn(const QString& text)
{
    QString shown = text;
    for (QChar& ch : shown)
        if (ch.unicode() == 0xFC)
            ch = QChar(0x2714);
    return shown;
}

} // namespace

// Codes run down and then across: 7 gives 7 / 3 = 2, right, while PaintText takes 7 % 3 = 1, the
// middle height. Codes outside the range, general alignment among them, put numbers right and
// other text left.
int FlexGridView::HorizontalPlace(int alignment, const QString& text)
{
    if (alignment >= 0 && alignment < flexAlignGeneral)
        return alignment / 3;
    return LooksNumeric(text) ? 2 : 0;
}

FlexGridView::Mapping FlexGridView::MakeMapping() const
{
    const FlexGrid& g = m_grid;
    // The four zeros are filled in below, since they are computed with PxX and PxY, which need
    // only the scales set here.
    Mapping m{&g, 1.0 / TwipsPerPixelX(), 1.0 / TwipsPerPixelY(), 0, 0, 0, 0, viewport()->width(),
              viewport()->height()};
    m.fixedWidth = m.PxX(g.ColOffset(g.FixedCols()));
    m.fixedHeight = m.PxY(g.RowOffset(g.FixedRows()));
    // Taken from the same offsets as the edges, so ColX(LeftCol) is exactly fixedWidth.
    m.scrollX = m.PxX(g.ColOffset(g.LeftCol()));
    m.scrollY = m.PxY(g.RowOffset(g.TopRow()));
    return m;
}

// The rectangle of the single cell, without regard to merging; it can lie outside the viewport or
// behind the fixed cells. Null for indexes out of range and for hidden rows or columns.
QRect FlexGridView::CellRect(int row, int col) const
{
    if (row < 0 || row >= m_grid.Rows() || col < 0 || col >= m_grid.Cols())
        return QRect();
    return Trap(QStringLiteral("FlexGridView: CellRect"), QRect(), [&] {
        const Mapping m = MakeMapping();
        const int w = m.ColSize(col), h = m.RowSize(row);
        if (w <= 0 || h <= 0)
            return QRect();
        return QRect(m.ColX(col), m.RowY(row), w, h);
    });
}

// Writes row and col only when it returns true. Inside a merged block it reports the cell under
// the pixel, not the first cell of the block.
bool FlexGridView::CellAt(const QPoint& pixel, int* row, int* col) const
{
    return Trap(QStringLiteral("FlexGridView: CellAt"), false, [&] {
        const FlexGrid& g = m_grid;
        if (g.Rows() == 0 || g.Cols() == 0 || pixel.x() < 0 || pixel.y() < 0)
            return false;
        const Mapping m = MakeMapping();
        // The last index whose edge is at or before the pixel, then a check that the pixel is
        // inside it (hidden ones share the edge of the next shown one).
        const auto find = [](int first, int end, int p, auto edge, auto size) {
            // Finds the first edge beyond the pixel and steps back one. With edges 0, 20, 20 and
            // sizes 20, 0, 30, pixel 20 ends at lo = 3 and yields index 2, passing over the hidden
            // index 1.
            int lo = first, hi = end;
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (edge(mid) <= p)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            const int i = lo - 1;
            // i is below first when the range is empty or starts after the pixel; the size test
            // rejects pixels beyond the last line.
            return i >= first && p < edge(i) + size(i) ? i : -1;
        };
        const auto rowEdge = [&](int r) { return m.RowY(r); };
        const auto rowSize = [&](int r) { return m.RowSize(r); };
        const auto colEdge = [&](int c) { return m.ColX(c); };
        const auto colSize = [&](int c) { return m.ColSize(c); };
        // Fixed and scrolled rows are searched apart because edges only ascend within each group.
        // The scrolled search starts at TopRow, as earlier rows lie behind the fixed ones.
        const int r = pixel.y() < m.fixedHeight ? find(0, g.FixedRows(), pixel.y(), rowEdge, rowSize)
                                                : find(g.TopRow(), g.Rows(), pixel.y(), rowEdge, rowSize);
        const int c = pixel.x() < m.fixedWidth ? find(0, g.FixedCols(), pixel.x(), colEdge, colSize)
                                               : find(g.LeftCol(), g.Cols(), pixel.x(), colEdge, colSize);
        if (r < 0 || c < 0)
            return false;
        *row = r;
        *col = c;
        return true;
    });
}

// The shown rows (columns) of [first, end) from `start` on whose edge lies before `limit`.
void FlexGridView::CollectLines(const Mapping& m, bool rows, int first, int end, int start, int limit,
                                std::vector<Line>& out) const
{
    out.clear();
    // A start inside the fixed lines is raised to first, so no line is listed in both groups.
    for (int i = std::max(first, start); i < end; ++i) {
        const int pos = rows ? m.RowY(i) : m.ColX(i);
        // Positions never decrease with the index, so the first one at the limit ends the walk,
        // and a long grid costs only the lines up to there.
        if (pos >= limit)
            break;
        const int size = rows ? m.RowSize(i) : m.ColSize(i);
        if (size > 0)
            out.push_back({i, pos, size});
    }
}

// Fills the empty bands first, then paints each quadrant under its own clip: cells by PaintRegion,
// then their grid lines. Font and pen in use are remembered in one PaintState across the
// quadrants.
void FlexGridView::Paint(QPainter& painter, const QRect& area) const
{
    TrapOk(QStringLiteral("FlexGridView: Paint"), [&] {
        const FlexGrid& g = m_grid;
        const Mapping m = MakeMapping();
        const QRect all(0, 0, m.width, m.height);
        const QRect target = area.intersected(all);
        if (target.isEmpty())
            return;

        std::vector<Line> fixedRows, scrollRows, fixedCols, scrollCols;
        CollectLines(m, true, 0, g.FixedRows(), 0, m.height, fixedRows);
        CollectLines(m, true, g.FixedRows(), g.Rows(), g.TopRow(), m.height, scrollRows);
        CollectLines(m, false, 0, g.FixedCols(), 0, m.width, fixedCols);
        CollectLines(m, false, g.FixedCols(), g.Cols(), g.LeftCol(), m.width, scrollCols);

        // The area beyond the last column and the last row.
        const QColor bkg = Colour(g.BackColorBkg(), Qt::gray);
        // When all columns are fixed, ColX(Cols()) would take the scrolled branch and count the
        // fixed width twice: 40 + 40 = 80 instead of 40 with scrollX 0.
        const int right = std::min(m.width, g.Cols() > g.FixedCols() ? m.ColX(g.Cols()) : m.fixedWidth);
        const int bottom = std::min(m.height, g.Rows() > g.FixedRows() ? m.RowY(g.Rows()) : m.fixedHeight);
        if (right < m.width)
            painter.fillRect(QRect(right, 0, m.width - right, m.height).intersected(target), bkg);
        // This band stops at right, since the corner is already covered by the first band.
        if (bottom < m.height)
            painter.fillRect(QRect(0, bottom, right, m.height - bottom).intersected(target), bkg);

        const int fr = g.FixedRows(), fc = g.FixedCols();
        PaintState state;
        // The scrollable quadrant has to stay first: the line colour below is chosen by comparing
        // addresses with regions[0].
        const Region regions[4] = {
            {fr, g.Rows() - 1, fc, g.Cols() - 1, QRect(m.fixedWidth, m.fixedHeight, m.width, m.height), &scrollRows,
             &scrollCols},
            {fr, g.Rows() - 1, 0, fc - 1, QRect(0, m.fixedHeight, m.fixedWidth, m.height), &scrollRows, &fixedCols},
            {0, fr - 1, fc, g.Cols() - 1, QRect(m.fixedWidth, 0, m.width, m.fixedHeight), &fixedRows, &scrollCols},
            {0, fr - 1, 0, fc - 1, QRect(0, 0, m.fixedWidth, m.fixedHeight), &fixedRows, &fixedCols},
        };
        for (const Region& region : regions) {
            const QRect clip = region.clip.intersected(target);
            if (clip.isEmpty() || region.rows->empty() || region.cols->empty())
                continue;
            // Merged blocks can begin before the first line in view; the clip keeps them off the
            // fixed cells.
            painter.setClipRect(clip);
            // PaintBlock adds its lines here and they are drawn in one call, so the line pen is
            // set once per quadrant rather than per cell.
            state.lines.clear();
            PaintRegion(painter, m, region, state);
            // A quadrant holds scrollable cells only or fixed cells only: one line colour.
            const bool fixedRegion = &region != &regions[0];
            painter.setPen(Colour(fixedRegion ? g.GridColorFixed() : g.GridColor(), Qt::gray));
            // The pen was just changed behind the state's back. An invalid colour matches no text
            // colour, so the next PaintText sets its pen again instead of writing in the grid line
            // colour.
            state.pen = QColor();
            painter.drawLines(state.lines.data(), static_cast<int>(state.lines.size()));
        }
        painter.setClipping(false);
    });
}

// Grows each cell in view to its merged block, within the quadrant, and paints that block once.
// Blocks across are skipped by advancing j, blocks down through paintedTo.
void FlexGridView::PaintRegion(QPainter& p, const Mapping& m, const Region& region, PaintState& state) const
{
    const FlexGrid& g = m_grid;
    const std::vector<Line>& rows = *region.rows;
    const std::vector<Line>& cols = *region.cols;
    const bool merging = g.MergeCells() != flexMergeNever;
    // Per column in view: the last row already painted by a block reaching down.
    std::vector<int> paintedTo(cols.size(), -1);
    for (const Line& rl : rows) {
        const int r = rl.index;
        for (std::size_t j = 0; j < cols.size(); ++j) {
            const int c = cols[j].index;
            // With rows 3 to 5 merged, row 3 paints the block and stores 5, so rows 4 and 5 are
            // passed over and row 6 is painted again.
            if (paintedTo[j] >= r)
                continue;
            FlexCellRange b{r, c, r, c};
            bool across = false;
            if (merging) {
                // Merging across is tried first, so a cell joined to a neighbour in its row never
                // grows downwards. Looking at c + 1 too catches the first cell of a block, which
                // does not itself merge left.
                if (g.MergesLeft(r, c) || (c < region.colLast && g.MergesLeft(r, c + 1))) {
                    across = true;
                    // May walk to columns scrolled out of view: the block's text and format come
                    // from its first cell, and its rectangle must have the full width.
                    while (b.col1 > region.colFirst && g.MergesLeft(r, b.col1))
                        --b.col1;
                    while (b.col2 < region.colLast && g.MergesLeft(r, b.col2 + 1))
                        ++b.col2;
                } else if (g.MergesUp(r, c) || (r < region.rowLast && g.MergesUp(r + 1, c))) {
                    while (b.row1 > region.rowFirst && g.MergesUp(b.row1, c))
                        --b.row1;
                    while (b.row2 < region.rowLast && g.MergesUp(b.row2 + 1, c))
                        ++b.row2;
                    paintedTo[j] = b.row2;
                }
            }
            const int x1 = m.ColX(b.col1), y1 = m.RowY(b.row1);
            // The end edge of the last fixed index is its own, not that of the first scrollable one.
            const int xEnd = b.col2 + 1 == g.FixedCols() ? m.PxX(g.ColOffset(b.col2 + 1)) : m.ColX(b.col2 + 1);
            // With a fixed row of 20 pixels and scrollY 320, RowY(1) would be 20 + 20 - 320 =
            // -280, above the block's start; the plain offset gives the right edge, 20.
            const int yEnd = b.row2 + 1 == g.FixedRows() ? m.PxY(g.RowOffset(b.row2 + 1)) : m.RowY(b.row2 + 1);
            if (xEnd > x1 && yEnd > y1)
                PaintBlock(p, b, QRect(x1, y1, xEnd - x1, yEnd - y1), state);
            // Compares indexes, as hidden columns are not in the list: with columns 2, 3 and 6 in
            // view and a block 2 to 5, j moves on to column 3 and the loop continues with 6.
            if (across)
                while (j + 1 < cols.size() && cols[j + 1].index <= b.col2)
                    ++j;
        }
    }
}

// Paints background, picture, text and current-cell frame in that order, each over the one before.
// Contents and style come from the block's top left cell; grid lines are only queued in the state.
void FlexGridView::PaintBlock(QPainter& p, const FlexCellRange& block, const QRect& rect, PaintState& state) const
{
    const FlexGrid& g = m_grid;
    const int r = block.row1, c = block.col1;
    const std::uint32_t formatIndex = g.CellFormatIndex(r, c);
    const FlexCellStyle style = g.CellStyleAt(r, c);
    const bool fixed = g.IsFixedCell(r, c);
    const FlexCellRange sel = g.Selection();
    const bool current = block.Contains(g.Row(), g.Col());
    const bool several = sel.row1 != sel.row2 || sel.col1 != sel.col2;
    // Overlap in both directions marks the whole block: selected rows 2 to 4 touch a block of rows
    // 4 to 6, as 2 <= 6 and 4 <= 4. It needs row1 <= row2 and col1 <= col2 in the selection. A
    // selection of one cell shows only the frame.
    const bool selected = !fixed && several && !current && sel.row1 <= block.row2 && block.row1 <= sel.row2
        && sel.col1 <= block.col2 && block.col1 <= sel.col2;

    p.fillRect(rect, Colour(selected ? g.BackColorSel() : style.backColor, Qt::white));
    // Leaves the last pixel column and row to the grid lines.
    const QRect inner(rect.x(), rect.y(), rect.width() - 1, rect.height() - 1);
    if (g.CellHasPicture(r, c))
        PaintPicture(p, inner, g.CellPictureAt(r, c), style.pictureAlignment);
    const QString text = g.TextMatrix(r, c);
    // A block merged across columns that reaches left of the scrolled view shows its text from
    // the view's left edge, so a title band stays readable while the grid is scrolled right.
    QRect textArea = inner;
    if (!fixed && block.col2 > block.col1) {
        const int viewLeft = static_cast<int>(std::lround(double(g.FixedWidth()) / TwipsPerPixelX()));
        // With viewLeft 50, a block from -150 to 249 gets a text area from 50 to 249, and centred
        // text is centred in that part.
        if (textArea.left() < viewLeft && textArea.right() > viewLeft)
            textArea.setLeft(viewLeft);
    }
    if (!text.isEmpty())
        PaintText(p, textArea, text, style.alignment, FontFor(formatIndex, style),
                  Colour(selected ? g.ForeColorSel() : style.foreColor, Qt::black), state);

    // The right line takes the corner pixel and the bottom line stops one short: for x 10 and
    // width 5 they cover x 14 and 10 to 13. At width 1 the right line covers everything.
    state.lines.emplace_back(rect.right(), rect.top(), rect.right(), rect.bottom());
    if (rect.width() > 1)
        state.lines.emplace_back(rect.left(), rect.bottom(), rect.right() - 1, rect.bottom());
    // The current cell is framed whether or not the grid has the focus: a cell found from the
    // Find window, which keeps the focus, must be seen.
    if (current && !fixed && inner.width() > 4 && inner.height() > 4) {
        const QColor mark = Colour(g.BackColorSel(), QColor(0, 120, 215));
        const int w = inner.width(), h = inner.height();
        // Four strips two pixels thick, inside the grid lines; right() and bottom() are the last
        // pixels within, hence the - 1 below. The size test above leaves some of the cell showing
        // between them.
        p.fillRect(QRect(inner.left(), inner.top(), w, 2), mark);
        p.fillRect(QRect(inner.left(), inner.bottom() - 1, w, 2), mark);
        p.fillRect(QRect(inner.left(), inner.top(), 2, h), mark);
        p.fillRect(QRect(inner.right() - 1, inner.top(), 2, h), mark);
    }
}

// Builds the font on the first request for a format index; later calls ignore the style, so an
// index must keep its meaning while the cache lives. Entries sit behind unique_ptr, so growing the
// vector does not move them and the pointer in PaintState stays good.
const FlexGridView::FontEntry& FlexGridView::FontFor(std::uint32_t formatIndex, const FlexCellStyle& style) const
{
    if (formatIndex >= m_fonts.size())
        m_fonts.resize(formatIndex + 1);
    std::unique_ptr<FontEntry>& entry = m_fonts[formatIndex];
    if (!entry) {
        QFont font(style.fontName);
        font.setPointSizeF(style.fontSize);
        font.setBold(style.bold);
        font.setItalic(style.italic);
        font.setUnderline(style.underline);
        font.setStrikeOut(style.strikeThrough);
        // True only if the cell asks for Wingdings and the system resolves the font to another
        // family.
        const bool wingdings = style.fontName.compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) == 0
            && QFontInfo(font).family().compare(QLatin1String("Wingdings"), Qt::CaseInsensitive) != 0;
        entry = std::make_unique<FontEntry>(font, QFontMetrics(font, viewport()));
        entry->wingdingsStandIn = wingdings;
        // A glyph run built from the raw font would lack the underline and strike-out, and
        // replaced characters need the ordinary text path.
        if (!wingdings && !style.underline && !style.strikeThrough) {
            entry->raw = QRawFont::fromFont(font);
            if (entry->raw.isValid()) {
                const QList<quint32> glyphs = entry->raw.glyphIndexesForString(QString::fromLatin1(kDigitChars));
                const QList<QPointF> advances = entry->raw.advancesForGlyphIndexes(glyphs);
                // Both sizes are checked before the loop indexes the lists and the fixed arrays.
                if (glyphs.size() == FontEntry::kDigitCount && advances.size() == FontEntry::kDigitCount) {
                    bool all = true;
                    for (int i = 0; i < FontEntry::kDigitCount; ++i) {
                        entry->glyph[i] = glyphs[i];
                        entry->advance[i] = advances[i].x();
                        // Glyph 0 means the font lacks the character. One missing glyph sends all
                        // text in this font the ordinary way; the space is exempt because it shows
                        // nothing.
                        all = all && (glyphs[i] != 0 || kDigitChars[i] == ' ');
                    }
                    entry->digitGlyphs = all;
                }
            }
        }
    }
    return *entry;
}

// Draws in one of three ways: a ready glyph run for text made only of digit characters, a laid-out
// rectangle for several lines, or a single line at a computed baseline.
void FlexGridView::PaintText(QPainter& p, const QRect& rect, const QString& text, int alignment,
                             const FontEntry& font, const QColor& color, PaintState& state) const
{
    const QRect content = rect.adjusted(2, 0, -2, 0);
    if (content.width() <= 0 || content.height() <= 0)
        return;
    const int horizontal = HorizontalPlace(alignment, text); // 0 left, 1 centre, 2 right
    const int vertical = alignment >= 0 && alignment < flexAlignGeneral ? alignment % 3 : 1; // top, centre, bottom
    // Comparing addresses is enough, since FontFor hands out the same entry for the same format
    // index.
    if (state.font != &font) {
        p.setFont(font.font);
        state.font = &font;
    }
    if (state.pen != color) {
        p.setPen(color);
        state.pen = color;
    }
    const QFontMetrics& fm = font.metrics;

    // A number: its glyphs placed from the font's advances.
    if (font.digitGlyphs && text.size() <= 64) {
        // Sized to match the length test above.
        quint32 glyphs[64];
        double pos[64];
        double width = 0;
        const int n = static_cast<int>(text.size());
        int i = 0;
        for (; i < n; ++i) {
            const int code = DigitCode(text.at(i).unicode());
            // One other character gives up the whole run: "12.5%" stops at i = 4 with n = 5 and is
            // drawn as ordinary text.
            if (code < 0)
                break;
            glyphs[i] = font.glyph[code];
            // The left edge is the sum of the advances before it: with 7 for a digit and 3 for the
            // point, "1.5" gets 0, 7 and 10, and a width of 17.
            pos[i] = width;
            width += font.advance[code];
        }
        // With word wrap on, a number that is too wide goes on to the wrapping code below.
        if (i == n && (!m_grid.WordWrap() || width <= content.width())) {
            const int w = static_cast<int>(std::ceil(width));
            // Text wider than the cell starts left of it when centred or right-aligned: left 10,
            // width 50 and w 60 give x = 0 for right, so the clip keeps the end of the number.
            const int x = horizontal == 0 ? content.left()
                : horizontal == 1         ? content.left() + (content.width() - w) / 2
                                          : content.left() + content.width() - w;
            // y is the baseline: in a cell of height 20 at top 0, a font of height 14 and ascent
            // 11 gives 3 + 11 = 14. The single-line code below uses the same formula, so numbers
            // and words line up.
            const int y = vertical == 0 ? content.top() + 1 + fm.ascent()
                : vertical == 1         ? content.top() + (content.height() - fm.height()) / 2 + fm.ascent()
                                        : content.top() + content.height() - 1 - fm.descent();
            QList<quint32> indexes(glyphs, glyphs + n);
            QList<QPointF> positions(n);
            for (int k = 0; k < n; ++k)
                positions[k] = QPointF(pos[k], 0);
            QGlyphRun run;
            run.setRawFont(font.raw);
            run.setGlyphIndexes(indexes);
            run.setPositions(positions);
            const bool clip = w > content.width() || fm.height() > content.height();
            if (clip) {
                // Font and pen were set before the save, so the restore brings back the clip
                // without upsetting what PaintState remembers.
                p.save();
                // Intersecting keeps the quadrant's clip in force; replacing it would let a
                // half-scrolled cell write over the fixed ones.
                p.setClipRect(content, Qt::IntersectClip);
            }
            p.drawGlyphRun(QPointF(x, y), run);
            if (clip)
                p.restore();
            return;
        }
    }

    QString shown = font.wingdingsStandIn ? WingdingsStandIn(text) : text;
    const bool lines = shown.contains(QLatin1Char('\n')) || shown.contains(QLatin1Char('\r'));
    const int width = lines ? 0 : fm.horizontalAdvance(shown);
    if (lines || (m_grid.WordWrap() && width > content.width())) {
        // The pair goes first; otherwise "\r\n" would turn into two line breaks and show a blank
        // line.
        shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const Qt::Alignment h[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        const Qt::Alignment v[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
        const int flags = int(h[horizontal] | v[vertical]) | (m_grid.WordWrap() ? int(Qt::TextWordWrap) : 0);
        p.drawText(content, flags, shown); // clipped to the cell
        return;
    }
    // One line: placed by hand (cheaper than laying it out in a rectangle), clipped when too big.
    const int x = horizontal == 0 ? content.left()
        : horizontal == 1         ? content.left() + (content.width() - width) / 2
                                  : content.left() + content.width() - width;
    const int y = vertical == 0 ? content.top() + 1 + fm.ascent()
        : vertical == 1         ? content.top() + (content.height() - fm.height()) / 2 + fm.ascent()
                                : content.top() + content.height() - 1 - fm.descent();
    if (width > content.width() || fm.height() > content.height()) {
        p.save();
        p.setClipRect(content, Qt::IntersectClip);
        p.drawText(QPoint(x, y), shown);
        p.restore();
    } else {
        p.drawText(QPoint(x, y), shown);
    }
}

void FlexGridView::PaintPicture(QPainter& p, const QRect& area, const QImage& picture, int alignment) const
{
    if (picture.isNull() || area.width() <= 0 || area.height() <= 0)
        return;
    QRect target = area;
    if (alignment != flexPicAlignStretch) {
        // Scaled to fit, proportions kept, placed by the alignment code.
        const double scale = std::min(double(area.width()) / picture.width(), double(area.height()) / picture.height());
        // A 100 by 50 picture in a 60 by 60 area has scale 0.6 and becomes 60 by 30. The minimum
        // of 1 keeps very thin pictures from vanishing: 1000 by 1 would round to a height of 0.
        const QSize size(std::max(1, int(std::lround(picture.width() * scale))),
                         std::max(1, int(std::lround(picture.height() * scale))));
        const int a = alignment >= 0 && alignment < flexPicAlignStretch ? alignment : flexPicAlignCenterCenter;
        // Same scheme as the text codes: 3 gives h = 1 and v = 0, top centre.
        const int h = a / 3, v = a % 3;
        const int x = area.left() + (h == 0 ? 0 : h == 1 ? (area.width() - size.width()) / 2 : area.width() - size.width());
        const int y = area.top() + (v == 0 ? 0 : v == 1 ? (area.height() - size.height()) / 2 : area.height() - size.height());
        target = QRect(QPoint(x, y), size);
    }
    if (target.size() == picture.size()) {
        p.drawImage(target.topLeft(), picture);
        return;
    }
    // Scaling smoothly is slow: keep the scaled copy for the next paint.
    const QString key = QString::number(picture.cacheKey()) + QLatin1Char('/') + QString::number(target.width())
        + QLatin1Char('x') + QString::number(target.height());
    // The key joins the picture's cacheKey with the target size, so a changed picture or a resized
    // cell misses and is scaled anew.
    const QImage* scaled = m_scaledPictures.object(key);
    if (!scaled) {
        auto* made = new QImage(picture.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        // Cost in units of 1024 bytes, at least 1 so that small pictures count too: 80000 bytes
        // cost 78.
        const int cost = std::max<qsizetype>(1, made->sizeInBytes() / 1024);
        m_scaledPictures.insert(key, made, cost);
        // The cache owns the copy from insert on and deletes it at once if it costs too much, so
        // it is looked up again and made is not used any more.
        scaled = m_scaledPictures.object(key);
        if (!scaled) { // larger than the whole cache: draw it once
            p.drawImage(target, picture);
            return;
        }
    }
    p.drawImage(target.topLeft(), *scaled);
}

} // namespace vq
