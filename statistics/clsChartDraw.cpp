// Drawing the chart: primitives in chart units, the data line and bars, axes, tick labels and
// titles.
#include "clsChart.h"
#include "clsChartInternal.h"

#include "ChartSurface.h"
#include "RuntimeError.h"
#include "basCharting.h"
#include "basDataInterface.h"

#include <algorithm>
#include <cmath>

using vq::Variant;
using namespace vqchart;

namespace vqchart {

// Draws the chart proper in chart units: data line, bars or markers, axis lines, ticks and titles,
// all passed on to m_surface through a few small primitives. drawKind decides how drawPoints
// renders its records and which kind of ticks each axis gets. Ticks and data share the same
// members for scale, bin count and step, so they match only if these stay unchanged between the
// calls. After histogram bars drawPoints calls drawHSTCurves, which comes back to it for the
// curves. chartNameSet has to run before drawTitles, since it fills in the chart name the heading
// uses.
QString FormatScaleValue(double value)
{
    return DIDTValueFormat(Variant(value), true, false, QString(), true).ToString();
}

} // namespace vqchart

void clsChart::drawLine(double x1, double y1, double x2, double y2, int width, int style, long colour)
{
    // For a printed image the requested width is ignored and 5 is used throughout.
    m_surface->Line(x1, y1, x2, y2, colour, m_imagePrint ? 5 : width, style);
}

void clsChart::drawBox(double x1, double y1, double x2, double y2, int width, int style, long colour, bool filled)
{
    // Without filled no fill colour is passed, which leaves an outline.
    m_surface->Box(x1, y1, x2, y2, colour, width, style, filled ? std::optional<long>(kPointFillColour) : std::nullopt);
}

void clsChart::drawText(double x, double y, const QString& text, const ChartFont& font, long colour)
{
    m_surface->Text(x, y, text, font, colour);
}

// Ties the font to the shorter side of the surface, so text scales with the chart. A larger
// divisor means smaller text: 6000 twips give size 15 with 400 and size 10 with 600.
double clsChart::drawFontSize(double divisor) const
{
    const double side = std::round(std::min(m_surface->WidthTwips(), m_surface->HeightTwips()));
    return side / divisor;
}

// Measures text without drawing it; height selects between height and width.
double clsChart::textSize(const QString& text, bool height, double size) const
{
    ChartFont font;
    font.Size = size;
    return height ? m_surface->TextHeight(text, font) : m_surface->TextWidth(text, font);
}

// Without align, x and y are the upper left corner of the text. An X centres it on x; a Y centres
// it vertically on y, and exactly "-Y" also makes it end at x.
void clsChart::drawLabel(double x, double y, const QString& text, long colour, const QString& align, double factor)
{
    ChartFont font;
    // The factor enlarges the divisor, so 1.5 gives smaller text than 1: on a side of 5100 twips
    // the size is 4 instead of 6.
    font.Size = drawFontSize(850 * factor);
    const bool centred = align.contains(QLatin1Char('X'));
    const bool rightAligned = !centred && align == QLatin1String("-Y");
    double width = m_surface->TextWidth(text, font);
    // A centred or right-aligned label must fit the left margin beside the axis.
    if ((centred || rightAligned) && width > 1400) {
        // Scales the font by the excess, so a width of 1750 gives a factor of 0.8. The width is
        // measured again because the placement below depends on it.
        font.Size *= 1400 / width;
        width = m_surface->TextWidth(text, font);
    }
    const double height = m_surface->TextHeight(text, font);
    if (centred) {
        x -= width / 2;
    } else if (align.contains(QLatin1Char('Y'))) {
        // Since y is the upper edge and grows upwards, half the height is added to centre the
        // text.
        y += height / 2;
        if (rightAligned)
            x -= width;
    }
    drawText(x, y, text, font, colour);
}

double clsChart::pointMarkerSize() const { return static_cast<double>(m_pointSize); }

// Renders records in one of three ways: as joined segments, as bars or as separate markers. The
// records must run parallel to m_series, m_binCounts or m_pairValues, which are read with the same
// index for the image map. The width, style and colour arguments apply to joined segments alone.
bool clsChart::drawPoints(const std::vector<PointRecord>& records, int width, int style, long colour, bool markers,
                          bool asCurve, bool skipEdge)
{
    return vq::Trap(Label("DrawPoints"), false, [&] {
        const long kind = drawKind();
        const int markerWidth = m_imagePrint ? 2 : 1;
        // asCurve is tested along with the kind so that a curve over a histogram takes this branch
        // and not the one for bars.
        if (asCurve || (kind >= CT_Individuals && kind <= CT_Median)) {
            // A curve is not drawn along its baseline (no count) nor, with skipEdge, out of the
            // value axis's start; a horizontal histogram has its counts along x.
            const bool countsAlongX = kind == CT_HistogramHorizontal;
            // Exact comparison works because the curve coordinates were rounded beforehand, so
            // heights of zero coincide with the baseline.
            const auto onBaseline = [&](const PointRecord& p) { return (countsAlongX ? p.X1 : p.Y1) == kPlotLow; };
            const auto onValueEdge = [&](const PointRecord& p) {
                return countsAlongX ? p.Y1 == kPlotHigh : p.X1 == kPlotLow;
            };
            for (std::size_t i = 1; i < records.size(); ++i) {
                const PointRecord& a = records[i - 1];
                const PointRecord& b = records[i];
                // Drops a segment that ends on the baseline. One that rises from it is still drawn
                // unless skipEdge is set.
                if (asCurve && onBaseline(b))
                    continue;
                if (asCurve && skipEdge && (onBaseline(a) || onValueEdge(a)))
                    continue;
                drawLine(a.X1, a.Y1, b.X1, b.Y1, width, style, colour);
            }
            // Curves have no markers or map entries, and their samples do not correspond to
            // entries of m_series. This return also keeps the call from drawHSTCurves from
            // reaching the histogram branch and recursing.
            if (asCurve)
                return true;
            for (std::size_t i = 0; i < records.size(); ++i) {
                // Markers are drawn after the whole line so that they lie on top of it.
                if (markers && m_pointHighlight && m_pointSize > 1)
                    m_surface->Circle(records[i].X1, records[i].Y1, pointMarkerSize(), 0, markerWidth,
                                      kPointFillColour);
                if (m_mapCreate) {
                    // The call gets a local copy, so it cannot alter m_pointSize. The entry is
                    // registered even when no marker is drawn, and its point number starts at 1.
                    long size = m_pointSize;
                    CHChartMapInfoAdd(records[i], m_series[i], static_cast<long>(i) + 1, true, false, false, Variant(),
                                      size);
                }
            }
            return true;
        }
        if (kind == CT_Histogram || kind == CT_HistogramHorizontal) {
            for (std::size_t i = 0; i < records.size(); ++i) {
                PointRecord bar = records[i];
                // A single bin has no width of its own; it stands 40 units wide.
                if (records.size() == 1) {
                    bar.X1 -= 20;
                    bar.X2 += 20;
                }
                drawBox(bar.X1, bar.Y1, bar.X2, bar.Y2, 1, CLS_Solid, 0, true);
                if (m_mapCreate) {
                    long size = m_pointSize;
                    // Bars register their bin count as the value, with the bin number counted from
                    // 1.
                    CHChartMapInfoAdd(bar, static_cast<long>(m_binCounts[i]), static_cast<long>(i) + 1, false, false,
                                      true, Variant(), size);
                }
            }
            // Called after the bars so that the filled boxes do not hide the curves.
            if (ChartInfoSH(6))
                drawHSTCurves();
            return true;
        }
        // Scatter and Target: markers only.
        const double radius = std::max(5.0, pointMarkerSize());
        for (std::size_t i = 0; i < records.size(); ++i) {
            // Skipped records still use up their index, so the numbers in the map keep matching
            // the rows of m_pairValues.
            if (!records[i].Valid)
                continue;
            m_surface->Circle(records[i].X1, records[i].Y1, radius, 0, markerWidth, kPointFillColour);
            if (m_mapCreate) {
                long size = m_pointSize;
                CHChartMapInfoAdd(records[i], m_pairValues[i][0], static_cast<long>(i) + 1, true, false, false,
                                  m_pairValues[i][1], size);
            }
        }
        return true;
    });
}

bool clsChart::drawAxisLines()
{
    return vq::Trap(Label("DrawAxisLines"), false, [&] {
        // A horizontal histogram has its count axis along the top edge and its values running down
        // the left; the other kinds meet at the lower left corner.
        if (drawKind() == CT_HistogramHorizontal) {
            drawLine(kPlotLow, kPlotHigh, kPlotHigh, kPlotHigh, 1, CLS_Solid, 0);
            drawLine(kPlotLow, kPlotHigh, kPlotLow, kPlotLow, 1, CLS_Solid, 0);
        } else {
            drawLine(kPlotLow, kPlotLow, kPlotLow, kPlotHigh, 1, CLS_Solid, 0);
            drawLine(kPlotLow, kPlotLow, kPlotHigh, kPlotLow, 1, CLS_Solid, 0);
        }
        return true;
    });
}

// Labels the count axis, along the top for horizontal histograms and on the left otherwise.
void clsChart::drawCountTicks(bool alongTop)
{
    // The axis ends one count above the tallest bin. This also keeps the divisor below at 1 when
    // the largest count is 0.
    const long top = m_maxBinCount + 1;
    // Up to 10 every count gets a tick, beyond that about ten ticks remain: a largest count of 47
    // gives step 5 and labels 0 to 45.
    const long step = m_maxBinCount > 10 ? std::max(1L, std::lround(m_maxBinCount / 10.0)) : 1;
    for (long h = 0; h <= top; h += step) {
        const double at = kPlotLow + kPlotSize * static_cast<double>(h) / static_cast<double>(top);
        if (alongTop) {
            drawLine(at, kPlotHigh, at, 8650, 1, CLS_Solid, 0);
            drawLabel(at, 8925, QString::number(h), 0, QStringLiteral("X"), 1);
        } else {
            drawLine(1350, at, kPlotLow, at, 1, CLS_Solid, 0);
            drawLabel(1300, at, QString::number(h), 0, QStringLiteral("-Y"), 1);
        }
    }
}

// Marks a continuous scale starting at low. With downward set the lowest value stands at
// kPlotHigh, as a horizontal histogram needs.
void clsChart::drawValueTicks(bool alongX, double low, double span, bool downward)
{
    // 21 positions; every fourth is a major tick with its value, so the top tick stands at
    // 20/21 of the plot.
    for (int i = 0; i <= 20; ++i) {
        const double offset = kPlotSize * i / 21.0;
        const double at = downward ? kPlotHigh - offset : kPlotLow + offset;
        const bool major = i % 4 == 0;
        // Rough drawing leaves out the minor ticks; the labelled ones remain.
        if (!major && m_rough)
            continue;
        const double from = major ? 1350 : 1450;
        if (alongX)
            drawLine(at, from, at, kPlotLow, 1, CLS_Solid, 0);
        else
            drawLine(from, at, kPlotLow, at, 1, CLS_Solid, 0);
        if (!major)
            continue;
        // Uses the same fraction i / 21 as the position, so label and tick agree. With low 0 and
        // span 21 the labels are 0, 4, 8, 12, 16 and 20.
        const QString text = FormatScaleValue(low + span * i / 21.0);
        if (alongX)
            drawLabel(at, 1300, text, 0, QStringLiteral("X"), 1);
        else
            drawLabel(1300, at, text, 0, QStringLiteral("-Y"), 1);
    }
}

// Chooses counts, a value scale or point numbers for the horizontal axis. With ChartInfoSH(4) off
// nothing is drawn, and that still counts as success.
bool clsChart::drawAxisLabelX()
{
    return vq::Trap(Label("DrawAxisLabelX"), false, [&] {
        if (!ChartInfoSH(4))
            return true;
        const long kind = drawKind();
        if (kind == CT_HistogramHorizontal) {
            drawCountTicks(true);
        } else if (kind == CT_Histogram || isPair()) {
            drawValueTicks(true, isPair() ? m_pairMin[0] : m_scaleMin, isPair() ? m_pairSpan[0] : m_scaleSpan, false);
        } else {
            const long points = static_cast<long>(m_series.size());
            // Thins the point numbers to about ten: 25 points give lround(2.5) = 3 and labels 0,
            // 3, up to 24.
            const long step = points > 10 ? std::max(1L, std::lround(points / 10.0)) : 1;
            // Runs from 0 to one past the last point, so 8 points are labelled 0 to 9.
            for (long d = 0; d <= points + 1; d += step) {
                const double x = kPlotLow + m_xStep * static_cast<double>(d);
                drawLine(x, 1400, x, 1600, 1, CLS_Solid, 0);
                drawLabel(x, 1200, QString::number(d), 0, QStringLiteral("X"), 1);
            }
        }
        return true;
    });
}

// Counterpart of drawAxisLabelX: just the upright histogram has counts here, the other kinds get a
// value scale.
bool clsChart::drawAxisLabelY()
{
    return vq::Trap(Label("DrawAxisLabelY"), false, [&] {
        if (!ChartInfoSH(4))
            return true;
        const long kind = drawKind();
        if (kind == CT_Histogram)
            drawCountTicks(false);
        else
            drawValueTicks(false, isPair() ? m_pairMin[1] : m_scaleMin, isPair() ? m_pairSpan[1] : m_scaleSpan,
                           kind == CT_HistogramHorizontal);
        return true;
    });
}

// Fills m_axisTitles: entry 0 is the chart name, 1 the horizontal title and 2 the vertical one.
bool clsChart::chartNameSet()
{
    return vq::Trap(Label("ChartNameSet"), false, [&] {
        m_axisTitles[0] = CHChartNameGet(m_type, m_type == CT_HistogramHorizontal);
        // Scatter and Target keep the axis titles they already have, which the centroid texts use
        // as well.
        if (isPair())
            return true;
        switch (drawKind()) {
        case CT_Individuals:
        case CT_MovingRange:
            m_axisTitles[1] = QStringLiteral("points");
            m_axisTitles[2] = QStringLiteral("value");
            break;
        case CT_Histogram:
            m_axisTitles[1] = QStringLiteral("value");
            m_axisTitles[2] = QStringLiteral("freq.");
            break;
        case CT_HistogramHorizontal:
            m_axisTitles[1] = QStringLiteral("freq.");
            m_axisTitles[2] = QStringLiteral("value");
            break;
        // The remaining kinds plot one point per subgroup.
        default:
            m_axisTitles[1] = QStringLiteral("subgroups");
            m_axisTitles[2] = QStringLiteral("value");
            break;
        }
        return true;
    });
}

bool clsChart::drawTitles()
{
    return vq::Trap(Label("DrawTitles"), false, [&] {
        const long colour = Palette(3);
        ChartFont font;
        if (ChartInfoSH(1)) {
            // The chart name stands alone or in front of the user's title, as in "name: title";
            // the longer form starts with a smaller font.
            const QString text = m_title.isEmpty() ? m_axisTitles[0] : m_axisTitles[0] + QStringLiteral(": ") + m_title;
            font.Size = drawFontSize(m_title.isEmpty() ? 300 : 500);
            double width = m_surface->TextWidth(text, font);
            if (width > kChartWidth) {
                // Reduces a heading that is too wide, with 1.5 taken off first as a margin: size
                // 12 at 1.4 times the chart width becomes 10.5 / 1.4 = 7.5. The new width is
                // needed for centring.
                font.Size = (font.Size - 1.5) * kChartWidth / width;
                width = m_surface->TextWidth(text, font);
            }
            const bool high = m_type == CT_Histogram || m_type == CT_HistogramHorizontal ||
                              (isPair() && m_title.isEmpty());
            drawText((kChartWidth - width) / 2, high ? 9800 : 9500, text, font, colour);
        }
        // Set again here because the heading may have changed the font size.
        font.Size = drawFontSize(650);
        if (ChartInfoSH(2)) {
            const double width = m_surface->TextWidth(m_axisTitles[1], font);
            const double height = m_surface->TextHeight(m_axisTitles[1], font);
            // The upper edge lies at height + 100, which puts the lower edge of the text 100 units
            // above the bottom.
            drawText((kChartWidth - width) / 2 - 100, height + 100, m_axisTitles[1], font, colour);
        }
        if (ChartInfoSH(3)) {
            const double height = m_surface->TextHeight(m_axisTitles[2], font);
            // Adding half the text height centres the title on the middle of the plot, and the 175
            // then moves it slightly down.
            drawText(100, kPlotLow + (kPlotSize + height) / 2 - 175, m_axisTitles[2], font, colour);
        }
        return true;
    });
}
