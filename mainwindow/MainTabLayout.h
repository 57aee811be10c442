#pragma once
// Where the parts of a grid tab go, in twips of the tab strip: the header region above the grid,
// the footer region below it, the thin divider bars that toggle headers and footers, and the grid
// between them. Kept apart from the window so the layout rules are checked without widgets.

struct TwipsRect {
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    bool operator==(const TwipsRect&) const = default;
};

struct GridTabLayout {
    TwipsRect header;          // regions 0 and 2
    TwipsRect headerDivider;   // picDivider(0) and (2)
    TwipsRect footer;          // regions 1 and 3
    TwipsRect footerDivider;   // picDivider(1) and (3)
    long footerHighlightWidth = 0; // shpDividerHighlight(1) and (3)
    long gridTop = 0;
    long gridHeight = 0;
};

// stripHeight: the tab strip's height; tabRowHeight: its row of tabs; headerHeight and footerHeight:
// the regions' designed heights (0 when the form design has none). Regions and bars are as wide as
// the page (portrait or landscape), whatever the strip's width.
GridTabLayout GridTabLayoutGet(long stripHeight, long tabRowHeight, long headerHeight,
                               long footerHeight, bool headersHidden, bool landscape);
