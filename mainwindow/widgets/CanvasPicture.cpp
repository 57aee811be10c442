#include "CanvasPicture.h"

#include "Units.h"

#include <QMouseEvent>
#include <QPainter>

vqCanvasPicture::vqCanvasPicture(QWidget* parent) : QWidget(parent)
{
    m_box.setChangedHandler([this] { update(); });
}

void vqCanvasPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, m_box.Image());
    if (m_border) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void vqCanvasPicture::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_box.setSizePixels(size());
}

void vqCanvasPicture::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton && onRightClick)
        onRightClick(vq::PixelsToTwipsX(event->position().x()), vq::PixelsToTwipsY(event->position().y()));
    QWidget::mouseReleaseEvent(event);
}

void vqCanvasPicture::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onDoubleClick)
        onDoubleClick();
    QWidget::mouseDoubleClickEvent(event);
}
