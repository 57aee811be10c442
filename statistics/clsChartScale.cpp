// The chart's coordinate system: value scales and the positions of points and bars.
#include "clsChart.h"
#include "basStatisticsInternal.h"
#include "clsChartInternal.h"

#include "ChartSurface.h"
#include "RuntimeError.h"
#include "basSettings.h"
#include "basStatistics.h"

#include <algorithm>
#include <cmath>

using vq::Variant;
using namespace vqchart;

namespace {
// Spans up to this size count as none, which keeps them from becoming divisors in the scale steps.
constexpr double kNoSpan = 1e-8;

long wholeRound(double v) { return static_cast<long>(std::lround(v)); }
} // namespace

// Sets the surface scale first, then the value ranges, then the steps derived from them.
// dataPointsGet and drawCLLines both convert values with these results, so this has to run before
// them and succeed.
bool clsChart::chartScaleSet()
{
    return vq::Trap(Label("ChartScaleSet"), false, [&] {
        m_boxHeight = 0;
        if (ChartInfoSH(5)) {
            const Variant scale = INIValueGet(295);
            // The setting is held to 1..4 and a text that is no number counts as 2: 3 gives 6000
            // units, 9 gives 8000.
            m_boxHeight = std::clamp(scale.IsNumeric() ? scale.ToLong() : 2, 1, 4) * 2000.0;
        }
        // The vertical scale ends at 0, so y grows upward and the box adds its units above 10000.
        m_surface->Scale(0, kChartWidth + m_boxHeight, kChartWidth, 0);
        if (!chartScaleSetMinMax())
            return false;
        if (!isPair()) {
            // The extra step keeps the first and last points off the plot edges: six values give a
            // step of 1000 and points from 2500 to 7500.
            m_xStep = kPlotSize / (static_cast<double>(m_series.size()) + 1);
            m_yScale = kPlotSize / m_scaleSpan;
            return true;
        }
        m_xStep = kPlotSize / m_pairSpan[0];
        m_yScale = kPlotSize / m_pairSpan[1];
        if (m_type == CT_Target) {
            // One scale for both axes, so the tolerance zone stays round: the wider span wins.
            const int widened = m_xStep < m_yScale ? 1 : 0;
            const double span = m_pairSpan[1 - widened];
            m_pairSpan[widened] = span;
            m_pairMin[widened] = m_pairNominals[widened] - span / 2;
            m_pairMax[widened] = m_pairNominals[widened] + span / 2;
            m_xStep = m_yScale = kPlotSize / span;
        }
        return true;
    });
}

// For a series it fails when there are no numbers or no spread, and chartScaleSet then stops
// before it divides by the span. A pair chart gets a usable range even without data.
bool clsChart::chartScaleSetMinMax()
{
    return vq::Trap(Label("ChartScaleSetMinMax"), false, [&] {
        if (!isPair()) {
            const std::vector<double> s = seriesNumbers();
            if (s.empty())
                return false;
            const auto [lo, hi] = std::minmax_element(s.begin(), s.end());
            // The range of the data alone is kept apart from the scale range, because the
            // histogram bins in dataPointsGet span only the data.
            m_dataMin = *lo;
            m_dataMax = *hi;
            double low = m_dataMin, high = m_dataMax;
            const Variant lines[] = {m_lineVL[0], m_lineVL[1], m_lineVL[2], m_lineVL[3], Variant(), m_ucl, m_lcl};
            for (int i = 0; i <= 6; ++i) {
                double v = 0;
                // Only lines that are switched on and hold a number widen the scale; slot 4 has no
                // value.
                if (i != 4 && ControlLineSH(i) && NumberOf(lines[i], &v)) {
                    low = std::min(low, v);
                    high = std::max(high, v);
                }
            }
            if (high - low <= kNoSpan)
                return false;
            // Leaves 5 % free at both ends: 10 to 30 becomes 9 to 31, a span of 22.
            const double pad = (high - low) / 20;
            m_scaleMin = low - pad;
            m_scaleMax = high + pad;
            m_scaleSpan = m_scaleMax - m_scaleMin;
            return true;
        }
        for (int a = 0; a < 2; ++a) {
            const double nominal = m_pairNominals[a];
            bool any = false;
            // The nominal stands in only until the first number arrives, which then replaces both
            // limits. With no numbers the range stays on the nominal.
            double low = nominal, high = nominal;
            for (const auto& row : m_pairValues) {
                double v = 0;
                if (!NumberOf(row[static_cast<std::size_t>(a)], &v))
                    continue;
                low = any ? std::min(low, v) : v;
                high = any ? std::max(high, v) : v;
                any = true;
            }
            if (ControlLineSH(0)) {
                low = std::min(low, nominal);
                high = std::max(high, nominal);
            }
            if (m_type == CT_Target && m_pairTolerance > 0) {
                // The tolerance is the full width of the zone: a nominal of 10 and a tolerance of
                // 4 take in 8 to 12.
                low = std::min(low, nominal - m_pairTolerance / 2);
                high = std::max(high, nominal + m_pairTolerance / 2);
            }
            // Symmetric about the nominal, so the nominal lines cross at the plot centre.
            const double reach = std::max(std::fabs(high - nominal), std::fabs(nominal - low));
            low = nominal - reach;
            high = nominal + reach;
            double span = high - low;
            // When everything lies on the nominal, a span of 1 around it replaces zero, by which
            // the steps could not be computed.
            if (span <= kNoSpan) {
                low = nominal - 0.5;
                high = nominal + 0.5;
                span = 1;
            } else {
                low -= span / 20;
                high += span / 20;
                span = high - low;
            }
            m_pairMin[a] = low;
            m_pairMax[a] = high;
            m_pairSpan[a] = span;
        }
        return true;
    });
}

// Rebuilds m_points from scratch, with positions rounded to whole chart units. It needs the ranges
// and steps of chartScaleSet.
bool clsChart::dataPointsGet()
{
    return vq::Trap(Label("DataPointsGet"), false, [&] {
        m_points.clear();
        const long kind = drawKind();
        if (isPair()) {
            for (const auto& row : m_pairValues) {
                PointRecord p;
                double x = 0, y = 0;
                if (NumberOf(row[0], &x) && NumberOf(row[1], &y)) {
                    p.X1 = wholeRound(kPlotLow + kPlotSize * (x - m_pairMin[0]) / m_pairSpan[0]);
                    p.Y1 = wholeRound(kPlotLow + kPlotSize * (y - m_pairMin[1]) / m_pairSpan[1]);
                } else {
                    // A row without two numbers keeps its place as an invalid point, so the index
                    // of a point stays that of its row.
                    p.Valid = false;
                }
                m_points.push_back(p);
            }
            return true;
        }
        if (kind == CT_Histogram || kind == CT_HistogramHorizontal) {
            m_maxBinCount = 0;
            m_binCounts.clear();
            const long n = static_cast<long>(m_dataValues.size());
            const Variant counts = STMiscStatBinData(vqstat::DoublesToArray(m_dataValues), m_groupCount, &m_maxBinCount, n, m_dataMin,
                                                     m_dataMax);
            if (!counts.IsArray())
                return false;
            for (const Variant& c : counts.Array().Data())
                m_binCounts.push_back(c.ToLong());
            const double bins = static_cast<double>(m_binCounts.size());
            m_binWidth = (m_dataMax - m_dataMin) / bins;
            // From here on m_xStep means units per count and no longer the distance between
            // points. The extra count leaves room beyond the longest bar: a maximum of 6 gives
            // 1000 units per count and a bar end at 7500.
            m_xStep = kPlotSize / (static_cast<double>(m_maxBinCount) + 1);
            m_yScale = kPlotSize / m_scaleSpan;
            // The bins start at the data minimum, which lies above the padded scale minimum. For
            // data from 10 to 30 on a scale from 9 with a span of 22, the first bar begins about
            // 318 units into the plot.
            const double base = m_yScale * (m_dataMin - m_scaleMin);
            for (std::size_t i = 0; i < m_binCounts.size(); ++i) {
                const double offset1 = base + m_yScale * m_binWidth * static_cast<double>(i);
                const double offset2 = base + m_yScale * m_binWidth * static_cast<double>(i + 1);
                const double c = kPlotLow + m_xStep * static_cast<double>(m_binCounts[i]);
                PointRecord p;
                if (kind == CT_Histogram) {
                    p.X1 = wholeRound(kPlotLow + offset1);
                    p.X2 = wholeRound(kPlotLow + offset2);
                    p.Y1 = wholeRound(kPlotLow);
                    p.Y2 = wholeRound(c);
                } else {
                    p.X1 = wholeRound(kPlotLow);
                    p.X2 = wholeRound(c);
                    // Values run downward here, so the far edge of the bin, offset2, gives the
                    // lower coordinate and Y1 stays below Y2.
                    p.Y1 = wholeRound(kPlotHigh - offset2);
                    p.Y2 = wholeRound(kPlotHigh - offset1);
                }
                m_points.push_back(p);
            }
            return true;
        }
        for (std::size_t i = 0; i < m_series.size(); ++i) {
            PointRecord p;
            p.X1 = wholeRound(kPlotLow + m_xStep * static_cast<double>(i + 1));
            p.Y1 = wholeRound(kPlotLow + m_yScale * (m_series[i].ToDouble() - m_scaleMin));
            m_points.push_back(p);
        }
        return true;
    });
}
