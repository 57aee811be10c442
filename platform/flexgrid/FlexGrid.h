#pragma once
// FlexGrid: the cell store of the program's hierarchical flex grid.
//
// It keeps the grid's whole state and speaks the flex grid's model: Rows/Cols with fixed
// rows and columns at the top and left, TextMatrix, a current cell (Row, Col) with a
// selection reaching to (RowSel, ColSel), the scroll position (TopRow, LeftCol), column
// widths and row heights in twips (0 hides), and cell formatting addressed the flex-grid way:
// set Row and Col, then CellFontName, CellBackColor, ...; with FillStyle flexFillRepeat the
// text and the cell properties go to every cell of the selection instead.
//
// The store is headless (QtCore/QtGui); FlexGridView paints it. It tells its one listener
// (the view) what changed; while Redraw is off it only collects the changes and reports them
// once, when Redraw is switched back on.
//
// Storage: per cell one 64-bit text word (FlexGridTextPool) and, only in rows where some
// cell was formatted, a 32-bit index into a deduplicated format table; pictures sit in a
// sparse list per row. Row and column offsets are prefix sums, recomputed lazily.
//
// Errors: like the control it stands in for, members raise run-time errors (vq::Raise) to
// the caller, whose own trap reports them: 30009 "Invalid Row value", 30010 "Invalid Col
// value", 380 "Invalid property value", 30015 "Cannot remove last non-fixed row".
//
// Units: twips for every size and position; colours &HBBGGRR (blue in the high byte).

#include "FlexGridFormat.h"
#include "FlexGridTextPool.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vq {

// Alignment codes of cells, columns and fixed cells.
enum FlexAlignment : int {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8,
    flexAlignGeneral = 9 // text left, numbers right, vertically centred
};

// Picture alignment: 0..8 as the cell alignments (the picture is scaled to fit the cell,
// keeping its proportions, and placed so); 9 stretches it over the whole cell.
enum FlexPictureAlignment : int { flexPicAlignCenterCenter = 4, flexPicAlignStretch = 9 };

// Which rows and columns merge adjacent cells of equal text (see MergeRow/MergeCol):
// free: always; restrict rows: a row merges only under cells that merge too;
// restrict columns: a column merges only beside cells (to its left) that merge too;
// restrict all: both restrictions.
enum FlexMergeCells : int {
    flexMergeNever = 0, flexMergeFree = 1, flexMergeRestrictRows = 2,
    flexMergeRestrictColumns = 3, flexMergeRestrictAll = 4
};

enum FlexFillStyle : int { flexFillSingle = 0, flexFillRepeat = 1 };

struct FlexCellRange {
    int row1 = 0, col1 = 0, row2 = 0, col2 = 0; // inclusive, row1 <= row2, col1 <= col2
    bool Contains(int r, int c) const { return r >= row1 && r <= row2 && c >= col1 && c <= col2; }
    bool operator==(const FlexCellRange&) const = default;
};

// The look of one cell with every inherited field resolved.
struct FlexCellStyle {
    QString fontName;
    float fontSize = 0;
    bool bold = false, italic = false, underline = false, strikeThrough = false;
    long foreColor = 0, backColor = 0; // &HBBGGRR or a system colour number
    int alignment = flexAlignGeneral;
    int pictureAlignment = flexPicAlignCenterCenter;
};

class FlexGridListener {
public:
    enum Change : unsigned {
        Cells = 1,      // texts, formats, pictures: repaint
        Layout = 2,     // rows, columns, sizes, fixed counts: scroll ranges and repaint
        Scroll = 4,     // TopRow or LeftCol moved
        Current = 8,    // current cell or selection moved
        Appearance = 16, // grid font, colours, word wrap
        Redrawn = 32     // Redraw was switched back on (with what was collected meanwhile)
    };
    virtual void FlexGridChanged(unsigned changes) = 0;

protected:
    ~FlexGridListener() = default;
};

class FlexGrid {
public:
    static constexpr int kDefaultRowHeight = 240; // twips
    static constexpr int kDefaultColWidth = 960;

    FlexGrid();
    ~FlexGrid();
    FlexGrid(const FlexGrid&) = delete;
    FlexGrid& operator=(const FlexGrid&) = delete;

    // ---- Structure --------------------------------------------------------------------
    // Rows/Cols: growing adds empty cells, shrinking drops the cells beyond; fixed counts,
    // the current cell and the scroll position are pulled back into range.
    int Rows() const { return m_rowCount; }
    void setRows(int rows);
    int Cols() const { return m_colCount; }
    void setCols(int cols);
    // At least one row (column) must stay scrollable: FixedRows < Rows, FixedCols < Cols
    // (0 is always allowed).
    int FixedRows() const { return m_fixedRows; }
    void setFixedRows(int rows);
    int FixedCols() const { return m_fixedCols; }
    void setFixedCols(int cols);

    // ---- Texts ------------------------------------------------------------------------
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    // The current cell's text; setting it with FillStyle repeat fills the selection.
    QString Text() const;
    void setText(const QString& text);
    // True when two cells hold the same text (a word comparison, no string built).
    bool TextEquals(int row1, int col1, int row2, int col2) const;
    bool TextIsEmpty(int row, int col) const;

    // ---- Current cell and selection ----------------------------------------------------
    // Setting Row (Col) also collapses RowSel (ColSel) onto it, as the flex grid does.
    int Row() const { return m_row; }
    void setRow(int row);
    int Col() const { return m_col; }
    void setCol(int col);
    int RowSel() const { return m_rowSel; }
    void setRowSel(int row);
    int ColSel() const { return m_colSel; }
    void setColSel(int col);
    // The selection from (Row, Col) to (RowSel, ColSel), ordered.
    FlexCellRange Selection() const;

    // ---- Scrolling ----------------------------------------------------------------------
    // The first scrollable row (column) shown. Values below the fixed count are raised to it;
    // with a known client size a value past the last full page is lowered to that page.
    int TopRow() const { return m_topRow; }
    void setTopRow(int row);
    int LeftCol() const { return m_leftCol; }
    void setLeftCol(int col);
    // The largest TopRow/LeftCol that still fills the client area.
    int MaxTopRow() const;
    int MaxLeftCol() const;
    // Scrolls the least so that the cell is fully shown (as far as it fits); true when
    // TopRow or LeftCol changed.
    bool ShowCell(int row, int col);
    // The client area in twips (the view sets it on every resize; 0 = unknown).
    void setClientSize(int widthTwips, int heightTwips);
    int ClientWidth() const { return m_clientWidth; }
    int ClientHeight() const { return m_clientHeight; }

    // ---- Sizes (twips; 0 hides; -1 as the value restores the default) -------------------
    // An index of -1 sets every column (row).
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // Offset of the column's (row's) left (top) edge from the grid origin, scroll ignored;
    // index Cols (Rows) gives the total width (height).
    std::int64_t ColOffset(int col) const;
    std::int64_t RowOffset(int row) const;
    // Total width (height) of the fixed columns (rows).
    int FixedWidth() const { return static_cast<int>(ColOffset(m_fixedCols)); }
    int FixedHeight() const { return static_cast<int>(RowOffset(m_fixedRows)); }

    // Position and size of the current cell in the client area, scroll taken into account
    // (fixed cells stay where they are); used to lay an editor over the cell.
    int CellLeft() const;
    int CellTop() const;
    int CellWidth() const { return ColWidth(m_col); }
    int CellHeight() const { return RowHeight(m_row); }
    // The row (column) under a client position in twips; -1 outside the cells.
    int RowAtY(int yTwips) const;
    int ColAtX(int xTwips) const;

    // Counting shown (height/width above 0) scrollable rows/columns, for scroll bars.
    int VisibleRowIndex(int row) const; // shown scrollable rows before `row`
    int RowAtVisibleIndex(int index) const; // the index-th shown scrollable row (clamped)
    int VisibleColIndex(int col) const;
    int ColAtVisibleIndex(int index) const;
    // Next shown scrollable row (column) from `from` in direction step (+1/-1), `from` itself
    // excluded; -1 when none.
    int NextVisibleRow(int from, int step) const;
    int NextVisibleCol(int from, int step) const;

    // ---- Columns and rows ---------------------------------------------------------------
    // Alignment of the column's scrollable cells; -1 as index sets every column.
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alignment);
    // Alignment of the column's cells in the fixed rows; the column alignment until set.
    int FixedAlignment(int col) const;
    void setFixedAlignment(int col, int alignment);
    // A whole number the program keeps per column (row); the grid does nothing with it.
    int ColData(int col) const;
    void setColData(int col, int value);
    int RowData(int row) const;
    void setRowData(int row, int value);

    // ---- Merging ------------------------------------------------------------------------
    int MergeCells() const { return m_mergeCells; }
    void setMergeCells(int mode);
    // Whether the row (column) may merge adjacent cells of equal text.
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    // Whether the cell shares one block with its left (upper) neighbour. Blocks never cross
    // the line between fixed and scrollable cells; a cell that merges along its row does not
    // merge along its column.
    bool MergesLeft(int row, int col) const;
    bool MergesUp(int row, int col) const;
    // The whole block the cell belongs to (the cell alone when it merges with nothing).
    FlexCellRange MergedRange(int row, int col) const;

    // ---- Formatting of the current cell (or the selection with FillStyle repeat) ----------
    // Getters read the current cell with inherited fields resolved, so a look read from one
    // cell and written to another looks the same.
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int style);
    QString CellFontName() const;
    void setCellFontName(const QString& name);
    float CellFontSize() const;
    void setCellFontSize(float points);
    bool CellFontBold() const;
    void setCellFontBold(bool on);
    bool CellFontItalic() const;
    void setCellFontItalic(bool on);
    bool CellFontUnderline() const;
    void setCellFontUnderline(bool on);
    bool CellFontStrikeThrough() const;
    void setCellFontStrikeThrough(bool on);
    // Colours: &HBBGGRR or a system colour number (vbWindowBackground ...); -1 gives the
    // cell back the grid's colour.
    long CellForeColor() const;
    void setCellForeColor(long color);
    long CellBackColor() const;
    void setCellBackColor(long color);
    int CellAlignment() const;
    void setCellAlignment(int alignment);
    // A null image removes the picture.
    QImage CellPicture() const;
    void setCellPicture(const QImage& picture);
    int CellPictureAlignment() const;
    void setCellPictureAlignment(int alignment);
    // A picture made only when it is first asked for (painted): the cell keeps the program's
    // key, and the picture source turns the key into the picture (and may keep what it made).
    // Without a source such a cell shows no picture.
    using PictureSource = std::function<QImage(std::int64_t key)>;
    void setPictureSource(PictureSource source) { m_pictureSource = std::move(source); }
    void setCellPictureDeferred(std::int64_t key);
    // The key of a deferred picture; -1 when the cell has none.
    std::int64_t CellPictureKeyAt(int row, int col) const;

    // Any cell, without moving the current cell.
    FlexCellStyle CellStyleAt(int row, int col) const;
    const FlexCellFormat& CellFormatAt(int row, int col) const;
    std::uint32_t CellFormatIndex(int row, int col) const;
    const FlexCellFormat& FormatByIndex(std::uint32_t index) const { return m_formats.At(index); }
    QImage CellPictureAt(int row, int col) const;
    bool CellHasPicture(int row, int col) const;
    bool IsFixedCell(int row, int col) const { return row < m_fixedRows || col < m_fixedCols; }

    // ---- Grid-wide appearance -------------------------------------------------------------
    QString FontName() const { return m_fontName; }
    void setFontName(const QString& name);
    float FontSize() const { return m_fontSize; }
    void setFontSize(float points);
    bool FontBold() const { return m_fontBold; }
    void setFontBold(bool on);
    bool FontItalic() const { return m_fontItalic; }
    void setFontItalic(bool on);
    long BackColor() const { return m_backColor; }
    void setBackColor(long color);
    long ForeColor() const { return m_foreColor; }
    void setForeColor(long color);
    long BackColorFixed() const { return m_backColorFixed; }
    void setBackColorFixed(long color);
    long ForeColorFixed() const { return m_foreColorFixed; }
    void setForeColorFixed(long color);
    long BackColorSel() const { return m_backColorSel; }
    void setBackColorSel(long color);
    long ForeColorSel() const { return m_foreColorSel; }
    void setForeColorSel(long color);
    // The area beyond the last row and column.
    long BackColorBkg() const { return m_backColorBkg; }
    void setBackColorBkg(long color);
    long GridColor() const { return m_gridColor; }
    void setGridColor(long color);
    long GridColorFixed() const { return m_gridColorFixed; }
    void setGridColorFixed(long color);
    // Long texts wrap inside their cell (line breaks in a text always start a new line).
    bool WordWrap() const { return m_wordWrap; }
    void setWordWrap(bool on);
    // Off: changes are collected, nothing is repainted. On again: one repaint.
    bool Redraw() const { return m_redraw; }
    void setRedraw(bool on);

    // ---- Rows as items --------------------------------------------------------------------
    // Inserts a row at `index` (-1 appends) whose cells take the tab-separated parts of `item`.
    void AddItem(const QString& item, int index = -1);
    // Removes a scrollable row; the last scrollable row cannot go.
    void RemoveItem(int index);
    // Empties every cell: texts, formats and pictures; the layout stays.
    void Clear();

    // ---- Support --------------------------------------------------------------------------
    void setListener(FlexGridListener* listener) { m_listener = listener; }
    // Bytes the store holds for its cells, texts, formats and pictures.
    std::size_t MemoryUsage() const;
    std::size_t FormatCount() const { return m_formats.Count(); }

private:
    using Word = FlexGridTextPool::Word;
    struct PictureEntry {
        int col;
        QImage image;
        std::int64_t key = -1; // a deferred picture: made by the picture source
    };
    struct RowStore {
        std::vector<Word> text;             // empty: every cell empty
        std::vector<std::uint32_t> formats; // empty: no cell formatted
        std::unique_ptr<std::vector<PictureEntry>> pictures;
        int data = 0;
        bool merge = false;
    };
    struct ColInfo {
        int alignment = flexAlignGeneral;
        int fixedAlignment = -1; // -1: the column alignment
        int data = 0;
        bool merge = false;
    };
    // Lazily recomputed prefix sums over heights (widths) and shown counts.
    struct Axis {
        std::vector<int> sizes;
        std::vector<std::int64_t> offsets;   // sizes.size() + 1
        std::vector<int> shownBefore;        // sizes.size() + 1
        bool dirty = true;
        void Set(int index, int size); // index -1: every row (column)
        void Ensure() const;
        std::int64_t Offset(int i) const { Ensure(); return offsets[static_cast<std::size_t>(i)]; }
        int Shown(int i) const { Ensure(); return shownBefore[static_cast<std::size_t>(i)]; }
        int IndexAt(std::int64_t pos) const; // size > 0 at pos, -1 beyond
        int ShownIndexToIndex(int first, int index) const;
        int MaxFirst(int first, std::int64_t avail) const;
        int Next(int from, int step, int first) const;
    };

    void CheckRow(int row) const;
    void CheckCol(int col) const;
    void CheckAlignment(int alignment, int max) const;
    Word WordAt(int row, int col) const;
    void StoreText(int row, int col, const QString& text);
    void ReleaseRow(RowStore& row, int fromCol);
    void ClampPositions();
    template <typename Change>
    void ModifyFormats(Change&& change);
    void SetFormatIndex(int row, int col, std::uint32_t index);
    void SetPicture(int row, int col, const QImage& picture, std::int64_t key = -1);
    const PictureEntry* PictureAt(int row, int col) const;
    FlexCellRange TargetRange() const;
    bool MergesLeftPlain(int row, int col) const;
    bool MergesUpPlain(int row, int col) const;
    bool InRowRun(int row, int col) const;
    void Notify(unsigned changes);
    int ClampTop(int row) const;
    int ClampLeft(int col) const;

    FlexGridTextPool m_pool;
    FlexGridFormatTable m_formats;
    std::vector<RowStore> m_rows;
    std::vector<ColInfo> m_colInfo;
    mutable Axis m_rowAxis;
    mutable Axis m_colAxis;

    // The control's defaults: two rows and two columns, one of each fixed.
    int m_rowCount = 0, m_colCount = 0;
    int m_fixedRows = 0, m_fixedCols = 0;
    int m_row = 0, m_col = 0, m_rowSel = 0, m_colSel = 0;
    int m_topRow = 0, m_leftCol = 0;
    int m_clientWidth = 0, m_clientHeight = 0;
    int m_mergeCells = flexMergeNever;
    int m_fillStyle = flexFillSingle;

    QString m_fontName = QStringLiteral("Arial");
    float m_fontSize = 8.25f;
    bool m_fontBold = false, m_fontItalic = false;
    // Colours as the 32-bit numbers (system colours negative, as a signed 32-bit number holds them).
    std::int32_t m_backColor = 0xFFFFFF, m_foreColor = 0;
    std::int32_t m_backColorFixed = 0xF0F0F0, m_foreColorFixed = 0;
    std::int32_t m_backColorSel = 0xD77800, m_foreColorSel = 0xFFFFFF; // RGB(0, 120, 215), white
    std::int32_t m_backColorBkg = 0x808080;
    std::int32_t m_gridColor = 0xC0C0C0, m_gridColorFixed = 0x808080;
    bool m_wordWrap = false;
    bool m_redraw = true;
    unsigned m_pending = 0;
    FlexGridListener* m_listener = nullptr;
    PictureSource m_pictureSource;
};

} // namespace vq
