/*
 * Draws chart primitives on a picture box's image with a QPainter that the first drawing call
 * opens and later ones reuse. Scale stores an origin and pixels-per-unit factors, map() applies
 * them to each point, and the text measurements divide by them, so Scale has to run before drawing
 * or measuring. Finish, which the destructor also calls, ends the painter and refreshes the box;
 * Clear ends it without a refresh.
 */
#include "ChartPictureSurface.h"

#include "PictureBox.h"
#include "Units.h"

#include <QFontMetricsF>

#include <cmath>

ChartPictureSurface::ChartPictureSurface(vq::PictureBox* box) : m_box(box) {}

ChartPictureSurface::~ChartPictureSurface() { Finish(); }

void ChartPictureSurface::Finish()
{
    // With no painter open nothing was drawn since the last Finish or Clear, so a repeated call
    // does not refresh the box again.
    if (!m_painter)
        return;
    m_painter->end();
    m_painter.reset();
    m_box->Refresh();
}

QPainter& ChartPictureSurface::painter()
{
    if (!m_painter) {
        m_painter = std::make_unique<QPainter>(&m_box->Image());
        m_painter->setRenderHint(QPainter::Antialiasing, true);
        m_painter->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *m_painter;
}

double ChartPictureSurface::WidthTwips() const { return m_box->WidthTwips(); }
double ChartPictureSurface::HeightTwips() const { return m_box->HeightTwips(); }

void ChartPictureSurface::Clear()
{
    // The painter works on the image that setPicture replaces, so it must end first; the next
    // primitive opens a new one.
    const bool painting = m_painter != nullptr;
    if (painting) {
        m_painter->end();
        m_painter.reset();
    }
    m_box->setPicture(QImage());
}

void ChartPictureSurface::Scale(double left, double top, double right, double bottom)
{
    m_left = left;
    m_top = top;
    // A scale of 10 (top) to 0 (bottom) on 200 pixels gives m_sy = -20, so y = 10 maps to pixel 0
    // and y = 0 to pixel 200. A zero span falls back to 1 instead of dividing by zero.
    m_sx = right != left ? m_box->WidthPixels() / (right - left) : 1;
    m_sy = bottom != top ? m_box->HeightPixels() / (bottom - top) : 1;
}

QPen ChartPictureSurface::pen(long colour, int width, int style) const
{
    QPen p(vq::ColorFromLong(colour));
    p.setWidthF(std::max(1, width));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    // The picture box draws broken lines only one pixel wide; wider ones come out solid.
    if (width <= 1) {
        switch (style) {
        case CLS_Dash: p.setStyle(Qt::DashLine); break;
        case CLS_Dot: p.setStyle(Qt::DotLine); break;
        case CLS_DashDot: p.setStyle(Qt::DashDotLine); break;
        default: break;
        }
    }
    return p;
}

void ChartPictureSurface::Line(double x1, double y1, double x2, double y2, long colour, int width, int style)
{
    QPainter& p = painter();
    QPen linePen = pen(colour, width, style);
    if (width > 1)
        linePen.setCapStyle(Qt::RoundCap);
    p.setPen(linePen);
    p.drawLine(map(x1, y1), map(x2, y2));
}

void ChartPictureSurface::Box(double x1, double y1, double x2, double y2, long colour, int width, int style,
                              std::optional<long> fill)
{
    QPainter& p = painter();
    // A negative scale factor swaps the corners, hence normalized(). The fill goes first so that
    // the outline stays on top.
    const QRectF r = QRectF(map(x1, y1), map(x2, y2)).normalized();
    if (fill)
        p.fillRect(r, vq::ColorFromLong(*fill));
    p.setPen(pen(colour, width, style));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void ChartPictureSurface::Circle(double x, double y, double r, long colour, int width, std::optional<long> fill,
                                 double aspect)
{
    QPainter& p = painter();
    // The radius uses the x scale alone. With 10 pixels, aspect 0.5 gives rx 10 and ry 5, aspect 2
    // gives rx 5 and ry 10.
    double rx = std::fabs(r * m_sx);
    double ry = rx * aspect;
    if (aspect > 1) {
        ry = rx;
        rx = ry / aspect;
    }
    p.setPen(pen(colour, width, CLS_Solid));
    p.setBrush(fill ? QBrush(vq::ColorFromLong(*fill)) : QBrush(Qt::NoBrush));
    p.drawEllipse(map(x, y), rx, ry);
}

QFont ChartPictureSurface::qfont(const ChartFont& font) const
{
    QFont f(font.Name);
    // Points through twips to pixels of the box, so a text keeps its size against the chart
    // whatever the output device.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(vq::TwipsToPixelsY(vq::PointsToTwips(font.Size))))));
    f.setItalic(font.Italic);
    f.setBold(font.Bold);
    f.setUnderline(font.Underline);
    return f;
}

void ChartPictureSurface::Text(double x, double y, const QString& text, const ChartFont& font, long colour)
{
    QPainter& p = painter();
    const QFont f = qfont(font);
    p.setFont(f);
    p.setPen(vq::ColorFromLong(colour));
    const QFontMetricsF fm(f);
    const QPointF topLeft = map(x, y);
    // drawText expects the baseline, so the ascent moves the text down from its top edge.
    p.drawText(QPointF(topLeft.x(), topLeft.y() + fm.ascent()), text);
}

double ChartPictureSurface::TextWidth(const QString& text, const ChartFont& font) const
{
    // The absolute factor keeps the extent positive on a reversed axis.
    return QFontMetricsF(qfont(font)).horizontalAdvance(text) / std::fabs(m_sx);
}

double ChartPictureSurface::TextHeight(const QString&, const ChartFont& font) const
{
    return QFontMetricsF(qfont(font)).height() / std::fabs(m_sy);
}
