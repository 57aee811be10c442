#pragma once
// Helpers shared by the clsChart source files; not part of the module's interface.

#include "Variant.h"

#include <QLatin1StringView>
#include <QString>

#include <vector>

namespace vqchart {

inline QString Label(const char* procedure)
{
    return QStringLiteral("clsCharting: ") + QLatin1StringView(procedure);
}

// Colours (&HBBGGRR).
inline constexpr long kDataLineColour = 0xFFFF00;  // cyan
inline constexpr long kPointFillColour = 0xC0C000; // the markers' and bars' teal
inline constexpr long kCentroidFillColour = 0x74DBFE;
inline constexpr long kBoxDefaultColour = 0xFFFF00;
inline constexpr long kNormalColour = 0x0000FF;
inline constexpr long kExponentialColour = 0x00FF00;
inline constexpr long kGammaColour = 0xFF0000;
inline constexpr long kRayleighColour = 0xC000C0;

// The colours of the 16-colour palette the charts name by number.
inline long Palette(int index)
{
    switch (index) {
    case 1: return 0x800000;  // blue
    case 2: return 0x008000;  // green
    case 3: return 0x808000;  // cyan
    case 6: return 0x008080;  // olive
    case 11: return 0xFFFF00; // light cyan
    case 12: return 0x0000FF; // light red
    default: return 0x000000; // black
    }
}

// The plot area in chart units.
inline constexpr double kPlotLow = 1500;
inline constexpr double kPlotHigh = 8500;
inline constexpr double kPlotSize = 7000;
inline constexpr double kChartWidth = 10000;

// A number of a value: numbers and numeric texts ("." decimal point); false for Empty, "" and
// anything else.
bool NumberOf(const vq::Variant& v, double* out);
// A scale value as the tick labels, line labels and centroid texts show it.
QString FormatScaleValue(double value);
// The gamma function as the distribution curves compute it: a polynomial for the factorial of
// 0..1, extended by a F(a - 1) above and by the recurrence below.
double GammaFactorial(double a);
double GammaValue(double k);

} // namespace vqchart
