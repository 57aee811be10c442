#pragma once
// What the All Data fill's files share: colours and the one cell writer.

#include "FlexGrid.h"

#include <QString>

constexpr long GridRGB(long r, long g, long b) { return r + g * 256 + b * 65536; }
constexpr long kGridWhite = GridRGB(255, 255, 255);
constexpr long kGridBlue = GridRGB(0, 0, 255);
constexpr long kGridRowHeight = 240;

// Writes one cell: text (unless null), alignment and colours, and a font when one is given.
inline void GridCellWrite(vq::FlexGrid& g, long row, long col, const QString& text, int alignment, long back,
                          long fore, const QString& font = QString())
{
    const int r = static_cast<int>(row), c = static_cast<int>(col);
    if (!text.isNull())
        g.setTextMatrix(r, c, text);
    g.setRow(r);
    g.setCol(c);
    g.setCellAlignment(alignment);
    g.setCellBackColor(back);
    g.setCellForeColor(fore);
    if (!font.isEmpty())
        g.setCellFontName(font);
}
