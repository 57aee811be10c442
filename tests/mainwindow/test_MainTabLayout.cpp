// The grid tab layout in twips: headers, footers, their divider bars and the grid between them,
// for a strip 8000 twips high with a 360-twip tab row (pages start at 410, end at 7925).
#include "MainTabLayout.h"

#include <gtest/gtest.h>

namespace {

struct LayoutCase {
    const char* name;
    long stripHeight, headerHeight, footerHeight;
    bool hidden, landscape;
    TwipsRect header, headerDivider, footer, footerDivider;
    long highlightWidth, gridTop, gridHeight;
};

const LayoutCase kCases[] = {
    {"both shown", 8000, 1000, 800, false, false,
     {0, 410, 11320, 1000}, {10, 380, 11330, 30}, {0, 7125, 11320, 800}, {10, 7925, 11330, 60}, 11350, 1440, 5650},
    {"hidden", 8000, 1000, 800, true, false,
     {0, 410, 11320, 0}, {10, 380, 11330, 30}, {0, 7925, 11320, 0}, {10, 7925, 11330, 60}, 11350, 400, 7525},
    {"no header", 8000, 0, 800, false, false,
     {0, 410, 11320, 0}, {10, 380, 11330, 30}, {0, 7125, 11320, 800}, {10, 7925, 11330, 60}, 11350, 400, 6705},
    {"no footer", 8000, 1000, 0, false, false,
     {0, 410, 11320, 1000}, {10, 380, 11330, 30}, {0, 7925, 11320, 0}, {10, 7925, 11330, 60}, 11350, 1440, 6485},
    {"footer taller than the page", 8000, 500, 9000, false, false,
     {0, 410, 11320, 500}, {10, 380, 11330, 30}, {0, 410, 11320, 7515}, {10, 7925, 11330, 60}, 11350, 940, 0},
    {"landscape", 8000, 1000, 800, false, true,
     {0, 410, 14720, 1000}, {10, 380, 14730, 30}, {0, 7125, 14720, 800}, {10, 7925, 14730, 60}, 14750, 1440, 5650},
    {"strip shorter than its margins", 400, 1000, 800, false, false,
     {0, 410, 11320, 1000}, {10, 380, 11330, 30}, {0, 410, 11320, 0}, {10, 410, 11330, 60}, 11350, 1440, 0},
};

TEST(GridTabLayout, RegionsDividersAndGridFollowTheStripAndTheHeaderState)
{
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const GridTabLayout l = GridTabLayoutGet(c.stripHeight, 360, c.headerHeight, c.footerHeight, c.hidden,
                                                 c.landscape);
        EXPECT_EQ(l.header, c.header);
        EXPECT_EQ(l.headerDivider, c.headerDivider);
        EXPECT_EQ(l.footer, c.footer);
        EXPECT_EQ(l.footerDivider, c.footerDivider);
        EXPECT_EQ(l.footerHighlightWidth, c.highlightWidth);
        EXPECT_EQ(l.gridTop, c.gridTop);
        EXPECT_EQ(l.gridHeight, c.gridHeight);
    }
}

} // namespace
