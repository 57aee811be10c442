// The centre, specification and control lines with their labels, and the tolerance circle of
// a Target chart.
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

namespace {

// Index selects two things at once: the ControlLineSH flag that shows the line and the slot of its
// value in drawCLLines. Palette is the colour number handed to Palette().
struct LineKind {
    int Index;
    const char* Name;
    int Style;
    int Palette;
};

// Index 4 is left out on purpose of the numbering: drawCLLines keeps an Empty value in that slot.
// The table order also decides which label comes first when two lines share a position.
constexpr LineKind kLines[] = {
    {0, "Nominal", CLS_Dash, 1}, {1, "USL", CLS_DashDot, 6}, {2, "LSL", CLS_DashDot, 6},
    {3, "Mean", CLS_Solid, 2},   {5, "UCL", CLS_Dot, 12},    {6, "LCL", CLS_Dot, 12},
};

} // namespace

// Draws the lines first and gathers one LabelRecord per line, then hands the list to drawLabelsCL,
// which can place the texts only once it knows all positions. It reads the steps and minima that
// chartScaleSet stores, so the scale has to be set before.
bool clsChart::drawCLLines()
{
    return vq::Trap(Label("DrawCLLines"), false, [&] {
        const long kind = drawKind();
        std::vector<LabelRecord> labels;
        // With ChartInfoSH(7) off nothing is collected; the lines are still drawn and drawLabelsCL
        // returns at once on the empty list.
        const auto labelFor = [&](const char* name, double position, int style, int palette, double value) {
            if (!ChartInfoSH(7))
                return;
            LabelRecord label;
            label.Position = position;
            label.Style = style;
            label.Palette = palette;
            label.Value = FormatScaleValue(value);
            label.Text = QString::fromLatin1(name);
            // ControlLineSH(7) puts the value into the text, with the long name shortened:
            // "Nominal" becomes "Nom. = " and the value. drawLabelsCL recognises this form by its
            // " = ".
            if (ControlLineSH(7)) {
                if (label.Text == QLatin1String("Nominal"))
                    label.Text = QStringLiteral("Nom.");
                label.Text += QStringLiteral(" = ") + label.Value;
            }
            labels.push_back(label);
        };

        if (isPair()) {
            if (ControlLineSH(0) || m_type == CT_Target) {
                // Both nominal lines land on the plot centre, because chartScaleSetMinMax makes
                // each range symmetric about its nominal: 1500 + (7000 / span) * (span / 2) =
                // 5000.
                const double y = kPlotLow + m_xStep * (m_pairNominals[0] - m_pairMin[0]);
                const double x = kPlotLow + m_yScale * (m_pairNominals[1] - m_pairMin[1]);
                drawLine(kPlotLow, y, kPlotHigh, y, 1, CLS_Solid, Palette(1));
                drawLine(x, kPlotLow, x, kPlotHigh, 1, CLS_Solid, Palette(1));
                // The order of these two calls matters: drawLabelsCL takes the first record for
                // the top label and the second for the one at the right.
                labelFor("Nominal", x, CLS_Solid, 1, m_pairNominals[0]);
                labelFor("Nominal", y, CLS_Solid, 1, m_pairNominals[1]);
            }
            if (m_type == CT_Target && m_pairTolerance > 0)
                drawToleranceCircle();
        } else {
            // The slots must match LineKind::Index; the Empty one at 4 keeps UCL at 5 and LCL at
            // 6.
            const Variant values[7] = {m_lineVL[0], m_lineVL[1], m_lineVL[2], m_lineVL[3], Variant(), m_ucl, m_lcl};
            for (const LineKind& line : kLines) {
                double v = 0;
                // A value that NumberOf refuses drops the line and its label together, and the
                // remaining lines go on.
                if (!(ControlLineSH(line.Index) || m_type == CT_Target) || !NumberOf(values[line.Index], &v))
                    continue;
                const double offset = m_yScale * (v - m_scaleMin);
                double position = 0;
                if (kind == CT_Histogram) {
                    position = kPlotLow + offset;
                    drawLine(position, kPlotLow, position, kPlotHigh, 1, line.Style, Palette(line.Palette));
                } else {
                    // A horizontal histogram runs its values downward, as dataPointsGet does with
                    // the bars. An offset of 1000 gives y = 7500 there and y = 2500 on the other
                    // charts.
                    position = kind == CT_HistogramHorizontal ? kPlotHigh - offset : kPlotLow + offset;
                    drawLine(kPlotLow, position, kPlotHigh, position, 1, line.Style, Palette(line.Palette));
                }
                labelFor(line.Name, position, line.Style, line.Palette, v);
            }
        }
        drawLabelsCL(labels);
        if (isPair())
            drawTSCentroid();
        return true;
    });
}

// The tolerance is a diameter, so half of it, times the step, is the radius: with a step of 500 a
// tolerance of 4 gives 1000. The x step serves for both axes because chartScaleSet gives a Target
// chart equal steps.
void clsChart::drawToleranceCircle()
{
    const double width = m_surface->WidthTwips();
    const double height = m_surface->HeightTwips();
    // Written as a negated test so that NaN is turned away along with zero and negative sizes; the
    // width is a divisor below.
    if (!(width > 0) || !(height > 0))
        return;
    // The surface is kChartWidth + m_boxHeight units tall, and only the share of the 10000 chart
    // units counts here. With a box of 2000 that is 10000 / 12000, or five sixths of the height.
    // Divided by the width, it tells how much longer a vertical unit is than a horizontal one.
    const double usable = height * (1 - m_boxHeight / (kChartWidth + m_boxHeight));
    const double aspect = usable / width;
    double radius = m_xStep * m_pairTolerance / 2;
    // Above an aspect of 1 the picture box takes the radius as the vertical one.
    if (aspect > 1)
        radius *= aspect;
    const double centreX = kPlotLow + m_yScale * (m_pairNominals[1] - m_pairMin[1]);
    const double centreY = kPlotLow + m_xStep * (m_pairNominals[0] - m_pairMin[0]);
    m_surface->Circle(centreX, centreY, radius, 0, m_imagePrint ? 5 : 1, std::nullopt, aspect);
}

// Chooses between three layouts: fixed places for a pair chart, a row above the plot for
// CT_Histogram, and a column right of the plot for the rest. The last two sort the caller's vector
// in place.
bool clsChart::drawLabelsCL(std::vector<LabelRecord>& labels)
{
    return vq::Trap(Label("DrawLabelsCL"), false, [&] {
        if (labels.empty())
            return true;
        // The first label speaks for all, since labelFor adds " = " to every text or to none. The
        // empty test above must come first, as front() needs an element.
        const bool withValues = labels.front().Text.contains(QStringLiteral(" = "));
        const auto addToMap = [&](double x, double top, const QString& text, double factor, const LabelRecord& l) {
            if (!m_mapCreate)
                return;
            ChartPointRecord area;
            area.X1 = std::lround(x);
            area.X2 = std::lround(textSize(text, false, drawFontSize(850 * factor)));
            area.Y1 = std::lround(top);
            long size = m_pointSize;
            // The map text holds the value in either case: it is already in the label when
            // ControlLineSH(7) is on, and is appended here when it is off.
            const QString mapText = ControlLineSH(7) ? text : text + QStringLiteral(" = ") + l.Value;
            CHChartMapInfoAdd(area, mapText, 0, false, ControlLineSH(7), false, Variant(), size);
        };

        if (isPair()) {
            const double factor = withValues ? 1.5 : 1;
            // The first label belongs to the vertical nominal line, the second to the horizontal one.
            const LabelRecord& vertical = labels[0];
            drawLabel(vertical.Position, 8850, vertical.Text, Palette(vertical.Palette), QStringLiteral("X"), factor);
            addToMap(vertical.Position, 8850, vertical.Text, factor, vertical);
            if (labels.size() > 1) {
                const LabelRecord& horizontal = labels[1];
                drawLabel(8600, horizontal.Position, horizontal.Text, Palette(horizontal.Palette), QStringLiteral("Y"),
                          factor);
                addToMap(8600, horizontal.Position, horizontal.Text, factor, horizontal);
            }
            return true;
        }

        // The overlap tests below compare neighbours only, so they depend on ascending positions.
        // The stable sort keeps the order of kLines for lines at the same position.
        std::stable_sort(labels.begin(), labels.end(),
                         [](const LabelRecord& a, const LabelRecord& b) { return a.Position < b.Position; });
        // placed holds where the texts go, while Position stays on the line itself, so a leader
        // can join the two after a text has moved.
        std::vector<double> placed(labels.size());
        for (std::size_t i = 0; i < labels.size(); ++i)
            placed[i] = labels[i].Position;

        if (drawKind() == CT_Histogram) {
            ChartFont font;
            font.Size = drawFontSize(1200);
            const auto overlaps = [&](const ChartFont& f) {
                for (std::size_t i = 1; i < labels.size(); ++i) {
                    // Texts centred on their positions collide when they are closer than half
                    // their summed widths: widths of 600 and 400 need a distance of 500.
                    const double need = (m_surface->TextWidth(labels[i - 1].Text, f) +
                                         m_surface->TextWidth(labels[i].Text, f)) / 2;
                    if (labels[i].Position - labels[i - 1].Position < need)
                        return true;
                }
                return false;
            };
            const bool spread = overlaps(font);
            const double factor = withValues ? (spread ? 2 : 1.5) : 1;
            if (spread) {
                font.Size = drawFontSize(1500);
                // running is the right edge of the label placed last. With a first label at 3000,
                // widths of 400 and a second line at 3100, wanted is 3450 and running + width / 2
                // is 3400, so the second text goes to 3450 and a leader ties it to 3100. Labels
                // move only to the right, and one that is far enough away keeps its place without
                // a leader.
                double running = placed[0] + m_surface->TextWidth(labels[0].Text, font) / 2;
                for (std::size_t i = 1; i < labels.size(); ++i) {
                    const double width = m_surface->TextWidth(labels[i].Text, font);
                    const double wanted = placed[i - 1] + width + 50;
                    if (labels[i].Position < wanted) {
                        placed[i] = std::max(wanted, running + width / 2);
                        drawLine(labels[i].Position, kPlotHigh, placed[i], 8675, 1, CLS_InsideSolid,
                                 Palette(labels[i].Palette));
                    }
                    running = placed[i] + width / 2;
                }
            }
            for (std::size_t i = 0; i < labels.size(); ++i) {
                drawLabel(placed[i], 8850, labels[i].Text, Palette(labels[i].Palette), QStringLiteral("X"), factor);
                addToMap(placed[i], 8850, labels[i].Text, factor, labels[i]);
            }
            return true;
        }

        const double h = textSize(QStringLiteral("W"), true, drawFontSize(750));
        bool crowded = false;
        // One pair closer than a text row, h, is enough to move the whole column outward and give
        // each label a leader.
        for (std::size_t i = 1; i < labels.size(); ++i)
            crowded = crowded || labels[i].Position - labels[i - 1].Position < h;
        if (crowded) {
            // Walk upward; each crowded group of labels is stacked h apart from its first label,
            // and is moved down instead when the stack would pass the top of the plot.
            std::size_t start = 0;
            while (start < labels.size()) {
                std::size_t end = start;
                // The next line is compared with the last placed text, not with the last line, so
                // a growing stack can take in further labels. With h = 300, lines at 5000, 5100
                // and 5500 give texts at 5000, 5300 and 5600.
                while (end + 1 < labels.size() && labels[end + 1].Position - (placed[end]) < h) {
                    placed[end + 1] = placed[end] + h;
                    ++end;
                }
                if (end > start && placed[end] > kPlotHigh) {
                    const double groupSize = static_cast<double>(end - start + 1);
                    // The lowest group drops by one row, a later group by half its height: three
                    // labels with h = 300 move down by 450.
                    const double shift = start == 0 ? h : groupSize * h / 2;
                    for (std::size_t i = start; i <= end; ++i)
                        placed[i] -= shift;
                }
                start = end + 1;
            }
        }
        const double x = crowded ? 9000 : 8600;
        const double factor = withValues ? (crowded ? 2 : 1.5) : 1;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (crowded)
                drawLine(8575, labels[i].Position, 8975, placed[i], 1, CLS_InsideSolid, Palette(labels[i].Palette));
            drawLabel(x, placed[i], labels[i].Text, Palette(labels[i].Palette), QStringLiteral("Y"), factor);
            addToMap(x, placed[i] + h / 2, labels[i].Text, factor, labels[i]);
        }
        return true;
    });
}
