#include "Units.h"

#include <QGuiApplication>
#include <QScreen>

#include <array>
#include <cstdint>

namespace vq {

namespace {

constexpr double kDefaultDpi = 96.0;

double dpi(bool horizontal)
{
    // Qt's GUI objects exist only with a QGuiApplication; tools without one use 96 dpi.
    const QScreen* screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
    if (!screen)
        return kDefaultDpi;
    const double d = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    return d > 0 ? d : kDefaultDpi;
}

struct RoleOf {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};
constexpr QPalette::ColorGroup A = QPalette::Active;
constexpr QPalette::ColorGroup I = QPalette::Inactive;
constexpr QPalette::ColorGroup D = QPalette::Disabled;

// Windows system colour indexes 0..30 and the palette colour nearest in meaning.
constexpr std::array<RoleOf, 31> kSystemRoles = {{
    {A, QPalette::Button},          // 0 scroll bars
    {A, QPalette::Dark},            // 1 desktop
    {A, QPalette::Highlight},       // 2 active title bar
    {I, QPalette::Highlight},       // 3 inactive title bar
    {A, QPalette::Window},          // 4 menu bar
    {A, QPalette::Base},            // 5 window background
    {A, QPalette::Shadow},          // 6 window frame
    {A, QPalette::WindowText},      // 7 menu text
    {A, QPalette::Text},            // 8 window text
    {A, QPalette::HighlightedText}, // 9 title bar text
    {A, QPalette::Window},          // 10 active border
    {I, QPalette::Window},          // 11 inactive border
    {A, QPalette::Mid},             // 12 application workspace
    {A, QPalette::Highlight},       // 13 highlight
    {A, QPalette::HighlightedText}, // 14 highlight text
    {A, QPalette::Button},          // 15 button face
    {A, QPalette::Dark},            // 16 button shadow
    {D, QPalette::Text},            // 17 grey text
    {A, QPalette::ButtonText},      // 18 button text
    {I, QPalette::HighlightedText}, // 19 inactive caption text
    {A, QPalette::Light},           // 20 3D highlight
    {A, QPalette::Shadow},          // 21 3D dark shadow
    {A, QPalette::Midlight},        // 22 3D light
    {A, QPalette::ToolTipText},     // 23 info text
    {A, QPalette::ToolTipBase},     // 24 info background
    {A, QPalette::NoRole},          // 25 unused
    {A, QPalette::Link},            // 26 hot-tracked item
    {A, QPalette::Highlight},       // 27 active title gradient
    {I, QPalette::Highlight},       // 28 inactive title gradient
    {A, QPalette::Highlight},       // 29 menu highlight
    {A, QPalette::Window},          // 30 menu bar (flat menus)
}};

// The number as the 32-bit pattern Windows uses.
std::uint32_t bits(long value) { return static_cast<std::uint32_t>(value); }

} // namespace

double TwipsPerPixelX() { return kTwipsPerInch / dpi(true); }
double TwipsPerPixelY() { return kTwipsPerInch / dpi(false); }

double TwipsToPixelsX(double twips) { return twips / TwipsPerPixelX(); }
double TwipsToPixelsY(double twips) { return twips / TwipsPerPixelY(); }
double PixelsToTwipsX(double pixels) { return pixels * TwipsPerPixelX(); }
double PixelsToTwipsY(double pixels) { return pixels * TwipsPerPixelY(); }

bool IsSystemColor(long value)
{
    // Only the 32-bit pattern counts; a 64-bit number with higher bits set is no colour.
    if (value > 0xFFFFFFFFL || value < -0x80000000L)
        return false;
    return (bits(value) & 0xFF000000u) == 0x80000000u;
}

bool SystemColorRole(long value, QPalette::ColorGroup* group, QPalette::ColorRole* role)
{
    if (!IsSystemColor(value))
        return false;
    const std::uint32_t index = bits(value) & 0x00FFFFFFu;
    if (index >= kSystemRoles.size() || kSystemRoles[index].role == QPalette::NoRole)
        return false;
    if (group)
        *group = kSystemRoles[index].group;
    if (role)
        *role = kSystemRoles[index].role;
    return true;
}

QColor ColorFromLong(long value)
{
    if (value >= 0 && value <= 0xFFFFFF)
        return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                      static_cast<int>((value >> 16) & 0xFF));
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    if (!SystemColorRole(value, &group, &role))
        return QColor();
    const QPalette palette = qGuiApp ? QGuiApplication::palette() : QPalette(QColor(240, 240, 240));
    return palette.color(group, role);
}

long ColorToLong(const QColor& color)
{
    if (!color.isValid())
        return 0;
    const QColor c = color.toRgb();
    return static_cast<long>(c.red()) | (static_cast<long>(c.green()) << 8) | (static_cast<long>(c.blue()) << 16);
}

} // namespace vq
