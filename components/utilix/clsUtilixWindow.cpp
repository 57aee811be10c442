// clsUtilix: windows, scrolling, mouse, cursor, screen and system metrics.

#include "clsUtilix.h"

#include "clsUtilixMember.h"
#include "Units.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleHints>
#include <QWidget>

namespace {

// The one window whose drawing is locked, as the system allows one at a time.
QPointer<QWidget>& lockedWindow()
{
    static QPointer<QWidget> window;
    return window;
}

void releaseWindowLock()
{
    if (QWidget* window = lockedWindow()) {
        window->setUpdatesEnabled(true);
        window->update();
    }
    lockedWindow() = nullptr;
}

std::int32_t twipsX(double pixels) { return utx::RoundInt(vq::PixelsToTwipsX(pixels)); }
std::int32_t twipsY(double pixels) { return utx::RoundInt(vq::PixelsToTwipsY(pixels)); }

RECT twipsRect(const QRect& pixels)
{
    RECT r;
    r.left = twipsX(pixels.left());
    r.top = twipsY(pixels.top());
    r.Right = twipsX(pixels.left() + pixels.width());
    r.Bottom = twipsY(pixels.top() + pixels.height());
    return r;
}

// The scroll bar of a scroll area (or the scroll bar itself) in that orientation.
QScrollBar* scrollBarOf(const QWidget* widget, Qt::Orientation orientation)
{
    if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
        return orientation == Qt::Horizontal ? area->horizontalScrollBar() : area->verticalScrollBar();
    if (auto* bar = qobject_cast<QScrollBar*>(const_cast<QWidget*>(widget)); bar && bar->orientation() == orientation)
        return bar;
    return nullptr;
}

// The Windows scroll codes SB_LINEUP .. SB_BOTTOM as slider actions.
QAbstractSlider::SliderAction scrollAction(std::int32_t code)
{
    switch (code) {
    case 0: return QAbstractSlider::SliderSingleStepSub;
    case 1: return QAbstractSlider::SliderSingleStepAdd;
    case sbdPageLeft: return QAbstractSlider::SliderPageStepSub;
    case sbdPageRight: return QAbstractSlider::SliderPageStepAdd;
    case 6: return QAbstractSlider::SliderToMinimum;
    case 7: return QAbstractSlider::SliderToMaximum;
    default: return QAbstractSlider::SliderNoAction;
    }
}

int styleMetric(QStyle::PixelMetric metric)
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) ? QApplication::style()->pixelMetric(metric) : 0;
}

} // namespace

bool clsUtilix::WndLock(QWidget* lngWindowHandle, const QString& strWindowCaption)
{
    Q_UNUSED(strWindowCaption);
    return Member("WndLock", false, [&] {
        if (!lngWindowHandle) {
            releaseWindowLock();
            return true;
        }
        QWidget* held = lockedWindow();
        if (held && held != lngWindowHandle)
            return false;
        lngWindowHandle->setUpdatesEnabled(false);
        lockedWindow() = lngWindowHandle;
        return true;
    });
}

bool clsUtilix::WndUnLock()
{
    return MemberUnlocked("WndUnLock", false, [] {
        releaseWindowLock();
        return true;
    });
}

bool clsUtilix::WndSetActive(QWidget* lngWindowHandle)
{
    return Member("WndSetActive", false, [&] {
        if (!lngWindowHandle)
            return false;
        QWidget* window = lngWindowHandle->window();
        if (!window->isVisible())
            return false;
        window->raise();
        window->activateWindow();
        return true;
    });
}

WINDOWPLACEMENT clsUtilix::WndPlacementGet(const QWidget* wndWindow)
{
    return Member("WndPlacementGet", WINDOWPLACEMENT{}, [&] {
        if (!wndWindow)
            vq::Raise(vq::errObjectRequired);
        WINDOWPLACEMENT p;
        p.Length = sizeof(WINDOWPLACEMENT);
        p.showCmd = wndWindow->isMinimized() ? 2 : wndWindow->isMaximized() ? 3 : 1;
        p.ptMinPosition = {-1, -1};
        p.ptMaxPosition = {-1, -1};
        // The normal rectangle as Qt's geometry (which setGeometry restores); a maximised or
        // minimised window reports the one it returns to.
        QRect normal = wndWindow->geometry();
        if (wndWindow->isWindow() && (wndWindow->isMaximized() || wndWindow->isMinimized() || wndWindow->isFullScreen())
            && wndWindow->normalGeometry().isValid())
            normal = wndWindow->normalGeometry();
        p.rcNormalPosition = {normal.left(), normal.top(), normal.left() + normal.width(), normal.top() + normal.height()};
        return p;
    });
}

RECT clsUtilix::ObjGetWorkArea(const QWidget* objObject)
{
    return Member("ObjGetWorkArea", RECT{}, [&] {
        if (!objObject)
            vq::Raise(vq::errObjectRequired);
        // The client area: a scroll area's viewport, a frame's inside, else the whole widget.
        QSize client = objObject->contentsRect().size();
        if (const auto* area = qobject_cast<const QAbstractScrollArea*>(objObject))
            client = area->viewport()->size();
        return twipsRect(QRect(QPoint(0, 0), client));
    });
}

RECT clsUtilix::ScrGetWorkArea()
{
    return Member("ScrGetWorkArea", RECT{}, [&] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen)
            vq::Raise(vq::errDeviceUnavailable);
        return twipsRect(screen->availableGeometry());
    });
}

RECT clsUtilix::RectGet(std::int32_t lngLeft, std::int32_t lngTop, std::int32_t lngRight, std::int32_t lngBottom)
{
    return Member("RectGet", RECT{}, [&] { return RECT{lngLeft, lngTop, lngRight, lngBottom}; });
}

POINTAPI clsUtilix::CrsGetPosition()
{
    return Member("CrsGetPosition", POINTAPI{}, [&] {
        const QPoint pos = QCursor::pos();
        return POINTAPI{pos.x(), pos.y()};
    });
}

std::int32_t clsUtilix::SysGetMetrics(std::int32_t lngItem)
{
    return MemberUnlocked("SysGetMetrics", std::int32_t(0), [&]() -> std::int32_t {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const QRect full = screen ? screen->geometry() : QRect();
        const QRect avail = screen ? screen->availableGeometry() : QRect();
        const QRect virt = screen ? screen->virtualGeometry() : QRect();
        const int drag = QGuiApplication::instance() ? QGuiApplication::styleHints()->startDragDistance() : 4;
        switch (lngItem) {
        case 0: return full.width();                                   // SM_CXSCREEN
        case 1: return full.height();                                  // SM_CYSCREEN
        case 2: case 3: case 20: case 21:                              // scroll bar width, arrow sizes
            return styleMetric(QStyle::PM_ScrollBarExtent);
        case 4: case 30: case 31:                                      // caption, caption buttons
            return styleMetric(QStyle::PM_TitleBarHeight);
        case 5: case 6: return 1;                                      // SM_CXBORDER, SM_CYBORDER
        case 7: case 8: return styleMetric(QStyle::PM_DefaultFrameWidth); // dialog frame
        case 9: case 10: return styleMetric(QStyle::PM_ScrollBarSliderMin); // thumb sizes
        case 11: case 12: return styleMetric(QStyle::PM_LargeIconSize);    // SM_CXICON, SM_CYICON
        case 13: case 14: return 32;                                   // cursor size
        case 15: {                                                     // SM_CYMENU
            const QFontMetrics fm(QGuiApplication::instance() ? QGuiApplication::font() : QFont());
            return fm.height() + 2 * styleMetric(QStyle::PM_MenuBarVMargin) + 2 * styleMetric(QStyle::PM_MenuBarPanelWidth) + 4;
        }
        case 16: return avail.width();                                 // SM_CXFULLSCREEN
        case 17: return avail.height() - styleMetric(QStyle::PM_TitleBarHeight);
        case 19: return 1;                                             // SM_MOUSEPRESENT
        case 23: return 0;                                             // SM_SWAPBUTTON
        case 32: case 33: return styleMetric(QStyle::PM_MdiSubWindowFrameWidth); // sizing frame
        case 36: case 37: case 68: case 69: return drag;               // double-click and drag areas
        case 43: return 3;                                             // SM_CMOUSEBUTTONS
        case 45: case 46: return 2;                                    // SM_CXEDGE, SM_CYEDGE
        case 49: case 50: return styleMetric(QStyle::PM_SmallIconSize);    // SM_CXSMICON
        case 61: return avail.width();                                 // SM_CXMAXIMIZED
        case 62: return avail.height();
        case 71: return styleMetric(QStyle::PM_IndicatorWidth);        // SM_CXMENUCHECK
        case 72: return styleMetric(QStyle::PM_IndicatorHeight);
        case 76: return virt.left();                                   // virtual screen
        case 77: return virt.top();
        case 78: return virt.width();
        case 79: return virt.height();
        case 80: return static_cast<std::int32_t>(QGuiApplication::screens().size()); // SM_CMONITORS
        default: return 0;
        }
    });
}

QWidget* clsUtilix::MseCapture(QWidget* lngHandle)
{
    return Member("MseCapture", static_cast<QWidget*>(nullptr), [&]() -> QWidget* {
        if (QWidget* holder = QWidget::mouseGrabber(); holder && holder != lngHandle)
            holder->releaseMouse();
        // Only a widget on screen receives the mouse; a hidden one cannot hold the capture.
        if (!lngHandle || !lngHandle->isVisible())
            return nullptr;
        try {
            lngHandle->grabMouse();
            return QWidget::mouseGrabber() == lngHandle ? lngHandle : nullptr;
        } catch (...) {
            lngHandle->releaseMouse();
            throw;
        }
    });
}

QWidget* clsUtilix::MseCaptureGetHandle()
{
    return Member("MseCaptureGetHandle", static_cast<QWidget*>(nullptr), [] { return QWidget::mouseGrabber(); });
}

bool clsUtilix::ScrollMove(QWidget* lngHandle, enScrollBarValue enScrollBar, std::int32_t enDirection)
{
    return Member("ScrollMove", false, [&] {
        if (!lngHandle)
            vq::Raise(vq::errObjectRequired);
        // Like the scroll message, a bar or code the window has no use for changes nothing.
        QScrollBar* bar = nullptr;
        if (enScrollBar == sbHorMove)
            bar = scrollBarOf(lngHandle, Qt::Horizontal);
        else if (enScrollBar == sbVertMove)
            bar = scrollBarOf(lngHandle, Qt::Vertical);
        if (bar)
            bar->triggerAction(scrollAction(enDirection));
        return true;
    });
}

SCROLLINFO clsUtilix::ScrollGetInfo(const QWidget* lngHandle, enScrollBarValue enScrollBar)
{
    return Member("ScrollGetInfo", SCROLLINFO{}, [&] {
        if (!lngHandle)
            vq::Raise(vq::errObjectRequired);
        SCROLLINFO info;
        info.cbSize = sizeof(SCROLLINFO);
        info.fMask = 0x17; // SIF_ALL: range, page, position and track position
        const QScrollBar* bar = scrollBarOf(lngHandle, enScrollBar == sbVertInfo ? Qt::Vertical : Qt::Horizontal);
        if (!bar)
            bar = qobject_cast<const QScrollBar*>(lngHandle);
        if (!bar)
            return info;
        // The Windows range includes the page: the last position is nMax - nPage + 1.
        info.nMin = bar->minimum();
        info.nPage = static_cast<std::uint32_t>(std::max(bar->pageStep(), 0));
        info.nMax = bar->maximum() + std::max(bar->pageStep(), 1) - 1;
        info.nPos = bar->value();
        info.nTrackPos = bar->sliderPosition();
        return info;
    });
}
