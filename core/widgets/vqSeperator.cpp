/*
 * Shares the width of a container between two bound controls. Mouse events of the inner picture
 * arrive through an event filter and become start, move and end calls; Sync makes the same three
 * calls itself, so a placement by the host meets the same limits as a drag. The calls share
 * m_grabOffset: above zero means a drag is running, zero means none. Limits are worked out in
 * twips, and the final geometry is set in whole pixels.
 */
#include "vqSeperator.h"

#include "ControlProperties.h"
#include "RuntimeError.h"
#include "Units.h"

#include <QMouseEvent>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

QString label(const char* procedure)
{
    return QStringLiteral("vqSeperator: ") + QLatin1String(procedure);
}

int toTwips(int pixels)
{
    return static_cast<int>(std::lround(vq::PixelsToTwipsX(pixels)));
}

int toPixels(double twips)
{
    return static_cast<int>(std::lround(vq::TwipsToPixelsX(twips)));
}

} // namespace

vqSeperator::vqSeperator(QWidget* parent)
    : QWidget(parent), m_picSeperator(new QWidget(this))
{
    setObjectName(QStringLiteral("vqSeperator"));
    m_picSeperator->setObjectName(QStringLiteral("picSeperator"));
    m_picSeperator->setAutoFillBackground(true);
    m_picSeperator->setCursor(Qt::SplitHCursor);
    // The picture covers the divider and gets the mouse first; the filter passes its events to
    // eventFilter below.
    m_picSeperator->installEventFilter(this);
    // First placement: the container's back colour.
    setBackColor(parent ? vq::ColorToLong(parent->palette().color(QPalette::Window)) : vq::vbButtonFace);
}

vqSeperator::~vqSeperator() = default;

void vqSeperator::setBackColor(long value)
{
    vq::TrapOk(label("BackColor"), [&] {
        // The colour is worked out before anything is stored, so an error raised here keeps the
        // old number and palette.
        const QColor colour = ControlColourCheck(value);
        m_backColor = value;
        QPalette pal = m_picSeperator->palette();
        pal.setColor(QPalette::Window, colour);
        m_picSeperator->setPalette(pal);
    });
}

int vqSeperator::Left() const
{
    return toTwips(x());
}

bool vqSeperator::Sync(QWidget* ctlLeft, QWidget* ctlRight, int sepLeft, int ctlLeftMin, int ctlRightMin)
{
    return vq::Trap(label("Sync"), false, [&] {
        if (!ctlLeft || !ctlRight) {
            setEnabled(false);
            vq::Raise(vq::errObjectNotSet);
        }
        m_left = ctlLeft;
        m_right = ctlRight;
        m_leftMin = std::max(ctlLeftMin, kMinimumTwips);
        m_rightMin = std::max(ctlRightMin, kMinimumTwips);
        move(toPixels(sepLeft), y());
        // A drag of nothing at the stored place applies the limits and lays out both controls.
        SE_SeperatorStart(sepLeft);
        SE_SeperatorMove(sepLeft);
        SE_SeperatorEnd();
        setEnabled(true);
        return true;
    });
}

bool vqSeperator::SE_SeperatorStart(double x)
{
    return vq::Trap(label("SE_SeperatorStart"), false, [&] {
        // The added 1 keeps the offset above zero for a grab at x = 0, which would otherwise read
        // as no drag.
        m_grabOffset = static_cast<int>(std::lround(x + 1));
        // The right control's edge is remembered here and the moves of this drag measure from it,
        // so it holds while the control's left side and width change.
        if (m_right) {
            m_rightLeftAtStart = toTwips(m_right->x());
            m_rightWidthAtStart = toTwips(m_right->width());
        }
        m_leftMin = std::max(m_leftMin, kMinimumTwips);
        m_rightMin = std::max(m_rightMin, kMinimumTwips);
        return true;
    });
}

bool vqSeperator::SE_SeperatorMove(double x)
{
    return vq::Trap(label("SE_SeperatorMove"), false, [&] {
        if (m_grabOffset <= 0)
            return false;
        if (!m_left || !m_right) {
            setEnabled(false);
            vq::Raise(vq::errObjectNotSet);
        }
        const int leftLeft = toTwips(m_left->x());
        const int width = toTwips(this->width());
        const int rightEdgeNow = toTwips(m_right->x() + m_right->width());
        // x counts from the divider, which moves with the drag, so the current Left() is added
        // back. Grabbed at x = 30 the offset is 31; with Left() at 3000 and x at 90, b becomes
        // 3059.
        int b = static_cast<int>(std::lround(Left() + x - m_grabOffset));
        if (b < leftLeft + m_leftMin)
            b = leftLeft + m_leftMin;
        int rightLeft = b + width;
        const int rightEdge = m_rightLeftAtStart + m_rightWidthAtStart; // stays where it was
        int rightWidth = rightEdge - rightLeft;
        // Tested after the left limit, so the right minimum overrides it. With a divider width of
        // 60, a right edge of 6000 and a right minimum of 1500, b = 5000 would leave 940;
        // rightLeft becomes 4500 and b 4440.
        if (rightWidth < m_rightMin || rightLeft > rightEdgeNow - m_rightMin) {
            rightLeft = rightEdgeNow - m_rightMin;
            b = rightLeft - width;
        }
        // Laid out in pixels from the divider's edge, so the right edge does not drift by rounding.
        const int bPx = toPixels(b);
        const int rightEdgePx = toPixels(rightEdge);
        move(bPx, y());
        // The right minimum can push the divider past the left control's own left edge; the width
        // then stops at 0.
        m_left->setGeometry(m_left->x(), m_left->y(), std::max(0, bPx - m_left->x()), m_left->height());
        const int rightLeftPx = bPx + this->width();
        m_right->setGeometry(rightLeftPx, m_right->y(), std::max(0, rightEdgePx - rightLeftPx), m_right->height());
        return true;
    });
}

bool vqSeperator::SE_SeperatorEnd()
{
    m_grabOffset = 0;
    return true;
}

void vqSeperator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_picSeperator->setGeometry(rect());
}

bool vqSeperator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_picSeperator)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            SE_SeperatorStart(vq::PixelsToTwipsX(mouse->position().x()));
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_grabOffset > 0)
            SE_SeperatorMove(vq::PixelsToTwipsX(mouse->position().x()));
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            SE_SeperatorEnd();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}
