#include "MainTabLayout.h"

#include <algorithm>

GridTabLayout GridTabLayoutGet(long stripHeight, long tabRowHeight, long headerHeight,
                               long footerHeight, bool headersHidden, bool landscape)
{
    const long D = tabRowHeight + 50;
    const long PH = D + 75 < stripHeight ? stripHeight - D - 75 : 0;
    const long PW = landscape ? 14720 : 11320;
    GridTabLayout out;

    // The footer sits on the page's bottom edge, its bar just below it.
    out.footerDivider = {10, D + PH, PW + 10, 60};
    out.footerHighlightWidth = out.footerDivider.width + 20;
    if (headersHidden)
        out.footer = {0, D + PH, PW, 0};
    else if (D < D + PH - footerHeight)
        out.footer = {0, D + PH - footerHeight, PW, footerHeight};
    else
        out.footer = {0, D, PW, PH};

    // The header hangs from the page's top edge, its bar between it and the tab row.
    out.headerDivider = {10, tabRowHeight + 20, PW + 10, 30};
    out.header = {0, D, PW, headersHidden ? 0 : headerHeight};

    // The gap between the grid and what shows above and below it.
    const bool headerEmpty = headerHeight == 0;
    const bool footerEmpty = footerHeight == 0;
    const long C = headersHidden || headerEmpty ? -10 : 30;
    const long B = headersHidden || footerEmpty ? 0 : headerEmpty ? 20 : 35;
    out.gridTop = out.header.top + out.header.height + C;
    out.gridHeight = std::max(out.footer.top - out.gridTop - B, 0L);
    return out;
}
