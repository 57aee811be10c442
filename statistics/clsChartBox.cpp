// The statistics box, the Scatter/Target centroid and the distribution curves over histograms.
#include "clsChart.h"
#include "clsChartInternal.h"

#include "ChartSurface.h"
#include "DataMatrixGlobals.h"
#include "ProgramState.h"
#include "RuntimeError.h"
#include "basCharting.h"
#include "basDataInterface.h"
#include "basStatistics.h"
#include "clsAxis.h"

#include <algorithm>
#include <cmath>

using vq::Variant;
using namespace vqchart;

namespace vqchart {

// Draws the parts of a chart that summarise its data: a three by three grid of statistics above
// the chart, the mean point of paired data, and theoretical distribution curves laid over a
// histogram. The grid asks controlBoxTextGet for one text per cell and fits it to the cell. The
// curves take mean, sigma and data range from the chart's members, turn them into heights in chart
// units and hand them to drawPoints, with the gamma helpers supplying a scaling constant. Scale,
// bin counts and pair ranges must therefore be filled in before drawing. The centroid code also
// stores its results in m_centroidStats, even when nothing is drawn.
double GammaFactorial(double a)
{
    // Each step peels off one factor until the argument is at most 1, because the polynomial below
    // is fitted to 0..1. For 2.5 this gives 2.5 * 1.5 * f(0.5).
    if (a > 1)
        return a * GammaFactorial(a - 1);
    static constexpr double c[] = {1,           -0.577191652, 0.988205891, -0.897056937, 0.918206857,
                                   -0.756704078, 0.482199394, -0.193527818, 0.035868343};
    double sum = 0, power = 1;
    // Sums the series from the constant term upwards, with power holding a to the exponent of the
    // current coefficient.
    for (double coefficient : c) {
        sum += coefficient * power;
        power *= a;
    }
    return sum;
}

// Gamma function built on GammaFactorial(a), which yields gamma(a + 1). For k = 2.5 it returns
// GammaFactorial(1.5) = 1.5 * 0.886, about 1.33.
double GammaValue(double k)
{
    // Negative arguments climb by 1 until they are no longer negative, dividing by k on the way:
    // gamma(-0.5) = gamma(0.5) / -0.5, about -3.54.
    if (k < 0)
        return GammaValue(k + 1) / k;
    // Below 1 the argument k - 1 would be negative and outside the fitted range, so gamma(k + 1) /
    // k is used instead.
    if (k < 1)
        return GammaFactorial(k) / k;
    return GammaFactorial(k - 1);
}

} // namespace vqchart

namespace {

// The pair \r\n must be replaced before the single characters, otherwise one line break would
// leave two spaces.
QString oneLine(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace('\n', ' ').replace('\r', ' ').trimmed(); }

QString formatted(const Variant& value, long columnStat) { return DIDTCSFormat(value, columnStat).ToString(); }

} // namespace

// The box occupies the strip from kChartWidth up to kChartWidth + m_boxHeight, above the square of
// the chart itself; y grows upwards, so top is the larger value.
bool clsChart::drawControlBox()
{
    return vq::Trap(Label("DrawControlBox"), false, [&] {
        // A colour of 0 means "not set", so 0 itself cannot be chosen as the background.
        const long back = m_boxColour == 0 ? kBoxDefaultColour : m_boxColour;
        const double bottom = kChartWidth;
        const double top = kChartWidth + m_boxHeight;
        const double right = kChartWidth - 5;
        if (!ChartInfoSH(8))
            m_surface->Box(0, top, kChartWidth, bottom, back, 1, CLS_Solid, back);
        const double rowHeight = m_boxHeight / 3;
        const double columnWidth = kChartWidth / 3;
        // The frame is drawn after the background and without a fill, so it does not cover it.
        m_surface->Box(0, top, right, bottom, 0, 1, CLS_Solid, std::nullopt);
        for (int r = 1; r < 3; ++r)
            m_surface->Line(0, top - rowHeight * r, right, top - rowHeight * r, 0, 1, CLS_Solid);
        for (int c = 1; c < 3; ++c)
            m_surface->Line(columnWidth * c, top, columnWidth * c, bottom, 0, 1, CLS_Solid);

        ChartFont font;
        font.Size = drawFontSize(m_imagePrint ? 600 : 400);
        const double probe = m_surface->TextHeight(QStringLiteral("WWW"), font);
        // Shrinks the font so that a line fits the row, taking one size off first as a margin.
        // Size 12 with a probe of 400 and rows of 300 becomes 11 * 300 / 400 = 8.25.
        if (probe > rowHeight)
            font.Size = (font.Size - 1) * rowHeight / probe;
        // Leaves 50 units free on both sides of the text; the left 50 is added again when the text
        // is placed.
        const double available = columnWidth - 100;
        for (int cell = 0; cell < 9; ++cell) {
            QString text = controlBoxTextGet(cell);
            // Text that is too wide loses characters from its end until it fits. It can end up
            // empty, and the cell then stays blank.
            while (!text.isEmpty() && m_surface->TextWidth(text, font) > available)
                text.chop(1);
            if (text.isEmpty())
                continue;
            const double height = m_surface->TextHeight(text, font);
            // Cells run row by row from the top left: cell 5 is row 5 / 3 = 1 and column 5 % 3 =
            // 2.
            const double rowTop = top - rowHeight * (cell / 3);
            // The y passed on is the upper edge of the text, so half of the spare row height is
            // taken off the row's top to centre it.
            drawText(columnWidth * (cell % 3) + 50, rowTop - (rowHeight - height) / 2, text, font, 0);
        }
        return true;
    });
}

// Builds the text of one cell from its statistic code. Codes 1 to 39 take their caption from the
// grid column titles, while negative codes bring their own caption. An empty result tells
// drawControlBox to leave the cell blank.
QString clsChart::controlBoxTextGet(int cell)
{
    return vq::Trap(Label("ControlBoxTextGet"), QString(), [&]() -> QString {
        const long code = ControlBoxStats(cell);
        QString caption;
        QString value;
        // ColumnStatClear comes before the request on the same axis object; keep the two calls
        // together and in this order.
        const auto stat = [&](long id) {
            m_chartAxis->ColumnStatClear();
            return STColumnStat(m_chartAxis, id, m_featID, true);
        };
        // The separate test for empty sends an empty value through ToString instead of having it
        // formatted as a number.
        const auto numericText = [](const Variant& v) {
            return v.IsNumeric() && !v.IsEmpty() ? DIDTValueFormat(v, true).ToString() : v.ToString();
        };
        QString first;
        if (code >= 1 && code <= 39)
            caption = CHGridColumnTitle(code);
        switch (code) {
        case 1: value = oneLine(DIMXFeatGetCHFTName(m_featID, false, QString(), first)); break;
        case 2: value = oneLine(DIMXFeatGetCHFTName(m_featID, true, m_axisID, first)); break;
        case 4: value = m_chartAxis->AxisInfo(30).ToString(); break;
        case 5: value = m_chartAxis->AxisInfo(2).ToString(); break;
        case 6:
        case 7:
        // The codes map onto consecutive axis entries: 6, 7 and 8 read AxisInfo 3, 4 and 5.
        case 8: value = numericText(m_chartAxis->AxisInfo(code - 3)); break;
        case -2: caption = QStringLiteral("Chart Min"); value = formatted(stat(CS_Min), CS_Min); break;
        case -3: caption = QStringLiteral("Chart Max"); value = formatted(stat(CS_Max), CS_Max); break;
        case -4:
            caption = QStringLiteral("Chart Mean");
            // Averages m_series directly, whereas minimum, maximum and range are column statistics
            // requested from the axis.
            value = formatted(STMiscStatMean(Variant(vq::VArray::FromList(m_series))), CS_Mean);
            break;
        case -5: caption = QStringLiteral("Chart Range"); value = formatted(stat(CS_Range), CS_Range); break;
        // Control limits have no column statistic of their own here, so both are formatted like a
        // mean.
        case -6: caption = QStringLiteral("Chart LCL"); value = formatted(m_lcl, CS_Mean); break;
        case -7: caption = QStringLiteral("Chart UCL"); value = formatted(m_ucl, CS_Mean); break;
        case -8:
            caption = QStringLiteral("Chart Points < LCL");
            value = ChartStat(CSI_BelowLCL).ToString();
            break;
        case -9:
            caption = QStringLiteral("Chart Points > UCL");
            value = ChartStat(CSI_AboveUCL).ToString();
            break;
        default:
            // Subgroup size depends on the chart type: 1 where a point is a single reading, N/A
            // for moving ranges and histograms. Other types go on to the general column statistic
            // below.
            if (code == CS_SubgroupSize && (m_type == CT_Individuals || m_type == CT_Scatter || m_type == CT_Target))
                value = QStringLiteral("1");
            else if (code == CS_SubgroupSize &&
                     (m_type == CT_MovingRange || m_type == CT_Histogram || m_type == CT_HistogramHorizontal))
                value = QStringLiteral("N/A");
            else if (code >= 10 && code <= 39)
                value = formatted(stat(code), code);
            else
                return QString();
        }
        return caption.isEmpty() ? value : caption + QStringLiteral(": ") + value;
    });
}

// Averages both columns of the pair values, records the means with their deviations from nominal,
// and then draws the centroid if it is switched on. Returns false when either axis has no numeric
// value.
bool clsChart::drawTSCentroid()
{
    return vq::Trap(Label("DrawTSCentroid"), false, [&] {
        double sum[2] = {0, 0};
        long count[2] = {0, 0};
        for (const auto& row : m_pairValues)
            for (int a = 0; a < 2; ++a) {
                double v = 0;
                // The axes are counted separately, so a row with one usable value still
                // contributes to that axis. Rows (1, 10), (3, none) and (none, 20) give the means
                // 2 and 15.
                if (NumberOf(row[static_cast<std::size_t>(a)], &v)) {
                    sum[a] += v;
                    ++count[a];
                }
            }
        if (count[0] == 0 || count[1] == 0)
            return false;
        const double meanX = sum[0] / static_cast<double>(count[0]);
        const double meanY = sum[1] / static_cast<double>(count[1]);
        m_centroidStats[CSI_CentroidXTitle] = m_axisTitles[1] + QStringLiteral(": ");
        m_centroidStats[CSI_CentroidX] = meanX;
        m_centroidStats[CSI_CentroidXDev] = meanX - m_pairNominals[0];
        m_centroidStats[CSI_CentroidYTitle] = m_axisTitles[2] + QStringLiteral(": ");
        m_centroidStats[CSI_CentroidY] = meanY;
        m_centroidStats[CSI_CentroidYDev] = meanY - m_pairNominals[1];
        // This test must stay below the assignments, so that the statistics are available while
        // the drawing is off.
        if (!m_drawCentroid)
            return true;

        ChartPointRecord centre;
        // Same linear scale as the value ticks: the pair minimum falls on kPlotLow and minimum
        // plus span lies kPlotSize further on. The spans are divisors, so they must be set and
        // non-zero by now.
        centre.X1 = std::lround(kPlotLow + kPlotSize * (meanX - m_pairMin[0]) / m_pairSpan[0]);
        centre.Y1 = std::lround(kPlotLow + kPlotSize * (meanY - m_pairMin[1]) / m_pairSpan[1]);
        const double radius = std::max(5.0, pointMarkerSize());
        m_surface->Circle(centre.X1, centre.Y1, radius, 0, m_imagePrint ? 5 : 1, kCentroidFillColour);
        const double width = m_surface->WidthTwips();
        const double height = m_surface->HeightTwips();
        double halfX = std::max(50.0, 2.5 * radius);
        double halfY = halfX;
        // Equal arms on the screen although the chart units differ in x and y.
        if (height > width && width > 0)
            halfX *= height / width;
        // On a surface of 6000 by 3000 twips a unit in y is half as long as one in x, so a half
        // arm of 50 becomes 100 in y.
        if (width > height && height > 0)
            halfY *= width / height;
        drawLine(centre.X1 - halfX, centre.Y1, centre.X1 + halfX, centre.Y1, 1, CLS_Solid, Palette(2));
        drawLine(centre.X1, centre.Y1 - halfY, centre.X1, centre.Y1 + halfY, 1, CLS_Solid, Palette(2));
        if (m_mapCreate) {
            long size = m_pointSize;
            // The index -1 sets the centroid apart from data points, which drawPoints registers
            // from 1 upwards.
            CHChartMapInfoAdd(centre, meanX, -1, true, false, false, meanY, size);
        }
        const QString texts[] = {
            QStringLiteral("Centroid"),
            m_axisTitles[1] + QStringLiteral(": ") + FormatScaleValue(meanX),
            QStringLiteral("deviation: ") + FormatScaleValue(meanX - m_pairNominals[0]),
            m_axisTitles[2] + QStringLiteral(": ") + FormatScaleValue(meanY),
            QStringLiteral("deviation: ") + FormatScaleValue(meanY - m_pairNominals[1]),
        };
        double y = 1100;
        for (const QString& text : texts) {
            drawLabel(8600, y, text, Palette(2), QString(), 1.5);
            y -= 200;
        }
        return true;
    });
}

// Draws the enabled curves by sampling each density across the value scale. Returns false if the
// mean in m_lineVL[3] is not numeric. drawPoints calls this after the bars, and it calls
// drawPoints back with asCurve set.
bool clsChart::drawHSTCurves()
{
    return vq::Trap(Label("DrawHSTCurves"), false, [&] {
        double mean = 0;
        if (!NumberOf(m_lineVL[3], &mean))
            return false;
        const int samples = m_rough ? 25 : 300;
        const double valueStep = (m_scaleMax - m_scaleMin) / samples;
        const double step = kPlotSize / samples;
        const bool horizontal = m_type == CT_HistogramHorizontal;
        const double sigma = m_sigma;
        // Height of the tallest bar on a count axis that ends at m_maxBinCount + 1; with 9 as the
        // largest count it is 0.9 of the plot.
        const double fullHeight = kPlotSize * static_cast<double>(m_maxBinCount) / (m_maxBinCount + 1.0);
        const auto xAt = [&](int j) { return m_scaleMin + valueStep * (j - 1); };

        // The curve as chart points: sample j at `position`, its height along the count axis.
        const auto curve = [&](const std::vector<double>& heights, int shift) {
            std::vector<PointRecord> records;
            records.reserve(heights.size());
            for (int j = 1; j <= samples; ++j) {
                // With shift 1 the first sample lies on kPlotLow; with shift 2 the samples sit one
                // step lower along the value axis.
                const double along = kPlotLow + step * (j - shift);
                const double up = kPlotLow + heights[static_cast<std::size_t>(j - 1)];
                PointRecord p;
                p.X1 = std::lround(horizontal ? up : along);
                // On a horizontal histogram values run downwards from kPlotHigh, in line with the
                // downward value ticks.
                p.Y1 = std::lround(horizontal ? kPlotHigh - (along - kPlotLow) : up);
                records.push_back(p);
            }
            return records;
        };
        // Heights scaled so that the highest sample reaches `peak`.
        const auto scaledTo = [](std::vector<double> values, double peak) {
            const double top = *std::max_element(values.begin(), values.end());
            // If the highest sample is zero or infinite all heights become 0, which drawPoints
            // treats as baseline and does not draw.
            for (double& v : values)
                v = top > 0 && std::isfinite(top) ? v * peak / top : 0;
            return values;
        };

        struct Drawn {
            const char* Name;
            long Colour;
        };
        std::vector<Drawn> legend;
        std::vector<double> heights(static_cast<std::size_t>(samples));
        // Distance of the mean from the smallest value. The exponential and gamma curves start at
        // that value, so they need a positive distance.
        const double lift = mean - m_dataMin;

        if (DistributionCurveSH(0) && sigma > 0) {
            constexpr double kPi = 3.141592;
            const double peak = 1 / (std::sqrt(2 * kPi) * sigma);
            for (int j = 1; j <= samples; ++j) {
                const double d = xAt(j) - mean;
                // The density is divided by its own peak, leaving a factor of 1 at the mean, where
                // the curve is m_maxBinCount * m_xStep high.
                heights[static_cast<std::size_t>(j - 1)] =
                    std::exp(-d * d / (2 * sigma * sigma)) / (std::sqrt(2 * kPi) * sigma) / peak *
                    static_cast<double>(m_maxBinCount) * m_xStep;
            }
            drawPoints(curve(heights, 1), 1, CLS_Solid, kNormalColour, false, true, false);
            legend.push_back({"Normal", kNormalColour});
        }
        if (DistributionCurveSH(1) && sigma > 0 && lift > 0) {
            const double r = 1 / lift;
            for (int j = 1; j <= samples; ++j) {
                const double t = xAt(j) - m_dataMin;
                // The rate cancels out, leaving kPlotSize * exp(-t / lift): full plot height at
                // the smallest value and about 0.37 of it at the mean.
                heights[static_cast<std::size_t>(j - 1)] = t < 0 ? 0 : r * std::exp(-r * t) * kPlotSize / r;
            }
            // The last argument, skipEdge, suppresses the segment that would climb from the
            // baseline to the start of the curve.
            drawPoints(curve(heights, 2), 1, CLS_Solid, kExponentialColour, false, true, true);
            legend.push_back({"Exponential", kExponentialColour});
        }
        if (DistributionCurveSH(2) && sigma > 0 && lift > 0) {
            // Shape and scale are chosen so that k * theta equals lift and k * theta * theta
            // equals the variance. With lift 6 and sigma 2, k is 9 and theta 2/3, giving back mean
            // 6 and variance 4.
            const double k = (lift / sigma) * (lift / sigma);
            const double theta = sigma * sigma / lift;
            const double gamma = GammaValue(k);
            for (int j = 1; j <= samples; ++j) {
                const double t = xAt(j) - m_dataMin;
                double density = 0;
                // Zero must be excluded too, because for k below 1 the power term is infinite
                // there.
                if (t > 0) {
                    density = std::pow(t, k - 1) * std::exp(-t / theta) / (std::pow(theta, k) * gamma);
                    // Large shape factors overflow the plain form; the curve is scaled to its
                    // highest sample anyway, so the logarithm keeps the shape.
                    if (!std::isfinite(density))
                        density = std::exp((k - 1) * std::log(t) - t / theta - k * std::log(theta) -
                                           std::log(std::fabs(gamma)));
                }
                // Non-finite samples become 0 so that they cannot upset the search for the maximum
                // in scaledTo.
                heights[static_cast<std::size_t>(j - 1)] = std::isfinite(density) ? density : 0;
            }
            drawPoints(curve(scaledTo(heights, fullHeight), 2), 1, CLS_Solid, kGammaColour, false, true, false);
            legend.push_back({"Gamma", kGammaColour});
        }
        // With all values equal the spread s would be almost zero and the curve a mere spike,
        // hence the range test.
        if (DistributionCurveSH(3) && m_dataMax > m_dataMin && sigma > 0) {
            const double origin = m_dataMin - 0.000001;
            double squares = 0;
            for (double v : m_dataValues)
                squares += (v - origin) * (v - origin);
            // Estimates the Rayleigh parameter from the squared distances to the origin. Distances
            // 1, 2 and 3 give sqrt(14 / 6), about 1.53.
            const double s = std::sqrt(squares / (2.0 * static_cast<double>(m_dataValues.size())));
            // A Rayleigh density peaks at t = s with this value, so the curve reaches fullHeight
            // there without going through scaledTo.
            const double peak = std::exp(-0.5) / s;
            for (int j = 1; j <= samples; ++j) {
                const double t = xAt(j) - origin;
                const double density = t < 0 ? 0 : t * std::exp(-t * t / (2 * s * s)) / (s * s);
                heights[static_cast<std::size_t>(j - 1)] = density / peak * fullHeight;
            }
            drawPoints(curve(heights, 2), 1, CLS_Solid, kRayleighColour, false, true, false);
            legend.push_back({"Rayleigh", kRayleighColour});
        }
        if (ControlLineSH(4)) {
            double y = 1300;
            // The legend holds just the curves that were drawn, so a skipped one leaves no gap
            // between the names.
            for (const Drawn& d : legend) {
                drawLabel(9000, y, QString::fromLatin1(d.Name), d.Colour, QString(), 1.5);
                y -= 200;
            }
        }
        return true;
    });
}
