/*
 * Paints the picture box's image on white and passes left clicks and size changes on to the
 * handlers, if set.
 */
#include "ChartPictureView.h"

#include "PictureBox.h"

#include <QMouseEvent>
#include <QPainter>

ChartPictureView::ChartPictureView(vq::PictureBox* box, QWidget* parent) : QWidget(parent), m_box(box)
{
    m_box->setChangedHandler([this] { update(); });
    setMinimumSize(200, 150);
}

ChartPictureView::~ChartPictureView() { m_box->setChangedHandler({}); }

void ChartPictureView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.drawImage(0, 0, m_box->Image());
}

void ChartPictureView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_clicked)
        m_clicked(event->position().toPoint());
}

void ChartPictureView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The box takes the new size before the resize handler runs, so a redraw started there fills
    // the new area.
    m_box->setSizePixels(size());
    if (m_resized)
        m_resized();
}
