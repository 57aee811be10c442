#include "Units.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

using namespace vq;

TEST(Units, TwipsFollowTheScreenResolution)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpiX = screen ? screen->logicalDotsPerInchX() : 96.0;
    const double dpiY = screen ? screen->logicalDotsPerInchY() : 96.0;
    // One inch is 1440 twips and dpi pixels: 15 twips a pixel at 96 dpi.
    EXPECT_DOUBLE_EQ(TwipsPerPixelX(), 1440.0 / dpiX);
    EXPECT_DOUBLE_EQ(TwipsToPixelsX(1440), dpiX);
    EXPECT_DOUBLE_EQ(TwipsToPixelsY(2880), 2 * dpiY);
    EXPECT_DOUBLE_EQ(PixelsToTwipsY(TwipsToPixelsY(1000)), 1000);
    EXPECT_DOUBLE_EQ(PixelsToTwipsX(dpiX / 2), 720);
    // Points: 20 twips each, so an inch is 72 points and a page width of 11320 twips 566 points.
    EXPECT_DOUBLE_EQ(TwipsToPoints(1440), 72);
    EXPECT_DOUBLE_EQ(TwipsToPoints(11320), 566);
    EXPECT_DOUBLE_EQ(PointsToTwips(8.25), 165);
}

TEST(Units, ColoursAreBlueGreenRedNumbers)
{
    EXPECT_EQ(ColorFromLong(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColorFromLong(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColorFromLong(16777215), QColor(255, 255, 255));
    EXPECT_EQ(ColorFromLong(0x563412), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(ColorToLong(QColor(1, 2, 3)), 0x030201);
    EXPECT_EQ(ColorToLong(QColor(255, 255, 255, 10)), 16777215);
    EXPECT_EQ(ColorToLong(ColorFromLong(12632256)), 12632256); // &HC0C0C0 light grey

    // Numbers that are neither RGB nor a system colour.
    EXPECT_FALSE(ColorFromLong(-1).isValid());
    EXPECT_FALSE(ColorFromLong(0x01000000).isValid());
    EXPECT_FALSE(ColorFromLong(0x80000019).isValid()); // index 25 names nothing
    EXPECT_FALSE(ColorFromLong(0x18000000FL).isValid());
}

TEST(Units, SystemColoursComeFromThePalette)
{
    const QPalette palette = QGuiApplication::palette();
    // &H8000000F button face: the Long -2147483633 as files hold it, or the unsigned pattern.
    EXPECT_EQ(vbButtonFace, -2147483633L);
    EXPECT_EQ(ColorFromLong(vbButtonFace), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(ColorFromLong(0x8000000FL), palette.color(QPalette::Active, QPalette::Button));
    EXPECT_EQ(ColorFromLong(vbWindowBackground), palette.color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(ColorFromLong(vbHighlightText), palette.color(QPalette::Active, QPalette::HighlightedText));
    EXPECT_EQ(ColorFromLong(vbGrayText), palette.color(QPalette::Disabled, QPalette::Text));
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    ASSERT_TRUE(SystemColorRole(vbInfoBackground, &group, &role));
    EXPECT_EQ(role, QPalette::ToolTipBase);
    EXPECT_TRUE(IsSystemColor(-2147483648L));
    EXPECT_FALSE(IsSystemColor(0xFFFFFF));
}
