/*
 * Prints a flex grid over as many PDF pages as its rows and columns need. Initialize fetches the
 * grid, works out the scale and column widths and splits the columns into bands; after that, Page
 * is called repeatedly until it reports complete. The position is kept between calls in m_band and
 * m_next: the rows of one band are finished before the next band starts again at the top. Each
 * page repeats the fixed rows and each band the fixed columns, so the headings stay beside their
 * values.
 */
#include "basExportDataSheet.h"

#include "FlexGrid.h"
#include "RuntimeError.h"
#include "Variant.h"
#include "basExportCharts.h"
#include "basExportElements.h"
#include "basExportRun.h"
#include "clsPDFEngine.h"

#include <algorithm>
#include <cmath>

namespace {

const QString kLabel = QStringLiteral("frmExportAction: ");

constexpr double kGap = 4;          // points between the header (footer) and the grid
constexpr double kCellInset = 1.5;  // points between a cell's border and its text
constexpr double kMinimumFont = 4;  // points; a narrowed grid keeps its text readable
constexpr double kNarrowest = 0.75; // of the screen's size: narrower than this, columns go to bands
constexpr long kGridLine = 0xC0C0C0;
constexpr long kFixedLine = 0x808080;

// The writer's alignments of a flex-grid alignment code; general puts numbers right.
void alignmentOf(int code, const QString& text, long& horizontal, long& vertical)
{
    if (code == vq::flexAlignGeneral) {
        bool number = false;
        // Text that reads as a number in full goes right: "12.5" does, "12.5 mm" stays left.
        text.trimmed().toDouble(&number);
        horizontal = number ? clsPDFEngine::haRight : clsPDFEngine::haLeft;
        vertical = clsPDFEngine::vaCentre;
        return;
    }
    // Codes run down a column first, so 5 gives column 1 and row 2, centre and bottom. The results
    // are handed on as the engine's alignment values, which therefore have to keep this order.
    const int column = std::clamp(code, 0, 8) / 3; // 0 left, 1 centre, 2 right
    const int row = std::clamp(code, 0, 8) % 3;    // 0 top, 1 centre, 2 bottom
    horizontal = column;
    vertical = row;
}

} // namespace

bool EADataSheetGrid::Initialize()
{
    return vq::Trap(kLabel + QStringLiteral("EADataSheetGrid::Initialize"), false, [&] {
        // A source that was already given is kept. Otherwise it comes from the service, or is
        // empty when no such service is set.
        if (!m_given)
            m_source = EAServices().DataSheetSource
                           ? EAServices().DataSheetSource(EARun().DocumentSampleIds, EAJob().SampleOptions.RowSelection)
                           : EADataSheetSource{};
        // Page draws the fixed rows itself on each page, so the body starts behind them.
        m_next = std::size_t(std::max(0, m_source.fixedRows));
        m_widths.clear();
        // Without a grid this still succeeds; Page then reports complete and draws nothing.
        if (!m_source.grid)
            return true;
        double total = 0;
        for (int column : m_source.columns)
            total += std::max(0, m_source.grid->ColWidth(column));
        const double available = EARun().PrintableWidth;
        const double natural = 1.0 / 20;
        // Points per twip, 1/20 at natural size. Columns of 1000 points on 800 available shrink by
        // 0.8 to a scale of 0.04. At 2000 points the factor would be 0.4, so 0.75 applies and the
        // columns are split into bands.
        m_scale = total * natural > available ? natural * std::max(kNarrowest, available / (total * natural)) : natural;
        for (int column : m_source.columns)
            m_widths.push_back(std::max(0, m_source.grid->ColWidth(column)) * m_scale);
        // Needs the scaled widths, so it runs after they are filled.
        bandsMake(available);
        return true;
    });
}

void EADataSheetGrid::bandsMake(double available)
{
    m_bands.clear();
    m_band = 0;
    // Bands hold positions in m_source.columns, not grid column numbers. With 800 points
    // available, a fixed column of 100 and three others of 300, the first band takes the fixed
    // column and two others, the second the fixed column and the last.
    const int fixed = std::clamp(m_source.fixedColumns, 0, int(m_source.columns.size()));
    std::vector<int> left;
    double fixedWidth = 0;
    for (int i = 0; i < fixed; ++i) {
        left.push_back(i);
        fixedWidth += m_widths[std::size_t(i)];
    }
    std::vector<int> band = left;
    double width = fixedWidth;
    for (int i = fixed; i < int(m_source.columns.size()); ++i) {
        const double w = m_widths[std::size_t(i)];
        // A band takes at least one column of its own, even one too wide for the page, so no band
        // repeats the fixed columns alone. The tolerance of 0.01 keeps rounding from splitting
        // columns that were scaled to fit exactly.
        if (band.size() > left.size() && width + w > available + 0.01) {
            m_bands.push_back(band);
            band = left;
            width = fixedWidth;
        }
        band.push_back(i);
        width += w;
    }
    // A grid with nothing but fixed columns still gets one band.
    if (band.size() > left.size() || m_bands.empty())
        m_bands.push_back(band);
}

void EADataSheetGrid::cellDraw(int gridRow, int firstColumn, double x, double y, double width,
                               double height, bool textShown)
{
    clsPDFEngine& pdf = EAPDF();
    const vq::FlexGrid& g = *m_source.grid;
    // firstColumn is a position in m_source.columns. For merged cells it is the leftmost one, and
    // its style, chart and text stand for the whole block.
    const int column = m_source.columns[std::size_t(firstColumn)];
    const vq::FlexCellStyle style = g.CellStyleAt(gridRow, column);
    const bool fixed = g.IsFixedCell(gridRow, column);
    EAFillColour(pdf, style.backColor);
    EAStrokeColour(pdf, fixed ? kFixedLine : kGridLine);
    pdf.PDFPAGE_SetLineWidth(0.4);
    // Background and border come first, because the content is painted over them.
    pdf.PDFPAGE_Rectangle(x, y, x + width, y + height);
    pdf.PDFPAGE_FillAndStroke();

    long chartType = 0;
    QString featID, axisID;
    if (m_source.chartAt && m_source.chartAt(gridRow, column, chartType, featID, axisID)) {
        // Four pixels to the point, so a printed chart is as sharp as a 288-dpi picture.
        vq::Variant ids;
        // With no document samples ids stays Empty, which the chart drawing takes as all samples.
        const QStringList& samples = EARun().DocumentSampleIds;
        if (!samples.isEmpty())
            ids = vq::VArray::FromList(std::vector<vq::Variant>(samples.begin(), samples.end()));
        EAChartImageDraw(chartType, featID, axisID, QString(), QString(), ids, x + 0.5, y + 0.5, width - 1, height - 1,
                         std::min(2400.0, (width - 1) * 4));
        // A chart cell ends here, so neither a picture nor the grid text is drawn over the chart.
        return;
    }
    if (g.CellHasPicture(gridRow, column)) {
        const QImage picture = g.CellPictureAt(gridRow, column);
        if (!picture.isNull() && picture.width() > 0 && picture.height() > 0) {
            // The smaller ratio keeps the proportions: a picture of 200 by 100 in a cell of 60 by
            // 20 is scaled by 0.2 to 40 by 20 and centred with 10 points on either side. Text may
            // still follow on top.
            const double fit = std::min(width / picture.width(), height / picture.height());
            const double w = picture.width() * fit, h = picture.height() * fit;
            pdf.PDFPAGE_ShowImage(pdf.AddImageFromBitmapHandle(picture), x + (width - w) / 2, y + (height - h) / 2, w, h);
        }
    }
    const QString text = g.TextMatrix(gridRow, column);
    if (!textShown || text.isEmpty())
        return;
    // m_scale * 20 is 1 at natural size, so the text shrinks with the columns: 8 points become 6
    // at 0.75, while 5 would become 3.75 and is held at 4.
    const double size = std::max(kMinimumFont, double(style.fontSize > 0 ? style.fontSize : 8) * m_scale * 20);
    pdf.PDFPAGE_SetActiveFont(style.fontName.isEmpty() ? QStringLiteral("Arial") : style.fontName, style.bold,
                              style.italic, style.underline, style.strikeThrough, size);
    const PDFColour fore = PDFColourFromLong(style.foreColor);
    pdf.PDFPAGE_SetRGBColor(fore.r, fore.g, fore.b);
    long horizontal = 0, vertical = 0;
    alignmentOf(style.alignment, text, horizontal, vertical);
    pdf.PDFPAGE_TextOutBox2(x + kCellInset, y + 0.5, std::max(1.0, width - 2 * kCellInset), std::max(1.0, height - 1),
                            horizontal, vertical, text);
}

void EADataSheetGrid::rowDraw(int gridRow, double y, double height, const std::vector<int>* previousOnPage)
{
    const vq::FlexGrid& g = *m_source.grid;
    const bool mergeRow = g.MergeCells() != vq::flexMergeNever && g.MergeRow(gridRow);
    const std::vector<int>& band = m_bands[m_band];
    double x = EARun().LeftMargin;
    const int count = int(band.size());
    auto columnAt = [&](int i) { return m_source.columns[std::size_t(band[std::size_t(i)])]; };
    for (int i = 0; i < count;) {
        double width = m_widths[std::size_t(band[std::size_t(i)])];
        int last = i;
        const int column = columnAt(i);
        const QString text = g.TextMatrix(gridRow, column);
        // A merged title row shows one block for neighbouring cells of the same text.
        while (mergeRow && !text.isEmpty() && last + 1 < count &&
               g.IsFixedCell(gridRow, columnAt(last + 1)) == g.IsFixedCell(gridRow, column) &&
               g.TextMatrix(gridRow, columnAt(last + 1)) == text) {
            ++last;
            width += m_widths[std::size_t(band[std::size_t(last)])];
        }
        if (width > 0) {
            // A column that merges downwards shows its text once per page and block.
            bool textShown = true;
            // Only the row drawn last on this page is compared. The list is empty at the top of a
            // page, so the text appears again there, and heading rows pass no list at all. A
            // repeated cell still gets its background and border.
            if (previousOnPage && g.MergeCells() != vq::flexMergeNever && g.MergeCol(column) &&
                !g.IsFixedCell(gridRow, column) && !previousOnPage->empty())
                textShown = g.TextMatrix(previousOnPage->back(), column) != text;
            cellDraw(gridRow, band[std::size_t(i)], x, y, width, height, textShown);
        }
        x += width;
        // Continues behind the merged cells; merging cannot reach beyond the band, as count is the
        // band's size.
        i = last + 1;
    }
}

bool EADataSheetGrid::Page(bool& complete)
{
    // Set outside the trapped body, so the caller has a value even if the body does not reach its
    // end.
    complete = true;
    return vq::Trap(kLabel + QStringLiteral("EADataSheetGrid::Page"), false, [&] {
        if (!m_source.grid || m_source.columns.empty() || m_band >= m_bands.size()) {
            complete = true;
            return true;
        }
        const EAExportRun& run = EARun();
        const vq::FlexGrid& g = *m_source.grid;
        const double top = run.TopMargin + run.HeaderBottom + kGap;
        // FooterTop is in twips and is divided by 20, while HeaderBottom is added as points.
        const double bottom = run.TopMargin + run.FooterTop / 20 - kGap;
        auto heightAt = [&](std::size_t i) {
            // A height given by the source goes before the grid's own. Rows shrink by the same
            // scale as the columns, and negative heights count as hidden.
            const int twips = i < m_source.rowHeights.size() ? m_source.rowHeights[i] : g.RowHeight(m_source.rows[i]);
            return std::max(0, twips) * m_scale;
        };
        double y = top;
        for (int i = 0; i < m_source.fixedRows && i < int(m_source.rows.size()); ++i) {
            const int row = m_source.rows[std::size_t(i)];
            const double h = heightAt(std::size_t(i));
            if (h <= 0)
                continue;
            rowDraw(row, y, h, nullptr);
            y += h;
        }
        std::vector<int> drawn;
        while (m_next < m_source.rows.size()) {
            const int row = m_source.rows[m_next];
            const double h = heightAt(m_next);
            // A row taller than a whole page is drawn cut rather than never.
            if (y + h > bottom && !drawn.empty())
                break;
            if (h > 0) {
                // Only the drawn height is cut to the page. y then grows by the full height, so a
                // row that was cut ends the page.
                rowDraw(row, y, std::min(h, std::max(1.0, bottom - y)), &drawn);
                drawn.push_back(row);
            }
            y += h;
            ++m_next;
        }
        // With the rows used up, the next page begins the following band at the first body row. A
        // grid of fixed rows alone also gets here, so it takes one page per band.
        if (m_next >= m_source.rows.size()) {
            ++m_band;
            m_next = std::size_t(std::max(0, m_source.fixedRows));
        }
        complete = m_band >= m_bands.size();
        return true;
    });
}
