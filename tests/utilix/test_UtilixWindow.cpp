// Windows: drawing lock, placement, client and work areas, metrics, mouse capture, scrolling.
#include "UtilixTestSupport.h"

#include "Units.h"

#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

namespace {

using UtilixWindowTest = UtilixTest;

// Pixels to twips rounded as CLng rounds (halves to even).
std::int32_t twipsX(int px) { return static_cast<std::int32_t>(vq::RoundBankers(vq::PixelsToTwipsX(px))); }
std::int32_t twipsY(int px) { return static_cast<std::int32_t>(vq::RoundBankers(vq::PixelsToTwipsY(px))); }

TEST_F(UtilixWindowTest, OneWindowAtATimeHoldsTheDrawingLock)
{
    QWidget first, second;
    EXPECT_TRUE(utx.WndLock(&first, "ignored caption"));
    EXPECT_FALSE(first.updatesEnabled());
    EXPECT_FALSE(utx.WndLock(&second)) << "another window holds the lock";
    EXPECT_TRUE(second.updatesEnabled());
    EXPECT_TRUE(utx.WndUnLock());
    EXPECT_TRUE(first.updatesEnabled());

    EXPECT_TRUE(utx.WndLock(&second));
    EXPECT_TRUE(utx.WndLock(nullptr)) << "handle 0 releases";
    EXPECT_TRUE(second.updatesEnabled());

    clsUtilix locked;
    EXPECT_TRUE(utx.WndLock(&first));
    EXPECT_TRUE(locked.WndUnLock()) << "release works without unlocking the object";
    EXPECT_TRUE(first.updatesEnabled());
}

TEST_F(UtilixWindowTest, PlacementIsTheNormalRectangleInPixels)
{
    QWidget window;
    window.setGeometry(100, 120, 300, 200);
    window.show();
    QApplication::processEvents();
    const WINDOWPLACEMENT p = utx.WndPlacementGet(&window);
    EXPECT_EQ(p.Length, 44u);
    EXPECT_EQ(p.showCmd, 1u);
    EXPECT_EQ(p.rcNormalPosition.left, 100);
    EXPECT_EQ(p.rcNormalPosition.top, 120);
    EXPECT_EQ(p.rcNormalPosition.Right, 400);
    EXPECT_EQ(p.rcNormalPosition.Bottom, 320);

    window.showMaximized();
    QApplication::processEvents();
    const WINDOWPLACEMENT max = utx.WndPlacementGet(&window);
    EXPECT_EQ(max.showCmd, 3u);
    EXPECT_EQ(max.rcNormalPosition.Right - max.rcNormalPosition.left, 300) << "the size it returns to";
    EXPECT_EQ(utx.WndPlacementGet(nullptr).Length, 0u);
}

TEST_F(UtilixWindowTest, ClientAndScreenWorkAreasInTwips)
{
    QWidget plain;
    plain.resize(200, 100);
    RECT r = utx.ObjGetWorkArea(&plain);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.Right, twipsX(200));
    EXPECT_EQ(r.Bottom, twipsY(100));

    QFrame framed;
    framed.setFrameStyle(QFrame::Box | QFrame::Plain);
    framed.setLineWidth(3);
    framed.resize(200, 100);
    r = utx.ObjGetWorkArea(&framed);
    EXPECT_EQ(r.Right, twipsX(194)) << "the client area lies inside the frame";
    EXPECT_EQ(r.Bottom, twipsY(94));

    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const RECT screen = utx.ScrGetWorkArea();
    EXPECT_EQ(screen.left, twipsX(avail.left()));
    EXPECT_EQ(screen.Right, twipsX(avail.left() + avail.width()));
    EXPECT_EQ(screen.Bottom, twipsY(avail.top() + avail.height()));

    const RECT made = utx.RectGet(1, 2, 3, 4);
    EXPECT_EQ(made.left + made.top + made.Right + made.Bottom, 10);
}

TEST_F(UtilixWindowTest, SystemMetricsComeFromTheScreenAndTheStyle)
{
    QStyle* style = QApplication::style();
    EXPECT_EQ(utx.SysGetMetrics(0), QGuiApplication::primaryScreen()->geometry().width());
    EXPECT_EQ(utx.SysGetMetrics(2), style->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_EQ(utx.SysGetMetrics(11), style->pixelMetric(QStyle::PM_LargeIconSize));
    EXPECT_EQ(utx.SysGetMetrics(21), style->pixelMetric(QStyle::PM_ScrollBarExtent));
    EXPECT_EQ(utx.SysGetMetrics(9999), 0);
}

TEST_F(UtilixWindowTest, MouseCaptureIsTakenAndReleased)
{
    QWidget window;
    window.resize(100, 100);
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(utx.MseCapture(&window), &window);
    EXPECT_EQ(utx.MseCaptureGetHandle(), &window);
    EXPECT_EQ(utx.MseCapture(nullptr), nullptr);
    EXPECT_EQ(utx.MseCaptureGetHandle(), nullptr);

    QWidget hidden;
    EXPECT_EQ(utx.MseCapture(&hidden), nullptr) << "a hidden window cannot hold the capture";
}

TEST_F(UtilixWindowTest, ScrollInfoAndPageMoves)
{
    QPlainTextEdit box;
    showScrolling(box, QSize(200, 100), 200);
    const QScrollBar* bar = box.verticalScrollBar();
    ASSERT_GT(bar->maximum(), bar->pageStep());

    SCROLLINFO info = utx.ScrollGetInfo(&box, sbVertInfo);
    EXPECT_EQ(info.cbSize, 28u);
    EXPECT_EQ(info.fMask, 0x17u);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nPage, static_cast<std::uint32_t>(bar->pageStep()));
    // The Windows range holds the last page: the last position is nMax - nPage + 1.
    EXPECT_EQ(info.nMax - static_cast<std::int32_t>(info.nPage) + 1, bar->maximum());
    EXPECT_EQ(info.nPos, 0);

    // A text box pages by its visible height, which may come to a line more than its page
    // step in whole lines, depending on the font.
    const int page = bar->pageStep();
    EXPECT_TRUE(utx.ScrollMove(&box, sbVertMove, sbdPageRight));
    EXPECT_GE(bar->value(), page);
    EXPECT_LE(bar->value(), page + 1);
    EXPECT_EQ(utx.ScrollGetInfo(&box, sbVertInfo).nPos, bar->value());
    EXPECT_TRUE(utx.ScrollMove(&box, sbVertMove, sbdPageLeft));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(utx.ScrollMove(&box, sbHorMove, sbdPageRight)) << "nothing to scroll is no error";
    EXPECT_EQ(bar->value(), 0);
}

} // namespace
