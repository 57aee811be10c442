#include "CanvasShapes.h"

#include <QPainter>

#include <algorithm>

Qt::PenStyle vqCanvasPenStyle(int borderStyle)
{
    switch (borderStyle) {
    case 0: return Qt::NoPen;
    case 2: return Qt::DashLine;
    case 3: return Qt::DotLine;
    case 4: return Qt::DashDotLine;
    case 5: return Qt::DashDotDotLine;
    default: return Qt::SolidLine;
    }
}

vqCanvasLine::vqCanvasLine(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void vqCanvasLine::setLine(QPoint from, QPoint to, const QColor& color, int borderStyle, int borderWidth)
{
    m_from = from;
    m_to = to;
    m_color = color;
    m_style = borderStyle;
    m_width = std::max(1, borderWidth);
    const int pad = m_width;
    setGeometry(std::min(from.x(), to.x()) - pad, std::min(from.y(), to.y()) - pad, std::abs(to.x() - from.x()) + 2 * pad + 1,
                std::abs(to.y() - from.y()) + 2 * pad + 1);
    update();
}

void vqCanvasLine::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(m_color, m_width, vqCanvasPenStyle(m_style), Qt::FlatCap));
    p.drawLine(m_from - pos(), m_to - pos());
}

vqCanvasShape::vqCanvasShape(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void vqCanvasShape::setShape(Kind kind, const QColor& border, int borderStyle, const QColor& fill, int fillStyle)
{
    m_kind = kind;
    m_border = border;
    m_borderStyle = borderStyle;
    m_fill = fill;
    m_fillStyle = fillStyle;
    update();
}

void vqCanvasShape::paintEvent(QPaintEvent*)
{
    // Fill styles as the design stores them: 0 solid, 1 transparent, 2 to 7 hatchings.
    static const Qt::BrushStyle kFill[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
                                           Qt::BDiagPattern, Qt::FDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_kind != Rectangle);
    p.setPen(QPen(m_border, 1, vqCanvasPenStyle(m_borderStyle)));
    p.setBrush(QBrush(m_fill, kFill[std::clamp(m_fillStyle, 0, 7)]));
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_kind == Oval)
        p.drawEllipse(r);
    else if (m_kind == RoundedRectangle)
        p.drawRoundedRect(r, std::min(r.width(), r.height()) / 6, std::min(r.width(), r.height()) / 6);
    else
        p.drawRect(r);
}
