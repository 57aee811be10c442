// FlexGridView: scroll bars, the wheel, the keyboard, the mouse and the grid's events.
// Painting is in FlexGridViewPaint.cpp.
#include "FlexGridView.h"

#include "RuntimeError.h"
#include "Units.h"
#include "VbKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace vq {

FlexGridView::FlexGridView(QWidget* parent)
    : QAbstractScrollArea(parent)
{
    // From here on store changes arrive in FlexGridChanged, so the first SyncLayout below already
    // runs with the view listening.
    m_grid.setListener(this);
    setFocusPolicy(Qt::StrongFocus);
    // Qt no longer clears the background before a paint, so Paint has to cover the whole exposed
    // area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_scaledPictures.setMaxCost(64 * 1024); // kilobytes of scaled pictures kept
    SyncLayout();
}

FlexGridView::~FlexGridView()
{
    // The grid is a member and outlives this body; detaching it first means it can't call back
    // into a view that is being torn down.
    m_grid.setListener(nullptr);
}

double FlexGridView::TwipsX(int pixels) const
{
    return PixelsToTwipsX(pixels);
}

double FlexGridView::TwipsY(int pixels) const
{
    return PixelsToTwipsY(pixels);
}

// ---- Store changes and scroll bars -----------------------------------------------------------

void FlexGridView::FlexGridChanged(unsigned changes)
{
    // Cached fonts are built from format and grid settings, so a change of appearance makes them
    // stale.
    if (changes & Appearance)
        m_fonts.clear();
    // Changes the store reports while SyncLayout runs, such as from setClientSize, must not start
    // another sync; they just repaint.
    if (!m_syncing) {
        // Layout work (prefix sums, scroll ranges) waits for the event loop, so a loop of size
        // changes costs one sync; after Redraw it is done at once, before the one repaint.
        if (changes & Redrawn)
            SyncLayout();
        else if (changes & Layout)
            ScheduleSync();
        else if (changes & (FlexGridListener::Scroll | Appearance))
            SyncLayout();
    }
    viewport()->update();
}

void FlexGridView::ScheduleSync()
{
    if (m_syncQueued)
        return;
    // Further requests find this flag set and return, so changing 1000 row heights in a loop
    // queues one timer. The timer is bound to this view and is dropped if the view is destroyed
    // first.
    m_syncQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_syncQueued = false;
        SyncLayout();
    });
}

// Counts visible rows from the top row up to, but not including, the one at the bottom edge, which
// may be cut off. With the top row at visible index 3 and the bottom one at 13 the page is 10.
// When no row reaches the edge, the count runs to the end of the grid. The result is at least 1,
// so paging still moves when one row fills the window.
int FlexGridView::PageRows() const
{
    const FlexGrid& g = m_grid;
    if (g.Rows() <= g.FixedRows())
        return 1;
    const int bottom = g.RowAtY(g.ClientHeight() - 1);
    const int end = bottom < 0 ? g.Rows() : bottom;
    return std::max(1, g.VisibleRowIndex(end) - g.VisibleRowIndex(g.TopRow()));
}

// Passes the viewport size to the store, then sets both scroll bars from the store's answers. Bar
// values are indexes among visible rows and columns, not row numbers, so hidden ones take no
// scroll range. While m_syncing is set, scrollContentsBy ignores the bar movements made here,
// which would otherwise raise Scroll as if the user had scrolled.
void FlexGridView::SyncLayout()
{
    // Setting a range can show or hide a bar, which resizes the viewport and re-enters through
    // resizeEvent. The nested call just asks the running loop for another pass.
    if (m_syncing) {
        m_syncAgain = true;
        return;
    }
    m_syncing = true;
    TrapOk(QStringLiteral("FlexGridView: SyncLayout"), [&] {
        FlexGrid& g = m_grid;
        // Showing or hiding a scroll bar resizes the viewport: a few passes settle it.
        for (int pass = 0; pass < 4; ++pass) {
            m_syncAgain = false;
            g.setClientSize(static_cast<int>(std::lround(TwipsX(viewport()->width()))),
                            static_cast<int>(std::lround(TwipsY(viewport()->height()))));
            QScrollBar* v = verticalScrollBar();
            const bool rows = g.Rows() > g.FixedRows();
            // The range comes before the value, because Qt clamps a value to the range in force
            // when it is set.
            v->setRange(0, rows ? g.VisibleRowIndex(g.MaxTopRow()) : 0);
            v->setSingleStep(1);
            v->setPageStep(PageRows());
            v->setValue(rows ? g.VisibleRowIndex(g.TopRow()) : 0);

            QScrollBar* h = horizontalScrollBar();
            const bool cols = g.Cols() > g.FixedCols();
            // Same page rule as PageRows, applied to columns: the one at the right edge is left
            // out, and a negative result means the columns end before it.
            const int right = g.ColAtX(g.ClientWidth() - 1);
            const int colPage = cols ? std::max(1, g.VisibleColIndex(right < 0 ? g.Cols() : right)
                                                       - g.VisibleColIndex(g.LeftCol()))
                                     : 1;
            h->setRange(0, cols ? g.VisibleColIndex(g.MaxLeftCol()) : 0);
            h->setSingleStep(1);
            h->setPageStep(colPage);
            h->setValue(cols ? g.VisibleColIndex(g.LeftCol()) : 0);
            // No resize arrived during this pass, so the sizes used are final. The limit of four
            // ends the loop if the two bars keep switching each other on and off.
            if (!m_syncAgain)
                break;
        }
    });
    m_syncing = false;
}

void FlexGridView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    SyncLayout();
}

void FlexGridView::scrollContentsBy(int, int)
{
    // The bar was moved by SyncLayout, not by the user.
    if (m_syncing)
        return;
    TrapOk(QStringLiteral("FlexGridView: Scroll"), [&] {
        const FlexGrid& g = m_grid;
        // Both bars are read afresh instead of using the deltas. An axis with nothing to scroll
        // passes its present position, which UserScrollTo leaves alone.
        const int top = g.Rows() > g.FixedRows() ? g.RowAtVisibleIndex(verticalScrollBar()->value()) : g.TopRow();
        const int left = g.Cols() > g.FixedCols() ? g.ColAtVisibleIndex(horizontalScrollBar()->value()) : g.LeftCol();
        UserScrollTo(top, left);
    });
}

// ---- User moves and their events ---------------------------------------------------------------

void FlexGridView::UserScrollTo(int topRow, int leftCol)
{
    FlexGrid& g = m_grid;
    const int oldTop = g.TopRow();
    const int oldLeft = g.LeftCol();
    if (g.Rows() > g.FixedRows())
        g.setTopRow(topRow);
    if (g.Cols() > g.FixedCols())
        g.setLeftCol(leftCol);
    // Compares what the store holds now, not what was asked for, so a request that changed nothing
    // raises no Scroll.
    if (g.TopRow() != oldTop || g.LeftCol() != oldLeft)
        emit Scroll();
}

// Raises events in a fixed order: LeaveCell while the old cell is still current, then the move and
// any scrolling, then EnterCell, RowColChange, SelChange and Scroll. With extend the current cell
// stays and the selection's far corner moves, so the three cell events are not raised.
void FlexGridView::UserMove(int row, int col, bool extend)
{
    FlexGrid& g = m_grid;
    const int oldRow = g.Row(), oldCol = g.Col(), oldRowSel = g.RowSel(), oldColSel = g.ColSel();
    const bool moves = !extend && (row != oldRow || col != oldCol);
    if (moves)
        emit LeaveCell();
    if (extend) {
        g.setRowSel(row);
        g.setColSel(col);
    } else {
        g.setRow(row);
        g.setCol(col);
    }
    const bool scrolled = g.ShowCell(row, col);
    if (moves) {
        emit EnterCell();
        emit RowColChange();
    }
    if (g.Row() != oldRow || g.Col() != oldCol || g.RowSel() != oldRowSel || g.ColSel() != oldColSel)
        emit SelChange();
    if (scrolled)
        emit Scroll();
}

// A whole column or row chosen through its fixed cell.
void FlexGridView::UserSelect(int row1, int col1, int row2, int col2)
{
    FlexGrid& g = m_grid;
    const int oldRow = g.Row(), oldCol = g.Col(), oldRowSel = g.RowSel(), oldColSel = g.ColSel();
    // Follows the event order of UserMove but does not call ShowCell, because the callers start
    // the selection at the top row or left column already in view.
    const bool moves = row1 != oldRow || col1 != oldCol;
    if (moves)
        emit LeaveCell();
    g.setRow(row1);
    g.setCol(col1);
    g.setRowSel(row2);
    g.setColSel(col2);
    if (moves) {
        emit EnterCell();
        emit RowColChange();
    }
    if (g.Row() != oldRow || g.Col() != oldCol || g.RowSel() != oldRowSel || g.ColSel() != oldColSel)
        emit SelChange();
}

// ---- Wheel and keyboard -------------------------------------------------------------------------

void FlexGridView::wheelEvent(QWheelEvent* event)
{
    // Accepted even when nothing scrolls, so a wheel turn at the end of the grid does not go on to
    // scroll a parent widget.
    event->accept();
    TrapOk(QStringLiteral("FlexGridView: MouseWheel"), [&] {
        const FlexGrid& g = m_grid;
        const bool horizontal = event->angleDelta().y() == 0 && event->angleDelta().x() != 0;
        m_wheelRest += horizontal ? event->angleDelta().x() : event->angleDelta().y();
        // A standard wheel notch is 120 units; fine-grained wheels send less, and the remainder is
        // kept for the next event. Three turns of 50 add up to 150, giving one notch and a rest of
        // 30. Division truncates towards zero, so turns the other way add up the same with a
        // negative rest.
        const int notches = m_wheelRest / 120;
        m_wheelRest -= notches * 120;
        if (notches == 0)
            return;
        // Away from the user (a positive turn) shows earlier rows.
        const int lines = notches * QApplication::wheelScrollLines();
        if (horizontal) {
            if (g.Cols() <= g.FixedCols())
                return;
            const int index = std::clamp(g.VisibleColIndex(g.LeftCol()) - lines, 0, g.VisibleColIndex(g.MaxLeftCol()));
            UserScrollTo(g.TopRow(), g.ColAtVisibleIndex(index));
        } else {
            if (g.Rows() <= g.FixedRows())
                return;
            // Works on visible indexes so hidden rows don't use up wheel lines. From index 5, one
            // notch at three lines per notch goes to 2; at index 1 it stops at 0.
            const int index = std::clamp(g.VisibleRowIndex(g.TopRow()) - lines, 0, g.VisibleRowIndex(g.MaxTopRow()));
            UserScrollTo(g.RowAtVisibleIndex(index), g.LeftCol());
        }
    });
}

// Works out the target cell for a navigation key and hands it to UserMove. With Shift it starts
// from the selection's far corner, otherwise from the current cell, so repeated Shift moves keep
// growing the same selection.
void FlexGridView::Navigate(int keyCode, int shift)
{
    const FlexGrid& g = m_grid;
    if (g.Rows() <= g.FixedRows() || g.Cols() <= g.FixedCols())
        return;
    const bool extend = (shift & vbShiftMask) != 0;
    const bool ctrl = (shift & vbCtrlMask) != 0;
    int r = extend ? g.RowSel() : g.Row();
    int c = extend ? g.ColSel() : g.Col();
    // The search starts one before the first scrollable row, so that row itself is a candidate;
    // lastRow starts one past the end for the same reason.
    const int firstRow = g.NextVisibleRow(g.FixedRows() - 1, +1);
    const int lastRow = g.NextVisibleRow(g.Rows(), -1);
    const int firstCol = g.NextVisibleCol(g.FixedCols() - 1, +1);
    const int lastCol = g.NextVisibleCol(g.Cols(), -1);
    // All scrollable rows or columns are hidden, so there is no cell to go to.
    if (firstRow < 0 || firstCol < 0)
        return;
    // A current cell that code put on a fixed cell starts from the first scrollable one.
    r = std::max(r, g.FixedRows());
    c = std::max(c, g.FixedCols());
    // A negative result means no visible neighbour that way; the position then stays where it is.
    const auto step = [](int from, int next) { return next >= 0 ? next : from; };
    switch (keyCode) {
    case vbKeyUp: r = step(r, g.NextVisibleRow(r, -1)); break;
    case vbKeyDown: r = step(r, g.NextVisibleRow(r, +1)); break;
    case vbKeyLeft: c = step(c, g.NextVisibleCol(c, -1)); break;
    case vbKeyRight: c = step(c, g.NextVisibleCol(c, +1)); break;
    case vbKeyPageUp: r = g.RowAtVisibleIndex(std::max(0, g.VisibleRowIndex(r) - PageRows())); break;
    case vbKeyPageDown: r = g.RowAtVisibleIndex(g.VisibleRowIndex(r) + PageRows()); break;
    case vbKeyHome:
        c = firstCol;
        if (ctrl)
            r = firstRow;
        break;
    case vbKeyEnd:
        c = lastCol;
        if (ctrl)
            r = lastRow;
        break;
    // Other keys must not reach UserMove below, which could scroll the current cell into view.
    default: return;
    }
    // The start position may itself be hidden, for instance when Left or Right leaves the row
    // unchanged. The next visible row below is taken, or the first visible one if none follows.
    if (g.RowHeight(r) == 0)
        r = step(firstRow, g.NextVisibleRow(r, +1));
    if (g.ColWidth(c) == 0)
        c = step(firstCol, g.NextVisibleCol(c, +1));
    UserMove(r, c, extend);
}

// Raises KeyDown, navigates, then raises KeyPress if the key produced text. KeyDown passes keyCode
// by reference, and a handler that sets it to 0 suppresses the navigation.
void FlexGridView::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    TrapOk(QStringLiteral("FlexGridView: KeyDown"), [&] {
        int keyCode = VbKeyCode(*event);
        const int shift = VbShiftState(event->modifiers());
        if (keyCode != 0) {
            emit KeyDown(keyCode, shift);
            if (keyCode == 0) {
                handled = true;
            } else {
                Navigate(keyCode, shift);
                // The navigation keys have adjacent codes from Page Up to Down. A key outside them
                // without text, such as F5, stays unhandled and passes to the parent widget.
                handled = keyCode >= vbKeyPageUp && keyCode <= vbKeyDown;
            }
        }
        const QString text = event->text();
        if (!text.isEmpty() && text.at(0).unicode() != 0 && keyCode != vbKeyTab) {
            // This is a UTF-16 unit, so "ü" gives 252. The grid does nothing of its own with typed
            // characters, so the handler's changed value is not read back.
            int ascii = text.at(0).unicode();
            emit KeyPress(ascii);
            handled = true;
        }
    });
    if (handled)
        event->accept();
    else
        event->ignore();
}

void FlexGridView::keyReleaseEvent(QKeyEvent* event)
{
    TrapOk(QStringLiteral("FlexGridView: KeyUp"), [&] {
        int keyCode = VbKeyCode(*event);
        if (keyCode != 0)
            emit KeyUp(keyCode, VbShiftState(event->modifiers()));
    });
    event->accept();
}

// ---- Mouse -------------------------------------------------------------------------------------

void FlexGridView::UpdateMouse(const QPoint& pixel)
{
    int r = -1, c = -1;
    // Both become -1 together, whatever CellAt left in them.
    if (!CellAt(pixel, &r, &c))
        r = c = -1;
    m_mouseRow = r;
    m_mouseCol = c;
}

void FlexGridView::mousePressEvent(QMouseEvent* event)
{
    TrapOk(QStringLiteral("FlexGridView: MouseDown"), [&] {
        const QPoint pos = event->position().toPoint();
        // Done before MouseDown is raised, so its handler can read MouseRow and MouseCol for this
        // press.
        UpdateMouse(pos);
        const int shift = VbShiftState(event->modifiers());
        m_afterDoubleClick = false;
        emit MouseDown(VbMouseButton(event->button()), shift, TwipsX(pos.x()), TwipsY(pos.y()));
        if (event->button() != Qt::LeftButton)
            return;
        const FlexGrid& g = m_grid;
        int r, c;
        // The cell is looked up after MouseDown, whose handler may have scrolled or changed the
        // grid.
        if (!CellAt(pos, &r, &c))
            return;
        const int fr = g.FixedRows(), fc = g.FixedCols();
        // A press on a scrollable cell moves there and starts a drag. One on a fixed row selects
        // the column below it, one on a fixed column selects the row, and the corner where both
        // are fixed selects nothing. With ten rows and top row 4, pressing the heading of column 3
        // makes (4, 3) current and selects down to row 9.
        if (r >= fr && c >= fc) {
            UserMove(r, c, (shift & vbShiftMask) != 0);
            m_dragging = true;
        } else if (r < fr && c >= fc && g.Rows() > fr) {
            UserSelect(g.TopRow(), c, g.Rows() - 1, c);
        } else if (c < fc && r >= fr && g.Cols() > fc) {
            UserSelect(r, g.LeftCol(), r, g.Cols() - 1);
        }
    });
    event->accept();
}

void FlexGridView::mouseMoveEvent(QMouseEvent* event)
{
    TrapOk(QStringLiteral("FlexGridView: MouseMove"), [&] {
        const QPoint pos = event->position().toPoint();
        UpdateMouse(pos);
        // The button state is tested as well, so a drag whose release never arrived does not go on
        // extending the selection.
        if (!m_dragging || !(event->buttons() & Qt::LeftButton))
            return;
        const FlexGrid& g = m_grid;
        // Over fixed cells, or outside the cells where both are -1, the selection keeps its last
        // corner. Moves within the same corner cell are skipped.
        if (m_mouseRow >= g.FixedRows() && m_mouseCol >= g.FixedCols()
            && (m_mouseRow != g.RowSel() || m_mouseCol != g.ColSel()))
            UserMove(m_mouseRow, m_mouseCol, true);
    });
    event->accept();
}

void FlexGridView::mouseReleaseEvent(QMouseEvent* event)
{
    TrapOk(QStringLiteral("FlexGridView: MouseUp"), [&] {
        const QPoint pos = event->position().toPoint();
        UpdateMouse(pos);
        const bool left = event->button() == Qt::LeftButton;
        if (left)
            m_dragging = false;
        // MouseUp comes before Click, and the drag has already ended when its handler runs.
        emit MouseUp(VbMouseButton(event->button()), VbShiftState(event->modifiers()), TwipsX(pos.x()),
                     TwipsY(pos.y()));
        // The release that ends a double click raises no second click.
        if (left && !m_afterDoubleClick)
            emit Click();
        m_afterDoubleClick = false;
    });
    event->accept();
}

void FlexGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    TrapOk(QStringLiteral("FlexGridView: DblClick"), [&] {
        UpdateMouse(event->position().toPoint());
        // Qt sends this event in place of the second press, so that press raises no MouseDown and
        // moves no cell. The flag lasts until the release that follows, or is cleared by the next
        // press.
        m_afterDoubleClick = true;
        if (event->button() == Qt::LeftButton)
            emit DblClick();
    });
    event->accept();
}

void FlexGridView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    emit GotFocus();
}

void FlexGridView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The release may go to another window once focus is lost, so the drag ends here.
    m_dragging = false;
    viewport()->update();
    emit LostFocus();
}

void FlexGridView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Painting is limited to the exposed rectangle.
    Paint(painter, event->rect());
}

} // namespace vq
