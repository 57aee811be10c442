// The flex grid window under the offscreen platform: what it paints and which events it raises.
#include "FlexGridView.h"
#include "Units.h"
#include "VbKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>
#include <vector>

using namespace vq;

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

QImage Shot(FlexGridView& view)
{
    Settle();
    return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool Near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

int DarkPixels(const QImage& img, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(img.pixel(x, y)) < 110)
                ++n;
    return n;
}

// Columns of 1500 twips and rows of 450 twips: whole pixels at 96 dpi (100 x 30).
void Layout(FlexGrid& g, int rows, int cols, int fixedRows = 1, int fixedCols = 1)
{
    g.setRows(rows);
    g.setCols(cols);
    g.setFixedRows(fixedRows);
    g.setFixedCols(fixedCols);
    g.setColWidth(-1, 1500);
    g.setRowHeight(-1, 450);
}

void Format(FlexGrid& g, int row, int col, long back, int alignment = flexAlignCenterCenter)
{
    g.setRow(row);
    g.setCol(col);
    g.setCellBackColor(back);
    g.setCellAlignment(alignment);
}

class FlexGridViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_DOUBLE_EQ(TwipsPerPixelX(), 15.0);
        view.resize(700, 400);
    }
    FlexGridView view;
    FlexGrid& g = view.Grid();
};

constexpr long kYellow = 0x80FFFF; // RGB(255, 255, 128)

} // namespace

TEST_F(FlexGridViewTest, EqualTextsOfAMergingRowOrColumnArePaintedAsOneBlock)
{
    Layout(g, 5, 6);
    g.setMergeCells(flexMergeFree);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            Format(g, r, c, kYellow);
    for (int c = 1; c <= 3; ++c) {
        g.setTextMatrix(2, c, "A"); // merging row
        g.setTextMatrix(3, c, "A"); // the same texts, row not merging
    }
    for (int r = 1; r <= 3; ++r)
        g.setTextMatrix(r, 5, "7");
    g.setMergeRow(2, true);
    g.setMergeCol(5, true);
    g.setRow(4);
    g.setCol(4);
    const QImage img = Shot(view);

    const QColor grid = ColorFromLong(g.GridColor());
    const QRect a1 = view.CellRect(2, 1), a2 = view.CellRect(2, 2), a3 = view.CellRect(2, 3);
    // One block: no line between its cells, one text in the middle of the whole block.
    EXPECT_TRUE(Near(img.pixelColor(a1.right(), a1.center().y()), ColorFromLong(kYellow), 10));
    EXPECT_TRUE(Near(img.pixelColor(a2.right(), a2.center().y()), ColorFromLong(kYellow), 10));
    EXPECT_TRUE(Near(img.pixelColor(a3.right(), a3.center().y()), grid, 10)); // the block's own edge
    EXPECT_EQ(DarkPixels(img, a1.adjusted(0, 0, -1, -1)), 0);
    EXPECT_GT(DarkPixels(img, a2.adjusted(0, 0, -1, -1)), 0);
    EXPECT_EQ(DarkPixels(img, a3.adjusted(0, 0, -1, -1)), 0);
    // The row below holds the same texts but does not merge: three cells, three texts.
    for (int c = 1; c <= 3; ++c) {
        const QRect cell = view.CellRect(3, c);
        EXPECT_TRUE(Near(img.pixelColor(cell.right(), cell.center().y()), grid, 10)) << c;
        EXPECT_GT(DarkPixels(img, cell.adjusted(0, 0, -1, -1)), 0) << c;
    }
    // The merging column: rows 1..3 form one block with its text in the middle row.
    const QRect v1 = view.CellRect(1, 5), v2 = view.CellRect(2, 5);
    EXPECT_TRUE(Near(img.pixelColor(v1.center().x(), v1.bottom()), ColorFromLong(kYellow), 10));
    EXPECT_EQ(DarkPixels(img, v1.adjusted(0, 0, -1, -1)), 0);
    EXPECT_GT(DarkPixels(img, v2.adjusted(0, 0, -1, -1)), 0);
}

TEST_F(FlexGridViewTest, AColumnOfWidthZeroIsNeitherPaintedNorReachable)
{
    Layout(g, 4, 5);
    const long colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x80FFFF}; // red, green, blue, yellow
    for (int c = 1; c <= 4; ++c)
        for (int r = 1; r <= 3; ++r)
            Format(g, r, c, colours[c - 1]);
    g.setColWidth(2, 0);
    g.setRow(1);
    g.setCol(1);
    const QImage img = Shot(view);

    int green = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            green += Near(img.pixelColor(x, y), Qt::green, 30) ? 1 : 0;
    EXPECT_EQ(green, 0);
    EXPECT_TRUE(view.CellRect(1, 2).isEmpty());
    EXPECT_EQ(view.CellRect(1, 3).left(), view.CellRect(1, 1).right() + 1); // blue follows red
    int row = -1, col = -1;
    ASSERT_TRUE(view.CellAt(QPoint(view.CellRect(1, 3).left(), 40), &row, &col));
    EXPECT_EQ(col, 3);

    // The arrow key steps over it, and the move raises the cell events.
    std::vector<std::string> events;
    QObject::connect(&view, &FlexGridView::RowColChange, [&] { events.push_back("RowColChange"); });
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &right);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(events, std::vector<std::string>{"RowColChange"});
}

TEST_F(FlexGridViewTest, RedrawOffThenOnRepaintsExactlyOnce)
{
    Layout(g, 30, 8);
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    view.show();
    Settle();
    view.viewport()->installEventFilter(&counter);

    g.setRedraw(false);
    for (int r = 1; r < 30; ++r)
        for (int c = 1; c < 8; ++c) {
            g.setTextMatrix(r, c, QString::number(r * c));
            if ((r + c) % 3 == 0)
                Format(g, r, c, kYellow, flexAlignRightCenter);
        }
    g.setRowHeight(3, 600);
    g.setTopRow(5);
    Settle();
    EXPECT_EQ(counter.paints, 0);
    g.setRedraw(true);
    Settle();
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(view.verticalScrollBar()->value(), 4); // the scroll position came along
}

TEST_F(FlexGridViewTest, AGridEmptiedForReloadingPaintsOnlyItsBackground)
{
    // The grid load empties the grid (no rows, no columns) before sizing it again.
    Layout(g, 20, 10);
    g.setTopRow(12);
    g.setCols(0);
    g.setRows(0);
    QImage img = Shot(view);
    const QColor bkg = ColorFromLong(g.BackColorBkg());
    EXPECT_EQ(img.pixelColor(5, 5), bkg);
    EXPECT_EQ(img.pixelColor(img.width() - 5, img.height() - 5), bkg);
    EXPECT_TRUE(view.CellRect(0, 0).isEmpty());
    int row, col;
    EXPECT_FALSE(view.CellAt(QPoint(5, 5), &row, &col));
    Layout(g, 3, 2, 1, 1);
    img = Shot(view);
    EXPECT_EQ(img.pixelColor(view.CellRect(1, 1).center()), ColorFromLong(g.BackColor()));
}

TEST_F(FlexGridViewTest, APictureIsPaintedScaledIntoItsCell)
{
    // A 40 x 20 picture, red left half, blue right half, in a cell of 160 x 40 pixels.
    Layout(g, 3, 3);
    g.setColWidth(1, 2400);
    g.setRowHeight(1, 600);
    QImage picture(40, 20, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        p.fillRect(0, 0, 20, 20, Qt::red);
        p.fillRect(20, 0, 20, 20, Qt::blue);
    }
    g.setRow(1);
    g.setCol(1);
    g.setCellPicture(picture);
    g.setRow(2);
    const QRect cell = view.CellRect(1, 1);
    ASSERT_EQ(cell.size(), QSize(160, 40));
    // Inside the grid lines 159 x 39: scale min(159 / 40, 39 / 20) = 1.95, so 78 x 39,
    // centred: left edge at (159 - 78) / 2 = 40.
    QImage img = Shot(view);
    const int x0 = cell.left() + 40, y = cell.top() + 19;
    EXPECT_TRUE(Near(img.pixelColor(x0 + 10, y), Qt::red));
    EXPECT_TRUE(Near(img.pixelColor(x0 + 68, y), Qt::blue));
    EXPECT_TRUE(Near(img.pixelColor(cell.left() + 5, y), Qt::white, 10));
    EXPECT_TRUE(Near(img.pixelColor(cell.right() - 5, y), Qt::white, 10));

    // Stretched, it covers the whole cell.
    g.setRow(1);
    g.setCellPictureAlignment(flexPicAlignStretch);
    g.setRow(2);
    img = Shot(view);
    EXPECT_TRUE(Near(img.pixelColor(cell.left() + 5, y), Qt::red));
    EXPECT_TRUE(Near(img.pixelColor(cell.right() - 5, y), Qt::blue));
    EXPECT_TRUE(Near(img.pixelColor(cell.left() + 5, cell.top() + 2), Qt::red));
}

TEST_F(FlexGridViewTest, TheWheelMovesTheTopRowOnlyWithinTheScrollableRows)
{
    Layout(g, 60, 4, 2, 1); // rows 2..59 scroll; 400 px show the 2 fixed rows and 11 more
    Settle();
    int scrolls = 0;
    QObject::connect(&view, &FlexGridView::Scroll, [&] { ++scrolls; });
    const auto wheel = [&](int notches) {
        QWheelEvent e(QPointF(50, 100), view.viewport()->mapToGlobal(QPointF(50, 100)), QPoint(),
                      QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view.viewport(), &e);
    };
    const int lines = QApplication::wheelScrollLines();
    ASSERT_EQ(g.TopRow(), 2);
    ASSERT_GT(g.MaxTopRow(), 2 + lines);

    wheel(-1); // towards the user: later rows
    EXPECT_EQ(g.TopRow(), 2 + lines);
    EXPECT_EQ(scrolls, 1);
    wheel(+10);
    EXPECT_EQ(g.TopRow(), 2); // not into the fixed rows
    EXPECT_EQ(scrolls, 2);
    wheel(+1);
    EXPECT_EQ(scrolls, 2); // nothing moved, no event
    wheel(-100);
    EXPECT_EQ(g.TopRow(), g.MaxTopRow()); // the last page, not past the last row
    EXPECT_LE(g.TopRow(), 59);
    EXPECT_EQ(view.CellRect(59, 1).bottom() < view.viewport()->height(), true);

    // Hidden rows are stepped over: from row 2, rows 3 and 4 hidden, lines rows on.
    g.setTopRow(2);
    g.setRowHeight(3, 0);
    g.setRowHeight(4, 0);
    Settle();
    wheel(-1);
    EXPECT_EQ(g.TopRow(), 4 + lines);
    // The scroll bar follows, and dragging it scrolls too.
    Settle();
    EXPECT_EQ(view.verticalScrollBar()->value(), lines);
    view.verticalScrollBar()->setValue(0);
    EXPECT_EQ(g.TopRow(), 2);
    // Fixed rows stay at the top while the others scroll.
    EXPECT_EQ(view.CellRect(0, 1).top(), 0);
}

TEST_F(FlexGridViewTest, UserActionsRaiseTheGridsEventsButCodeChangesNone)
{
    Layout(g, 10, 5);
    Settle();
    std::vector<std::string> events;
    double downX = -1, downY = -1;
    int downButton = 0;
    QObject::connect(&view, &FlexGridView::LeaveCell, [&] { events.push_back("LeaveCell"); });
    QObject::connect(&view, &FlexGridView::EnterCell, [&] { events.push_back("EnterCell"); });
    QObject::connect(&view, &FlexGridView::RowColChange, [&] { events.push_back("RowColChange"); });
    QObject::connect(&view, &FlexGridView::SelChange, [&] { events.push_back("SelChange"); });
    QObject::connect(&view, &FlexGridView::Click, [&] { events.push_back("Click"); });
    QObject::connect(&view, &FlexGridView::DblClick, [&] { events.push_back("DblClick"); });
    QObject::connect(&view, &FlexGridView::MouseUp, [&](int, int, double, double) { events.push_back("MouseUp"); });
    QObject::connect(&view, &FlexGridView::MouseDown, [&](int button, int, double x, double y) {
        events.push_back("MouseDown");
        downButton = button;
        downX = x;
        downY = y;
    });

    g.setRow(3); // code: no events
    g.setCol(2);
    g.setTopRow(2);
    g.setTopRow(1);
    EXPECT_TRUE(events.empty());

    const QPoint at = view.CellRect(4, 3).center();
    const auto mouse = [&](QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent e(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QCoreApplication::sendEvent(view.viewport(), &e);
    };
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::string>{"MouseDown", "LeaveCell", "EnterCell", "RowColChange", "SelChange",
                                                "MouseUp", "Click"}));
    EXPECT_EQ(g.Row(), 4);
    EXPECT_EQ(g.Col(), 3);
    EXPECT_EQ(downButton, vbLeftButton);
    EXPECT_DOUBLE_EQ(downX, at.x() * 15.0);
    EXPECT_DOUBLE_EQ(downY, at.y() * 15.0);
    EXPECT_EQ(view.MouseRow(), 4);
    EXPECT_EQ(view.MouseCol(), 3);

    // A double click: one DblClick, and its release raises no second Click.
    events.clear();
    mouse(QEvent::MouseButtonDblClick, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(events, (std::vector<std::string>{"DblClick", "MouseUp"}));

    // The right button does not move the current cell.
    events.clear();
    g.setRow(1);
    mouse(QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(downButton, vbRightButton);

    // Keys: KeyDown sees the key first; a handler that clears it keeps the grid still.
    int lastKey = 0;
    bool swallow = false;
    QObject::connect(&view, &FlexGridView::KeyDown, [&](int& keyCode, int) {
        lastKey = keyCode;
        if (swallow)
            keyCode = 0;
    });
    int typed = 0;
    QObject::connect(&view, &FlexGridView::KeyPress, [&](int& ascii) { typed = ascii; });
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &down);
    EXPECT_EQ(lastKey, vbKeyDown);
    EXPECT_EQ(g.Row(), 2);
    swallow = true;
    QCoreApplication::sendEvent(&view, &down);
    EXPECT_EQ(g.Row(), 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&view, &enter);
    EXPECT_EQ(lastKey, vbKeyReturn);
    EXPECT_EQ(typed, 13);
}
