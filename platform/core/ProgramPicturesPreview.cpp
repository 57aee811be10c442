// The document preview's toolbar pictures: zoom, page moves, rotation and page layouts.
#include "ProgramPicturesDraw.h"

#include <QPainterPath>
#include <QPolygonF>

namespace vq::picture {

namespace {

// A magnifying glass with a sign or a page inside.
void lens(QPainter& p)
{
    // The handle goes first: it starts at (19, 19), inside the circle of radius 10 round (13, 13),
    // so the filled glass drawn later hides its inner end.
    p.setPen(pen(kInk, 3));
    p.drawLine(QPointF(19, 19), QPointF(28, 28));
    p.setPen(pen(kInk, 2));
    p.setBrush(QColor(0xE8, 0xF1, 0xFB));
    p.drawEllipse(QPointF(13, 13), 10, 10);
}
void zoomOut(QPainter& p)
{
    lens(p);
    p.setPen(pen(kBlue, 2.6));
    p.drawLine(QPointF(8, 13), QPointF(18, 13));
}
void zoomIn(QPainter& p)
{
    // The vertical stroke below relies on the blue 2.6 pen that zoomOut leaves set; together the
    // two strokes make the plus.
    zoomOut(p);
    p.drawLine(QPointF(13, 8), QPointF(13, 18));
}
void zoomPageWidth(QPainter& p)
{
    lens(p);
    p.setPen(pen(kBlue, 2));
    p.drawLine(QPointF(6, 13), QPointF(20, 13));
    p.drawLine(QPointF(6, 10), QPointF(6, 16));
    p.drawLine(QPointF(20, 10), QPointF(20, 16));
}
void zoomPage(QPainter& p)
{
    lens(p);
    p.setPen(pen(kBlue, 1.6));
    // White replaces the glass tint that lens leaves as the brush. The sheet's corners lie about
    // 7.2 from the centre, well inside the radius of 10.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9, 7, 8, 12));
}
void zoomActualSize(QPainter& p)
{
    lens(p);
    glyph(p, QRectF(7, 8, 12, 10), QStringLiteral("1:1"), kBlue);
}

// A triangle pointing left or right, with a bar at its tip for first and last.
void arrow(QPainter& p, bool right, bool bar)
{
    // Coordinates are for the right-pointing form; the left one mirrors them as 32 - x. With a bar
    // the tip stops at 24, because the bar at 27.5, 4.5 wide, begins at 25.25.
    const double tip = bar ? 24 : 29, back = bar ? 3 : 4;
    QPolygonF t;
    if (right)
        t << QPointF(back, 2) << QPointF(tip, 16) << QPointF(back, 30);
    else
        t << QPointF(32 - back, 2) << QPointF(32 - tip, 16) << QPointF(32 - back, 30);
    p.setPen(pen(kInk, 1.2));
    p.setBrush(kBlue);
    p.drawPolygon(t);
    if (bar) {
        p.setPen(pen(kInk, 4.5));
        const double x = right ? 27.5 : 4.5;
        p.drawLine(QPointF(x, 3), QPointF(x, 29));
    }
}
void pageFirst(QPainter& p) { arrow(p, false, true); }
void pagePrevious(QPainter& p) { arrow(p, false, false); }
void pageNext(QPainter& p) { arrow(p, true, false); }
void pageLast(QPainter& p) { arrow(p, true, true); }

// A page with a curved arrow round it.
void rotate(QPainter& p, bool clockwise)
{
    page(p, QRectF(9, 9, 14, 18));
    QPainterPath arc;
    // Angles run counterclockwise from three o'clock. Clockwise goes from 150 by -120 to 30
    // degrees, the other way from 30 to 150, so both pass over the top. Without arcMoveTo, arcTo
    // would first draw a line from the origin.
    arc.arcMoveTo(QRectF(3, 2, 26, 26), clockwise ? 150 : 30);
    arc.arcTo(QRectF(3, 2, 26, 26), clockwise ? 150 : 30, clockwise ? -120 : 120);
    p.setPen(pen(kGreen, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);
    // The head hangs on the arc's real end, about (27.3, 8.5) when clockwise, so it follows if the
    // arc's box or angles change. The factor s mirrors its offsets for the other direction.
    const QPointF tip = arc.currentPosition();
    QPolygonF head;
    const double s = clockwise ? 1 : -1;
    head << tip + QPointF(s * 4, -2) << tip + QPointF(-s * 1, 5) << tip + QPointF(-s * 4, -3);
    p.setBrush(kGreen);
    p.drawPolygon(head);
}
void rotateCounterclockwise(QPainter& p) { rotate(p, false); }
void rotateClockwise(QPainter& p) { rotate(p, true); }

// Pages laid out one or two abreast, cut at the bottom for the continuous views.
void pages(QPainter& p, bool two, bool continuous)
{
    const double w = two ? 12 : 18;
    for (int column = 0; column < (two ? 2 : 1); ++column) {
        // Two abreast gives sheets at 3 to 15 and 17 to 29; a single one spans 7 to 25. In the
        // continuous form the first sheet ends at 19 and the next starts at 22, leaving a gap of
        // 3.
        const double x = two ? 3 + column * 14 : 7;
        page(p, QRectF(x, 3, w, continuous ? 16 : 26));
        if (continuous)
            page(p, QRectF(x, 22, w, 9));
    }
}
void pageSingle(QPainter& p) { pages(p, false, false); }
void pageContinuous(QPainter& p) { pages(p, false, true); }
void pagesSingle(QPainter& p) { pages(p, true, false); }
void pagesContinuous(QPainter& p) { pages(p, true, true); }

// A small line chart, the icon of a chart document.
void chart(QPainter& p)
{
    page(p, QRectF(5, 2, 22, 28));
    QPolygonF line;
    line << QPointF(8, 22) << QPointF(12, 15) << QPointF(16, 19) << QPointF(20, 10) << QPointF(24, 13);
    p.setPen(pen(kBlue, 2));
    p.drawPolyline(line);
}

// Readers find the end by the null key, so new rows go before the last one.
const WindowPicture kPreviewPictures[] = {
    {"ZoomOut_S", zoomOut}, {"ZoomIn_S", zoomIn}, {"ZoomPageWidth_S", zoomPageWidth}, {"ZoomPage_S", zoomPage},
    {"ZoomPageActualSize_S", zoomActualSize}, {"PageFirst_S", pageFirst}, {"PagePrevious_S", pagePrevious},
    {"PageNext_S", pageNext}, {"PageLast_S", pageLast}, {"RotateCounterclockwise_S", rotateCounterclockwise},
    {"RotateClockwise_S", rotateClockwise}, {"PageSingle_S", pageSingle}, {"PageContinuous_S", pageContinuous},
    {"PagesSingle_S", pagesSingle}, {"PagesContinuous_S", pagesContinuous}, {"Chart_S", chart},
    {nullptr, nullptr},
};

} // namespace

// The array is static and constant: the pointer stays valid and the caller must not free it.
const WindowPicture* PreviewPictures() { return kPreviewPictures; }

} // namespace vq::picture
