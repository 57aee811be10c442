#pragma once
// FlexGridView: the window of the program's flex grid. It owns a FlexGrid store (Grid()),
// paints it and turns the user's mouse, wheel and keys into the grid's events.
//
// Painting is virtual: only the cells in view are drawn, fixed rows and columns stay frozen
// at the top and left, merged blocks are worked out for what is in view (a block reaching
// out of view is drawn whole and clipped), pictures are scaled into their cells, the
// selection is highlighted and the current cell framed in the selection colour, with or
// without the focus.
// With the store's Redraw off nothing is repainted; switching it on repaints once.
//
// Events (the signals below) are raised for what the user does: clicks, drags, the wheel,
// the scroll bars and the keyboard. Changes made by code (setRow, setTopRow ...) raise none,
// so a fill that moves the current cell for every formatted cell stays quiet.
//
// Positions of the mouse events are twips from the top left of the cell area; the current
// cell's place for an editor is Grid().CellLeft()/CellTop()/CellWidth()/CellHeight() in the
// same twips, or CellRect() in pixels of viewport().

#include "FlexGrid.h"

#include <QAbstractScrollArea>
#include <QCache>
#include <QFont>
#include <QFontMetrics>
#include <QLine>
#include <QRawFont>

#include <memory>
#include <vector>

namespace vq {

class FlexGridView : public QAbstractScrollArea, private FlexGridListener {
    Q_OBJECT
public:
    explicit FlexGridView(QWidget* parent = nullptr);
    ~FlexGridView() override;

    FlexGrid& Grid() { return m_grid; }
    const FlexGrid& Grid() const { return m_grid; }

    // Row and column under the mouse at its last event over the grid; -1 outside the cells.
    int MouseRow() const { return m_mouseRow; }
    int MouseCol() const { return m_mouseCol; }

    // The cell's rectangle in viewport pixels with the scroll position applied (fixed cells
    // stay put); an empty rectangle for a hidden cell.
    QRect CellRect(int row, int col) const;
    // Where a cell of that alignment code shows its text across: 0 left, 1 centred, 2 right
    // (the general alignment puts numbers on the right, other texts on the left).
    static int HorizontalPlace(int alignment, const QString& text);
    // The cell at a viewport pixel; false outside the cells.
    bool CellAt(const QPoint& pixel, int* row, int* col) const;

    // Paints the cell area (as the widget does); `area` limits the work to that rectangle.
    void Paint(QPainter& painter, const QRect& area) const;

signals:
    void EnterCell();
    void LeaveCell();
    void RowColChange();
    void SelChange();
    void Scroll();
    void Click();
    void DblClick();
    // Button 1 left, 2 right, 4 middle; Shift 1 Shift, 2 Ctrl, 4 Alt; x and y in twips.
    void MouseDown(int Button, int Shift, double X, double Y);
    void MouseUp(int Button, int Shift, double X, double Y);
    // Key codes as VbKeys.h lists them. A handler that sets KeyCode (KeyAscii) to 0
    // keeps the grid from acting on the key. Connect directly (the arguments are references).
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int Shift);
    void GotFocus();
    void LostFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct FontEntry {
        static constexpr int kDigitCount = 16; // "0123456789.-+ ,E"
        FontEntry(const QFont& f, const QFontMetrics& m) : font(f), metrics(m) {}
        QFont font;
        QFontMetrics metrics;
        bool wingdingsStandIn = false; // no such font here: its check mark is drawn from Unicode
        // Numbers, most of what a grid shows, are drawn from their glyphs without text layout.
        QRawFont raw;
        bool digitGlyphs = false;
        quint32 glyph[kDigitCount] = {};
        double advance[kDigitCount] = {};
    };
    // What the painter holds during one paint, so that it is set only when it changes.
    struct PaintState {
        const FontEntry* font = nullptr;
        QColor pen;
        std::vector<QLine> lines; // grid lines of the region, drawn at its end
    };
    struct Line {
        int index; // row or column
        int pos;   // pixel of its top or left edge
        int size;  // pixels
    };
    struct Region; // one of the four quadrants being painted
    struct Mapping;

    void FlexGridChanged(unsigned changes) override;
    void ScheduleSync();
    void SyncLayout();
    Mapping MakeMapping() const;
    void CollectLines(const Mapping& m, bool rows, int first, int last, int start, int limit,
                      std::vector<Line>& out) const;
    void PaintRegion(QPainter& p, const Mapping& m, const Region& region, PaintState& state) const;
    void PaintBlock(QPainter& p, const FlexCellRange& block, const QRect& rect, PaintState& state) const;
    void PaintText(QPainter& p, const QRect& rect, const QString& text, int alignment, const FontEntry& font,
                   const QColor& color, PaintState& state) const;
    void PaintPicture(QPainter& p, const QRect& area, const QImage& picture, int alignment) const;
    const FontEntry& FontFor(std::uint32_t formatIndex, const FlexCellStyle& style) const;
    void UpdateMouse(const QPoint& pixel);
    double TwipsX(int pixels) const;
    double TwipsY(int pixels) const;
    int PageRows() const;
    // A user move of the current cell (or of the selection's far corner with `extend`),
    // with the events it raises.
    void UserMove(int row, int col, bool extend);
    void UserSelect(int row1, int col1, int row2, int col2);
    void UserScrollTo(int topRow, int leftCol);
    void Navigate(int keyCode, int shift);

    FlexGrid m_grid;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    int m_wheelRest = 0;
    bool m_dragging = false;
    bool m_afterDoubleClick = false;
    bool m_syncing = false;
    bool m_syncAgain = false;
    bool m_syncQueued = false;
    bool m_painting = false;
    mutable std::vector<std::unique_ptr<FontEntry>> m_fonts; // by format index
    mutable QCache<QString, QImage> m_scaledPictures;        // picture key and size
};

} // namespace vq
