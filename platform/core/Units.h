#pragma once
// Measures and colours as the program stores them: positions and sizes in twips (1440 per
// logical inch of the primary screen, 96 dpi when there is no screen; PDF output in points,
// twips / 20) and colours as whole numbers &HBBGGRR (red in the low byte). A number
// &H80000000 + index names a Windows system colour; it is taken from the application palette.

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace vq {

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerPoint = 20.0;

// Screen.TwipsPerPixelX / Y: 15 at 96 dpi.
double TwipsPerPixelX();
double TwipsPerPixelY();

double TwipsToPixelsX(double twips);
double TwipsToPixelsY(double twips);
double PixelsToTwipsX(double pixels);
double PixelsToTwipsY(double pixels);

constexpr double TwipsToPoints(double twips) { return twips / kTwipsPerPoint; }
constexpr double PointsToTwips(double points) { return points * kTwipsPerPoint; }

// The Windows system colour numbers as the constants of the same names: &H80000000 +
// index, which as a 32-bit Long is negative (vbButtonFace = &H8000000F = -2147483633).
constexpr long SystemColorNumber(int index) { return static_cast<std::int32_t>(0x80000000u | unsigned(index)); }
enum SystemColor : long {
    vbScrollBars = SystemColorNumber(0),
    vbDesktop = SystemColorNumber(1),
    vbActiveTitleBar = SystemColorNumber(2),
    vbInactiveTitleBar = SystemColorNumber(3),
    vbMenuBar = SystemColorNumber(4),
    vbWindowBackground = SystemColorNumber(5),
    vbWindowFrame = SystemColorNumber(6),
    vbMenuText = SystemColorNumber(7),
    vbWindowText = SystemColorNumber(8),
    vbTitleBarText = SystemColorNumber(9),
    vbActiveBorder = SystemColorNumber(10),
    vbInactiveBorder = SystemColorNumber(11),
    vbApplicationWorkspace = SystemColorNumber(12),
    vbHighlight = SystemColorNumber(13),
    vbHighlightText = SystemColorNumber(14),
    vbButtonFace = SystemColorNumber(15),
    vbButtonShadow = SystemColorNumber(16),
    vbGrayText = SystemColorNumber(17),
    vbButtonText = SystemColorNumber(18),
    vbInactiveCaptionText = SystemColorNumber(19),
    vb3DHighlight = SystemColorNumber(20),
    vb3DDKShadow = SystemColorNumber(21),
    vb3DLight = SystemColorNumber(22),
    vbInfoText = SystemColorNumber(23),
    vbInfoBackground = SystemColorNumber(24),
};

// Whether `value` is a system colour number, given as the negative Long above or as the
// unsigned 32-bit pattern (0x8000000F).
bool IsSystemColor(long value);

// The palette group and role that stand for a system colour number; false when `value` is
// not one or names no colour.
bool SystemColorRole(long value, QPalette::ColorGroup* group, QPalette::ColorRole* role);

// &HBBGGRR (or a system colour number) to a colour; any other number gives an invalid QColor.
QColor ColorFromLong(long value);

// A colour to &HBBGGRR (alpha is dropped); an invalid colour gives 0 (black).
long ColorToLong(const QColor& color);

} // namespace vq
