// The main window's pictures: its toolbar buttons (a button whose desktop theme icon is missing
// shows these) and the pictures of its tabs. Small and plain, readable at 16 pixels.
#include "ProgramPicturesDraw.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace vq::picture {

namespace {

// Also the default fill of table(), used when a caller names a row or column but no colour.
const QColor kPaleBlue(0xD6, 0xE6, 0xF8);
const QColor kPaleGreen(0xD8, 0xF0, 0xD8);
const QColor kOrange(0xE8, 0x7A, 0x1E);

// A small table: `rows` x `cols` cells; one row and one column may be filled in a colour.
void table(QPainter& p, const QRectF& r, int rows, int cols, int fillRow = -1, int fillCol = -1,
           const QColor& fill = kPaleBlue)
{
    // The order matters: white ground, title row, coloured row or column, and the lines last, so
    // that no fill covers them. The fills have no pen, or each would get an outline of its own.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(r);
    // Cells share the rectangle evenly, so rows and cols must be at least 1. A 26 x 24 table of 5
    // rows and 4 columns has cells 6.5 wide and 4.8 high.
    const double h = r.height() / rows;
    const double w = r.width() / cols;
    p.setBrush(QColor(0xE4, 0xE8, 0xEE));
    p.drawRect(QRectF(r.left(), r.top(), r.width(), h)); // the title row
    p.setBrush(fill);
    // Rows and columns count from 0 and a negative number means no fill. Row 0 is the title row,
    // so fillRow 3 in a table starting at y = 4 with cells 4.8 high covers 18.4 to 23.2.
    if (fillRow >= 0)
        p.drawRect(QRectF(r.left(), r.top() + h * fillRow, r.width(), h));
    // The column's fill starts one cell down, which leaves the title row its own grey.
    if (fillCol >= 0)
        p.drawRect(QRectF(r.left() + w * fillCol, r.top() + h, w, r.height() - h));
    p.setPen(pen(kInk, 1.2));
    // Without this the frame would be filled with the last colour and wipe out the cells.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(pen(kGrey, 0.9));
    // Starts at 1, since the frame already marks the outer edges; the same holds for the columns.
    for (int i = 1; i < rows; ++i)
        p.drawLine(QPointF(r.left(), r.top() + h * i), QPointF(r.right(), r.top() + h * i));
    for (int i = 1; i < cols; ++i)
        p.drawLine(QPointF(r.left() + w * i, r.top()), QPointF(r.left() + w * i, r.bottom()));
}

// Draws the shaft, then a filled triangle whose tip is exactly at `to`. The brush and a thin pen
// in the arrow's colour stay set afterwards, so a caller that goes on drawing must set its own.
void arrow(QPainter& p, const QPointF& from, const QPointF& to, const QColor& colour, double width = 3)
{
    p.setPen(pen(colour, width));
    p.drawLine(from, to);
    // The back corners lie 2.2 pen widths from the tip, 0.6 radians to each side of the shaft.
    // From (16, 24) to (16, 14) at width 2.6 the angle is a quarter turn up, the head 5.72 long,
    // and the corners fall near (12.8, 18.7) and (19.2, 18.7).
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const double head = width * 2.2;
    QPolygonF tip;
    tip << to << QPointF(to.x() - head * std::cos(angle - 0.6), to.y() - head * std::sin(angle - 0.6))
        << QPointF(to.x() - head * std::cos(angle + 0.6), to.y() - head * std::sin(angle + 0.6));
    p.setBrush(colour);
    p.setPen(pen(colour, 1));
    p.drawPolygon(tip);
}

// The lens is filled, so it hides what was drawn beneath it; a mark inside the glass has to be
// drawn after this call.
void magnifier(QPainter& p, const QPointF& centre, double radius)
{
    p.setPen(pen(kInk, 3.2));
    // 0.7 of the radius on both axes is just inside the rim, so the lens covers the handle's
    // start. With centre (13, 13) and radius 8 the handle runs from 18.6 to 26.6 on both axes.
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), centre + QPointF(radius * 1.7, radius * 1.7));
    p.setPen(pen(kInk, 2));
    p.setBrush(QColor(0xE8, 0xF2, 0xFF));
    p.drawEllipse(centre, radius, radius);
}

void bars(QPainter& p, const QRectF& r, const QColor& colour)
{
    // Heights are fractions of the rectangle's height, measured up from its bottom. In a 22 x 20
    // rectangle the first bar is 9 high.
    const double heights[] = {0.45, 0.8, 0.6, 1.0};
    const double w = r.width() / 4;
    p.setPen(pen(colour.darker(140), 1));
    p.setBrush(colour);
    // Each bar gives up one unit on both sides as a gap, so the rectangle must be wider than 8 for
    // the bars to have a width: 22 gives slots of 5.5 and bars of 3.5.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(r.left() + w * i + 1, r.bottom() - r.height() * heights[i], w - 2, r.height() * heights[i]));
    // The base line comes last, to lie over the feet of the bars.
    p.setPen(pen(kInk, 1.5));
    p.drawLine(r.bottomLeft(), r.bottomRight());
}

// The white card a chart is drawn on.
void card(QPainter& p)
{
    // The inset of 1.5 keeps the whole outline inside the 32 x 32 box. The white brush stays set
    // for the caller.
    p.setPen(pen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(1.5, 1.5, 29, 29), 3, 3);
}

void folder(QPainter& p, const QColor& colour)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(colour.darker(115));
    // The tab reaches down to 12 while the front starts at 10; drawing the front second hides the
    // overlap and leaves just the tab's top showing.
    p.drawRect(QRectF(3, 7, 11, 5));
    p.setBrush(colour);
    p.drawRect(QRectF(3, 10, 26, 17));
}

void badge(QPainter& p, const QString& letter, const QColor& colour)
{
    // Disc and letter share the centre (23, 23): the letter's box runs from 18.5 to 27.5 on both
    // axes. If one moves, the other must move with it.
    disc(p, QPointF(23, 23), 8, colour);
    glyph(p, QRectF(18.5, 18.5, 9, 9), letter, Qt::white);
}

void pageWith(QPainter& p, const QString& letter, const QColor& colour)
{
    page(p, QRectF(4, 2, 19, 26));
    textLines(p, QRectF(7, 9, 12, 14), 4);
    // Last, because the badge overlaps the lower right corner of the sheet and its text lines.
    badge(p, letter, colour);
}

// ---- the pictures ----------------------------------------------------------------------------

void newSession(QPainter& p)
{
    page(p, QRectF(6, 2, 20, 28));
    disc(p, QPointF(23, 9), 6, kYellow);
    glyph(p, QRectF(19.5, 5.5, 7, 7), QStringLiteral("+"), kInk);
}
void openSession(QPainter& p)
{
    folder(p, kYellow);
    arrow(p, QPointF(16, 24), QPointF(16, 14), kBlue, 2.6);
}
void saveSession(QPainter& p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(0xE4, 0xE8, 0xEE));
    p.drawRect(QRectF(8, 18, 16, 10));
}
void openSpec(QPainter& p)
{
    folder(p, kPaleBlue);
    glyph(p, QRectF(11, 13, 10, 12), QStringLiteral("S"), kBlue);
}
void drawingImage(QPainter& p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setBrush(kPaleGreen);
    QPolygonF hills;
    // The first and last points share y = 25, so the edge with which drawPolygon closes the shape
    // is level ground.
    hills << QPointF(5, 25) << QPointF(13, 14) << QPointF(19, 21) << QPointF(23, 17) << QPointF(27, 25);
    p.drawPolygon(hills);
    disc(p, QPointF(22, 11), 2.5, kYellow);
}
void ppapWizard(QPainter& p)
{
    disc(p, QPointF(16, 16), 14, kPaleBlue);
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(5, 27), QPointF(20, 12));
    disc(p, QPointF(23, 9), 4, kYellow);
    p.setPen(pen(kYellow.darker(130), 1.5));
    p.drawLine(QPointF(23, 1), QPointF(23, 4));
    p.drawLine(QPointF(28, 9), QPointF(31, 9));
    p.drawLine(QPointF(27, 4), QPointF(29, 2));
}
void itemCheck(QPainter& p)
{
    page(p, QRectF(4, 2, 19, 26));
    textLines(p, QRectF(7, 9, 12, 14), 4);
    tick(p, QRectF(15, 16, 14, 12), kGreen, 3.5);
}
void ppapVerification(QPainter& p)
{
    page(p, QRectF(3, 2, 19, 26));
    textLines(p, QRectF(6, 9, 12, 14), 4);
    magnifier(p, QPointF(20, 18), 6);
    // Drawn after the magnifier, whose filled lens would otherwise cover it.
    tick(p, QRectF(16, 15, 8, 6), kGreen, 2);
}
void importData(QPainter& p)
{
    table(p, QRectF(12, 6, 18, 22), 4, 3);
    // The arrow ends at x = 14, two units inside the table's left edge at 12, so it must be drawn
    // over the table.
    arrow(p, QPointF(1, 17), QPointF(14, 17), kGreen, 3);
}
void exportPDF(QPainter& p)
{
    page(p, QRectF(5, 2, 20, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    // The band runs from 2 to 26, past both sides of the sheet (5 to 25), so it reads as a label
    // laid across it.
    p.drawRect(QRectF(2, 15, 24, 10));
    glyph(p, QRectF(4, 16.5, 20, 7), QStringLiteral("PDF"), Qt::white);
}
void summaryReport(QPainter& p)
{
    page(p, QRectF(5, 2, 20, 28));
    // The sign is given by its code point, capital sigma, so it does not depend on the encoding of
    // the source.
    glyph(p, QRectF(8, 10, 12, 14), QString(QChar(0x03A3)), kBlue);
}
void exportExcel(QPainter& p)
{
    table(p, QRectF(3, 4, 22, 24), 5, 3, -1, -1);
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawRoundedRect(QRectF(15, 14, 15, 15), 2, 2);
    glyph(p, QRectF(18, 17, 9, 9), QStringLiteral("X"), Qt::white);
}
void documentPreview(QPainter& p)
{
    page(p, QRectF(3, 2, 20, 27));
    textLines(p, QRectF(6, 9, 12, 14), 4);
    magnifier(p, QPointF(19, 18), 6);
}
void refresh(QPainter& p)
{
    disc(p, QPointF(16, 16), 14, kPaleGreen);
    p.setPen(pen(kGreen, 3.5));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, hence the factor 16. It starts at the top and
    // sweeps 270 degrees counterclockwise to three o'clock, which leaves the upper right quarter
    // open.
    p.drawArc(QRectF(6, 6, 20, 20), 90 * 16, 270 * 16);
    // The head sits at the arc's top end, (16, 6), and points into the open quarter, so the ring
    // reads as turning clockwise.
    arrow(p, QPointF(12, 6), QPointF(18, 6), kGreen, 3);
}
void cut(QPainter& p)
{
    p.setPen(pen(kInk, 2.4));
    p.drawLine(QPointF(10, 3), QPointF(20, 21));
    p.drawLine(QPointF(22, 3), QPointF(12, 21));
    p.setBrush(Qt::white);
    p.setPen(pen(kRed, 2.4));
    p.drawEllipse(QPointF(9, 25), 4.5, 4.5);
    p.drawEllipse(QPointF(23, 25), 4.5, 4.5);
}
void paste(QPainter& p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(QColor(0xC8, 0x9B, 0x5E));
    p.drawRoundedRect(QRectF(4, 4, 20, 25), 2, 2);
    p.setBrush(QColor(0xB8, 0xC2, 0xCC));
    p.drawRect(QRectF(9, 2, 10, 5));
    // The sheet comes last so that it overlaps the lower right of the board and stands out beyond
    // it.
    page(p, QRectF(13, 11, 16, 19));
}
void find(QPainter& p) { magnifier(p, QPointF(13, 13), 8); }
void manualEntry(QPainter& p)
{
    table(p, QRectF(2, 4, 22, 22), 4, 3);
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kYellow);
    QPolygonF pencil;
    // The first point is the pencil's tip at the lower left; the fourth is the corner of its blunt
    // end at the upper right.
    pencil << QPointF(14, 29) << QPointF(15, 23) << QPointF(27, 11) << QPointF(31, 15) << QPointF(19, 27);
    p.drawPolygon(pencil);
}
// Column 2 is the third one, counted from 0.
void showColumn(QPainter& p) { table(p, QRectF(3, 4, 26, 24), 5, 4, -1, 2); }
// Row 0 is the title, so row 2 is the second row of data.
void showRow(QPainter& p) { table(p, QRectF(3, 4, 26, 24), 5, 4, 2, -1); }
void markRow(QPainter& p) { table(p, QRectF(3, 4, 26, 24), 5, 4, 3, -1, QColor(0xF6, 0xC8, 0xC4)); }
void chartSelect(QPainter& p)
{
    card(p);
    bars(p, QRectF(5, 6, 22, 20), kBlue);
}
void statSelect(QPainter& p)
{
    table(p, QRectF(3, 4, 26, 24), 5, 4);
    glyph(p, QRectF(12, 10, 14, 16), QString(QChar(0x03C3)), kBlue);
}
void lineStats(QPainter& p)
{
    // Row 4 is the last of the five, from 23.2 to 28, and the sign drawn next is placed over it.
    table(p, QRectF(3, 4, 26, 24), 5, 4, 4, -1, kPaleGreen);
    glyph(p, QRectF(20, 22, 8, 6), QString(QChar(0x03A3)), kGreen.darker(120));
}
void gridJump(QPainter& p)
{
    table(p, QRectF(3, 12, 26, 17), 3, 4);
    p.setPen(pen(kBlue, 2.6));
    // drawPath fills even an open path, so the brush must be off or the curve would become a solid
    // hump.
    p.setBrush(Qt::NoBrush);
    QPainterPath hop(QPointF(6, 12));
    hop.cubicTo(QPointF(9, 0), QPointF(21, 0), QPointF(24, 9));
    p.drawPath(hop);
    // The head is a separate short arrow that starts near the curve's end at (24, 9) and lands on
    // the table's top edge at y = 12.
    arrow(p, QPointF(23, 6), QPointF(25, 12), kBlue, 2.6);
}
void chartExport(QPainter& p)
{
    card(p);
    // The bars stay below y = 10 and left of x = 22, which leaves the upper right corner to the
    // arrow.
    bars(p, QRectF(4, 10, 18, 17), kBlue);
    arrow(p, QPointF(18, 8), QPointF(30, 2), kGreen, 2.6);
}
void grrMode(QPainter& p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(kPaleBlue);
    p.drawRoundedRect(QRectF(2, 6, 28, 20), 3, 3);
    glyph(p, QRectF(4, 10, 24, 12), QStringLiteral("R&R"), kBlue.darker(120));
}
void grrExport(QPainter& p)
{
    p.setPen(pen(kInk, 1.5));
    p.setBrush(kPaleBlue);
    // Smaller and lower than the box in grrMode, to make room for the arrow leaving its top edge.
    p.drawRoundedRect(QRectF(1, 10, 24, 18), 3, 3);
    glyph(p, QRectF(3, 14, 20, 10), QStringLiteral("R&R"), kBlue.darker(120));
    arrow(p, QPointF(20, 10), QPointF(30, 2), kGreen, 2.6);
}
void editFileList(QPainter& p)
{
    page(p, QRectF(4, 2, 22, 28));
    for (int i = 0; i < 4; ++i) {
        disc(p, QPointF(9, 10 + i * 5), 1.4, kBlue);
        // Set again in each pass, so the line does not depend on the pen that disc leaves behind.
        p.setPen(pen(kGrey, 1.6));
        p.drawLine(QPointF(12, 10 + i * 5), QPointF(21, 10 + i * 5));
    }
}
void editFileInfo(QPainter& p) { pageWith(p, QStringLiteral("i"), kBlue); }
// Column 0 gets the same grey as the title row, so the two join into a heading along the top and
// the left side.
void allData(QPainter& p) { table(p, QRectF(2, 4, 28, 24), 5, 4, -1, 0, QColor(0xE4, 0xE8, 0xEE)); }
void ppap(QPainter& p) { pageWith(p, QStringLiteral("P"), kGreen); }
void ppapSpecification(QPainter& p) { pageWith(p, QStringLiteral("S"), kBlue); }
void notes(QPainter& p)
{
    page(p, QRectF(5, 2, 22, 28), QColor(0xFF, 0xF4, 0xB8));
    textLines(p, QRectF(8, 9, 15, 16), 4, kInk);
}
void titlePage(QPainter& p)
{
    page(p, QRectF(5, 2, 22, 28));
    p.setPen(pen(kBlue, 3));
    p.drawLine(QPointF(9, 11), QPointF(22, 11));
    textLines(p, QRectF(9, 16, 13, 9), 3);
}
void traceability(QPainter& p)
{
    // The rings overlap between x = 13 and 19; with a brush set the second would hide part of the
    // first.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(kBlue, 4));
    p.drawRoundedRect(QRectF(2, 9, 17, 13), 6, 6);
    p.setPen(pen(kGreen, 4));
    p.drawRoundedRect(QRectF(13, 9, 17, 13), 6, 6);
}
void capabilityCharts(QPainter& p)
{
    card(p);
    p.setPen(pen(kInk, 1.5));
    p.drawLine(QPointF(2, 28), QPointF(30, 28));
    p.setPen(pen(kRed, 1.5));
    p.drawLine(QPointF(6, 6), QPointF(6, 28));
    p.drawLine(QPointF(26, 6), QPointF(26, 28));
    // Both halves meet at (16, 5) with their control points level at y = 5, so the top is smooth;
    // the control points at y = 27 flatten the feet in the same way.
    QPainterPath bell(QPointF(2, 27));
    bell.cubicTo(QPointF(12, 27), QPointF(11, 5), QPointF(16, 5));
    bell.cubicTo(QPointF(21, 5), QPointF(20, 27), QPointF(30, 27));
    p.setPen(pen(kBlue, 2.4));
    // The path is also filled, with the white brush left by card. Anything meant to show beneath
    // the curve has to be drawn after it.
    p.drawPath(bell);
}
void graphicCharting(QPainter& p)
{
    card(p);
    p.setPen(pen(kInk, 1.5));
    p.drawLine(QPointF(3, 3), QPointF(3, 28));
    p.drawLine(QPointF(3, 28), QPointF(30, 28));
    QPolygonF line;
    line << QPointF(5, 20) << QPointF(11, 12) << QPointF(17, 17) << QPointF(23, 7) << QPointF(29, 11);
    p.setPen(pen(kBlue, 2.4));
    p.drawPolyline(line);
    // The dots follow the line so that they lie on top of it, and they take its own points, so the
    // two cannot drift apart.
    for (const QPointF& point : line)
        disc(p, point, 1.8, kBlue);
}
void plots(QPainter& p)
{
    card(p);
    p.setPen(pen(kInk, 1.5));
    p.drawLine(QPointF(3, 3), QPointF(3, 28));
    p.drawLine(QPointF(3, 28), QPointF(30, 28));
    const QPointF points[] = {{8, 22}, {11, 16}, {15, 19}, {18, 11}, {22, 14}, {25, 7}, {27, 18}};
    for (const QPointF& point : points)
        disc(p, point, 2, kOrange);
}

// A new picture needs its function above and a row here before the null row, which marks the end
// for whoever walks the table.
const WindowPicture kWindowPictures[] = {
    {"New_S", newSession}, {"Open_S", openSession}, {"Save_S", saveSession}, {"OpenSpec_S", openSpec},
    {"DrwImageWizard_S", drawingImage}, {"PPAPWizard_S", ppapWizard}, {"PPAPItemCheck_S", itemCheck},
    {"PPAPVerification_S", ppapVerification}, {"Import_S", importData}, {"Export_S", exportPDF},
    {"SummaryReport_S", summaryReport}, {"ExportExcel_S", exportExcel}, {"DocumentPreview_S", documentPreview},
    {"Refresh_S", refresh}, {"Cut_S", cut},
    {"Paste_S", paste}, {"Find_S", find}, {"ManualEntry_S", manualEntry}, {"ShowColumn_S", showColumn},
    {"ShowRow_S", showRow}, {"MarkRow_S", markRow}, {"ChartSelect_S", chartSelect}, {"StatSelect_S", statSelect},
    {"LineStats_S", lineStats}, {"GridJump_S", gridJump}, {"ChartExport_S", chartExport}, {"GRRMode_S", grrMode},
    {"GRRExport_S", grrExport}, {"EditFileList_S", editFileList}, {"EditFileInfo_S", editFileInfo},
    {"AllData_S", allData}, {"PPAP_S", ppap}, {"PPAPSpecification_S", ppapSpecification},
    {"Notes_S", notes}, {"TitlePage_S", titlePage}, {"Traceability_S", traceability},
    {"CapabilityCharts_S", capabilityCharts}, {"GraphicCharting_S", graphicCharting}, {"Plots_S", plots},
    {nullptr, nullptr},
};

} // namespace

// The table lives as long as the program; callers get a read-only view and own nothing.
const WindowPicture* WindowPictures() { return kWindowPictures; }

} // namespace vq::picture
