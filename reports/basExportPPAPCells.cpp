/*
 * Lays out one row of the PPAP grid, from its cells to its ruled lines. Cells and their sub-lines
 * are added first, then the sizing step works out how many axes and sample lines each line covers
 * and evens the heights until the columns of the row agree. The ruled lines are drawn from the
 * sized geometry, so the row height, width and tops must be final before they are set. An item row
 * is measured against its sample column (id 9), whose lines tell where one axis ends and the next
 * begins. A separate helper shortens text to what a box can hold.
 */
#include "basExportPPAPCells.h"

#include "RuntimeError.h"
#include "clsPDFEngine.h"

#include <QFontMetricsF>

#include <algorithm>

namespace {

template <typename F>
bool trap(const char* procedure, F&& body)
{
    return vq::Trap(QStringLiteral("frmExportAction: ") + QLatin1String(procedure), false, std::forward<F>(body));
}

// Statistic columns are treated like the sample column: they get no minimum height from their line
// span and are fitted axis by axis.
bool isStatistic(long id) { return (id >= 10 && id <= 39) || id == 62 || id == 63; }

// All three ids must match, so the same axis at another place counts as a different one.
bool sameAxis(const PPAPCellLine& a, const PPAPCellLine& b)
{
    return a.specFeatureID == b.specFeatureID && a.specAxisID == b.specAxisID && a.placeID == b.placeID;
}

// The lines of a cell in order: the cell itself, then its sub-lines.
std::vector<PPAPCellLine*> linesOf(PPAPCell& cell)
{
    // The pointers lead into the cell itself, so they hold only until its sub-lines are added to
    // or removed. The list is never empty, as the cell is its own first line.
    std::vector<PPAPCellLine*> lines{&cell};
    for (PPAPCellLine& sub : cell.subLines)
        lines.push_back(&sub);
    return lines;
}

// Runs of consecutive lines of one axis: first line index and count.
std::vector<std::pair<std::size_t, std::size_t>> groupsOf(const std::vector<PPAPCellLine*>& lines)
{
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only neighbours are joined: lines of axes A A B A give the runs (0,2), (2,1) and (3,1).
        if (!groups.empty() && sameAxis(*lines[groups.back().first], *lines[i]))
            ++groups.back().second;
        else
            groups.push_back({i, 1});
    }
    return groups;
}

double groupHeight(const std::vector<PPAPCellLine*>& lines, const std::pair<std::size_t, std::size_t>& g)
{
    double h = 0;
    for (std::size_t i = g.first; i < g.first + g.second; ++i)
        h += lines[i]->geometry.height;
    return h;
}

// The sum of count axis heights from first on, never past the last axis.
double entriesSum(const std::vector<double>& entries, long first, long count)
{
    double sum = 0;
    for (long i = std::max(0L, first); i < first + count && i < long(entries.size()); ++i)
        sum += entries[std::size_t(i)];
    return sum;
}

// Heights only grow here, so a later step cannot undo the minimum set by an earlier one.
void raiseTo(PPAPCellLine& line, double height) { line.geometry.height = std::max(line.geometry.height, height); }

// Brings the title cells to the height of the tallest one. The spanning title (id -1) counts
// towards the tallest but is not stretched itself.
void titleStretch(PPAPRow& row)
{
    double tallest = 0;
    for (const PPAPCell& cell : row.cells)
        tallest = std::max(tallest, cell.Total());
    for (PPAPCell& cell : row.cells) {
        const double total = cell.Total();
        if (total >= tallest || cell.columnID == -1)
            continue;
        if (cell.subLines.empty()) {
            cell.geometry.height = tallest;
            continue;
        }
        // The missing height is shared evenly by all lines: a cell with one sub-line that is 20
        // high in a row of 30 gains 5 on each of its two lines.
        const double share = (tallest - total) / double(cell.subLines.size() + 1);
        for (PPAPCellLine* line : linesOf(cell))
            line->geometry.height += share;
        cell.RelayTops();
    }
}

// The axis spans move up one line (each line records the span of the line before it), and the
// last line takes what is left of the axes; a sum past the axis count is held at it.
void axisSpansSet(PPAPRow& row)
{
    for (PPAPCell& cell : row.cells) {
        if (cell.subLines.empty()) {
            cell.axisSpan = row.axisCount;
            continue;
        }
        long taken = 0;
        auto take = [&](long span) {
            // A span is cut to the axes still free, so the spans of a cell never add up to more
            // than the axis count.
            span = std::clamp(span, 0L, std::max(0L, row.axisCount - taken));
            taken += span;
            return span;
        };
        cell.axisSpan = take(cell.subLines.front().axisSpan);
        for (std::size_t k = 0; k + 1 < cell.subLines.size(); ++k)
            cell.subLines[k].axisSpan = take(cell.subLines[k + 1].axisSpan);
        cell.subLines.back().axisSpan = std::max(0L, row.axisCount - taken);
    }
}

void lineSpansSet(PPAPRow& row, const PPAPSizing& sizing)
{
    if (row.cells.empty())
        return;
    // Without a sample column the first column serves as the measure, and its own line spans stay
    // as they are.
    std::size_t sampleIndex = 0;
    for (std::size_t i = 0; i < row.cells.size(); ++i)
        if (row.cells[i].columnID == 9) {
            sampleIndex = i;
            break;
        }
    const std::vector<PPAPCellLine*> sampleLines = linesOf(row.cells[sampleIndex]);
    for (std::size_t i = 0; i < row.cells.size(); ++i) {
        if (i == sampleIndex)
            continue;
        PPAPCell& cell = row.cells[i];
        if (cell.subLines.empty()) {
            // An undivided cell covers every line of the item: 3 axes with 2 value lines each and
            // 1 extra line give 3 * 3 + 1 = 10.
            cell.lineSpan = row.axisCount * (sizing.valueLinesPerAxis + 1) + row.extraValueLines;
            continue;
        }
        // The position only moves forward, so the lines of a cell must follow the axis order of
        // the sample column. A line whose axis is not found runs to the end and leaves a span of 0
        // for itself and those after it.
        std::size_t at = 0;
        for (PPAPCellLine* line : linesOf(cell)) {
            // A line merged over several axes leaves sample lines of the later ones behind it.
            while (at < sampleLines.size() && !sameAxis(*sampleLines[at], *line))
                ++at;
            long span = 0;
            while (at < sampleLines.size() && sameAxis(*sampleLines[at], *line)) {
                ++span;
                ++at;
            }
            line->lineSpan = span;
        }
    }
}

void minimumHeightsSet(PPAPRow& row, double rowHeight)
{
    for (PPAPCell& cell : row.cells) {
        if (cell.columnID == 9 || isStatistic(cell.columnID))
            continue;
        raiseTo(cell, double(cell.lineSpan) * rowHeight);
        // A sub-line over several axes asks only for its share per axis: 4 lines over 2 axes at a
        // row height of 12 give 24, not 48.
        for (PPAPCellLine& sub : cell.subLines)
            raiseTo(sub, sub.axisSpan < 2 ? double(sub.lineSpan) * rowHeight
                                          : double(sub.lineSpan) / double(sub.axisSpan) * rowHeight);
        cell.RelayTops();
    }
}

// The height of each axis of the item: the tallest group of lines standing on it alone, then
// groups over several axes make their last axis taller when they need more.
std::vector<double> axisHeightsOf(PPAPRow& row)
{
    // There is at least one entry even for an axis count of 0. For fewer than two axes the zero is
    // only a placeholder, which the caller replaces with the row height.
    std::vector<double> entries(std::size_t(std::max(1L, row.axisCount)), 0);
    if (row.axisCount < 2)
        return entries;
    struct Wide {
        long first, count;
        double height;
    };
    std::vector<Wide> wide;
    for (PPAPCell& cell : row.cells) {
        const std::vector<PPAPCellLine*> lines = linesOf(cell);
        long axis = 0;
        for (const auto& g : groupsOf(lines)) {
            if (axis >= row.axisCount)
                break;
            // The first line of a group speaks for the whole group, and a span of 0 still uses up
            // one axis.
            const long span = lines[g.first]->axisSpan;
            const double h = groupHeight(lines, g);
            if (span <= 1) {
                entries[std::size_t(axis)] = std::max(entries[std::size_t(axis)], h);
                ++axis;
            } else {
                // Groups over several axes are kept back, as what they lack is known only once the
                // single axes of all columns are measured.
                wide.push_back({axis, std::min(span, row.axisCount - axis), h});
                axis += span;
            }
        }
    }
    // With axis heights 12 and 12, a group of 30 over both raises the second to 18. Later groups
    // already see that raised height.
    for (const Wide& w : wide) {
        const double covered = entriesSum(entries, w.first, w.count);
        if (w.height > covered && w.count > 0)
            entries[std::size_t(w.first + w.count - 1)] += w.height - covered;
    }
    return entries;
}

// Raises the lines of each cell to the axis heights, so that the boundaries between axes line up
// across the columns.
void columnsFit(PPAPRow& row, const std::vector<double>& entries)
{
    for (PPAPCell& cell : row.cells) {
        if (cell.subLines.empty()) {
            raiseTo(cell, row.height);
            continue;
        }
        if (row.axisCount == 1) {
            const double total = cell.Total();
            // With a single axis there is no inner boundary to meet, so the last line takes all
            // the missing height.
            if (total < row.height)
                cell.subLines.back().geometry.height += row.height - total;
        } else if (long(cell.subLines.size()) == row.axisCount - 1) {
            // One line per axis: the cell stands on the first axis and sub-line k on axis k + 1.
            raiseTo(cell, entries[0]);
            for (std::size_t k = 0; k < cell.subLines.size(); ++k)
                raiseTo(cell.subLines[k], entries[k + 1]);
        } else if (cell.columnID != 9 && !isStatistic(cell.columnID)) {
            // Lines merged over several axes are raised to the sum of the axes they cover, so the
            // axis spans must be set by now.
            long axis = 0;
            for (PPAPCellLine* line : linesOf(cell)) {
                raiseTo(*line, entriesSum(entries, axis, line->axisSpan));
                axis += line->axisSpan;
            }
        } else {
            const std::vector<PPAPCellLine*> lines = linesOf(cell);
            std::size_t axis = 0;
            for (const auto& g : groupsOf(lines)) {
                if (axis >= entries.size())
                    break;
                const double h = groupHeight(lines, g);
                // The last line of the group takes the shortfall, which leaves the value lines
                // above it at their own height.
                if (h < entries[axis])
                    lines[g.first + g.second - 1]->geometry.height += entries[axis] - h;
                ++axis;
            }
        }
        cell.RelayTops();
    }
}

} // namespace

double PPAPCell::Total() const
{
    double total = geometry.height;
    for (const PPAPCellLine& sub : subLines)
        total += sub.geometry.height;
    return total;
}

// Stacks the sub-lines below the cell, whose own top is kept. It has to follow every change of a
// line's height, or the tops no longer match.
void PPAPCell::RelayTops()
{
    double top = geometry.top + geometry.height;
    for (PPAPCellLine& sub : subLines) {
        sub.geometry.top = top;
        top += sub.geometry.height;
    }
}

bool EA_DocPPAPItemCreateColAdd(PPAPRow& row, const PPAPGeometry& geometry, const PPAPCellFormat& format, long index)
{
    return trap("EA_DocPPAPItemCreateColAdd", [&] {
        // A negative index opens a new column; any other index adds a sub-line to a column that
        // already exists, and the format is then not used.
        if (index < 0) {
            PPAPCell cell;
            cell.geometry = geometry;
            if (format.use)
                cell.format = format;
            row.cells.push_back(cell);
            return true;
        }
        if (index >= long(row.cells.size()))
            vq::Raise(vq::errSubscript);
        PPAPCellLine line;
        line.geometry = geometry;
        row.cells[std::size_t(index)].subLines.push_back(line);
        return true;
    });
}

bool EA_DocPPAPItemSize(PPAPRow& row, bool itemMode, std::vector<double>& axisHeights, bool spansOnly, bool keepSpans,
                        const PPAPSizing& sizing)
{
    return trap("EA_DocPPAPItemSize", [&] {
        if (!itemMode) {
            titleStretch(row);
        } else {
            // Setting the spans shifts them by one line, so doing it twice would shift them again.
            // A caller whose spans are already in place passes keepSpans.
            if (!keepSpans)
                axisSpansSet(row);
            lineSpansSet(row, sizing);
            // The spans are ready at this point but no height has been touched; false here does
            // not mean an error.
            if (spansOnly)
                return false;
            minimumHeightsSet(row, sizing.rowHeight);
            axisHeights = axisHeightsOf(row);
            double tallest = 0;
            for (const PPAPCell& cell : row.cells)
                tallest = std::max(tallest, cell.Total());
            double sum = 0;
            for (double h : axisHeights)
                sum += h;
            // Fitting the columns needs this provisional height. Axis heights of 14, 20 and 14
            // give 48 even when the tallest cell is only 40.
            row.height = std::max(tallest, row.axisCount >= 2 ? sum : 0.0);
            if (row.axisCount < 2)
                axisHeights.assign(1, row.height);
            columnsFit(row, axisHeights);
        }
        // Measured again, since the stretching or fitting above may have changed the cell totals.
        double tallest = 0;
        for (const PPAPCell& cell : row.cells)
            tallest = std::max(tallest, cell.Total());
        row.height = tallest;
        row.width = sizing.gridWidth;
        return true;
    });
}

bool EA_DocPPAPLineAdd(PPAPRow& row, double x1, double y1, double x2, double y2, long colour, int kind)
{
    return trap("EA_DocPPAPLineAdd", [&] {
        row.lines.push_back({x1, y1, x2, y2, colour, kind});
        return true;
    });
}

bool EA_DocPPAPLinesSet(PPAPRow& row, long colour, int kind, bool spanningTitleLaid, bool samplesTitle)
{
    return trap("EA_DocPPAPLinesSet", [&] {
        const bool titleWithSpan = row.kind == prTitle && samplesTitle;
        bool spanLaid = false;
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            PPAPCell& cell = row.cells[i];
            if (titleWithSpan && cell.columnID == 9) {
                if (spanningTitleLaid)
                    continue;
                // The spanning title must be the last cell of the row. The sample titles move
                // below it once, however many there are: under a span of 12, a cell 30 high starts
                // at 12 and keeps 18.
                if (!spanLaid && row.cells.back().columnID == -1) {
                    const PPAPCell& span = row.cells.back();
                    const double y = span.geometry.height;
                    for (PPAPCell& c : row.cells)
                        if (c.columnID == 9) {
                            c.geometry.top = y;
                            c.geometry.height -= y;
                        }
                    EA_DocPPAPLineAdd(row, span.geometry.left, y, span.geometry.left + span.geometry.width, y,
                                      colour, kind);
                    spanLaid = true;
                }
            }
            if (cell.columnID == -1)
                continue;
            // The first column gets no line on its left.
            if (i > 0)
                EA_DocPPAPLineAdd(row, cell.geometry.left, cell.geometry.top, cell.geometry.left,
                                  cell.geometry.top + row.height, colour, kind);
            const PPAPCellLine* above = &cell;
            for (std::size_t k = 0; k < cell.subLines.size(); ++k) {
                const PPAPCellLine& sub = cell.subLines[k];
                const double y = k == 0 ? cell.geometry.height : sub.geometry.top;
                // A value and its value lines share one box; each axis is closed off.
                if (cell.columnID != 9 || !sameAxis(sub, *above))
                    EA_DocPPAPLineAdd(row, sub.geometry.left, y, sub.geometry.left + sub.geometry.width, y, colour,
                                      kind);
                above = &sub;
            }
        }
        return EA_DocPPAPLineAdd(row, row.left, row.height, row.left + row.width, row.height, colour, kind);
    });
}

QString EA_DocPPAPTextFit(clsPDFEngine& pdf, const QString& text, double width, double height)
{
    // Measured with the engine's current metrics, so the font of the text has to be set before the
    // call.
    const QFontMetricsF metrics = pdf.Metrics();
    auto fits = [&](const QString& t) {
        const PDFTextBoxLayout layout = PDFTextBoxLayoutMake(metrics, width, height, t);
        // The text fits when the layout has got through all of its characters.
        return layout.next >= t.size();
    };
    if (text.isEmpty() || fits(text))
        return text;
    const QString ellipsis = QStringLiteral(" ...");
    // Searches for the longest beginning that fits together with the ellipsis; low is the best
    // length so far, and 0 is taken without a test.
    qsizetype low = 0, high = text.size();
    while (low < high) {
        // Rounds up so that the search ends: with low 4 and high 5, rounding down would try 4
        // forever.
        const qsizetype mid = (low + high + 1) / 2;
        if (fits(text.left(mid).trimmed() + ellipsis))
            low = mid;
        else
            high = mid - 1;
    }
    // When not even one character fits, the bare dots are returned without checking them against
    // the box.
    return low == 0 ? ellipsis.trimmed() : text.left(low).trimmed() + ellipsis;
}
