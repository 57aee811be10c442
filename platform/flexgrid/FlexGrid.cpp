// FlexGrid: structure, texts, current cell, scrolling, sizes and rows as items.
// Formatting, merging and the grid-wide appearance are in FlexGridCells.cpp.
#include "FlexGrid.h"

#include "RuntimeError.h"

#include <algorithm>

namespace vq {

namespace {
constexpr long kErrInvalidRow = 30009;
constexpr long kErrInvalidCol = 30010;
constexpr long kErrInvalidValue = 380;
constexpr long kErrLastRow = 30015;
} // namespace

// ---- Axis: prefix sums over sizes ------------------------------------------------------

void FlexGrid::Axis::Set(int index, int size)
{
    // Index -1 sets every entry. Any other index must already be in range, which setColWidth and
    // setRowHeight check first.
    if (index == -1)
        std::fill(sizes.begin(), sizes.end(), size);
    else
        sizes[static_cast<std::size_t>(index)] = size;
    // The sums are only marked stale here, so a run of size changes costs one rebuild at the next
    // lookup.
    dirty = true;
}

// Rebuilds both prefix sums if a size or the number of entries changed. Sizes 240, 0, 300 give
// offsets 0, 240, 240, 540 and shownBefore 0, 1, 1, 2. The extra last entry holds the totals, so
// the end position can be looked up like any index. Code that changes sizes directly must set
// dirty itself.
void FlexGrid::Axis::Ensure() const
{
    if (!dirty)
        return;
    auto& self = const_cast<Axis&>(*this);
    const std::size_t n = sizes.size();
    self.offsets.resize(n + 1);
    self.shownBefore.resize(n + 1);
    std::int64_t pos = 0;
    int shown = 0;
    for (std::size_t i = 0; i < n; ++i) {
        self.offsets[i] = pos;
        self.shownBefore[i] = shown;
        pos += sizes[i];
        shown += sizes[i] > 0 ? 1 : 0;
    }
    self.offsets[n] = pos;
    self.shownBefore[n] = shown;
    self.dirty = false;
}

// Each entry covers its offset up to, but not including, the next one. With sizes 240, 0, 300,
// position 239 gives 0 and position 240 gives 2, passing over the hidden entry 1. An empty axis
// gives -1 for any position.
int FlexGrid::Axis::IndexAt(std::int64_t pos) const
{
    Ensure();
    if (pos < 0 || pos >= offsets.back())
        return -1;
    // The last index whose offset is <= pos: its size is above 0 (hidden ones share offsets).
    return static_cast<int>(std::upper_bound(offsets.begin(), offsets.end(), pos) - offsets.begin()) - 1;
}

// Finds the entry that is number index, counted from 0, among the shown entries from first on. A
// negative index counts as 0, one past the end gives the last shown entry, and first comes back
// when nothing from there on is shown.
int FlexGrid::Axis::ShownIndexToIndex(int first, int index) const
{
    Ensure();
    const int n = static_cast<int>(sizes.size());
    if (first >= n)
        return first;
    const int target = shownBefore[static_cast<std::size_t>(first)] + std::max(index, 0);
    if (target >= shownBefore[static_cast<std::size_t>(n)]) // past the last shown: the last shown
        return Next(n, -1, first) >= 0 ? Next(n, -1, first) : first;
    // Searching for target + 1 finds the place just after the wanted entry. With sizes 240, 0,
    // 300, first 0 and index 1, the search for 2 stops at 3 and the result is 2; a search for 1
    // would stop at the hidden entry 1.
    const auto it = std::lower_bound(shownBefore.begin() + first, shownBefore.end(), target + 1);
    return static_cast<int>(it - shownBefore.begin()) - 1;
}

// Gives the furthest scroll start: the smallest index from which all entries to the end fit into
// avail. With ten entries of 240, first 1 and avail 1000, the start offset must be at least 2400 -
// 1000 = 1400, which is index 6 at 1440.
int FlexGrid::Axis::MaxFirst(int first, std::int64_t avail) const
{
    Ensure();
    const int n = static_cast<int>(sizes.size());
    if (first >= n)
        return first;
    const std::int64_t end = offsets[static_cast<std::size_t>(n)];
    // Everything after the fixed part fits, so there is nothing to scroll.
    if (end - offsets[static_cast<std::size_t>(first)] <= avail)
        return first;
    int t;
    if (avail <= 0) {
        t = n - 1;
    } else {
        // The search finds nothing when even the last entry is larger than avail; the result is
        // then held at that last entry.
        const auto it = std::lower_bound(offsets.begin() + first, offsets.begin() + n, end - avail);
        t = static_cast<int>(it - offsets.begin());
        if (t > n - 1)
            t = n - 1;
    }
    // A hidden index starts where the next shown one does: take the shown one.
    if (sizes[static_cast<std::size_t>(t)] == 0) {
        const int shown = Next(t, +1, first);
        t = shown >= 0 ? shown : (Next(t, -1, first) >= 0 ? Next(t, -1, first) : t);
    }
    return t;
}

// Walks from the neighbour of from, never testing from itself, and gives -1 once it leaves the
// range first to the end. The step must not be 0. It reads the sizes directly and so needs no
// rebuilt sums.
int FlexGrid::Axis::Next(int from, int step, int first) const
{
    const int n = static_cast<int>(sizes.size());
    for (int i = from + step; i >= first && i < n; i += step)
        if (sizes[static_cast<std::size_t>(i)] > 0)
            return i;
    return -1;
}

// ---- Construction and checks ---------------------------------------------------------------

FlexGrid::FlexGrid()
{
    // The counts come before the fixed counts, because setFixedRows and setFixedCols refuse a
    // value that is not below the count.
    setRows(2);
    setCols(2);
    setFixedRows(1);
    setFixedCols(1);
}

FlexGrid::~FlexGrid() = default;

// Fixed rows pass this check too. Callers index m_rows and the axis right after it, so it has to
// come before any access or change.
void FlexGrid::CheckRow(int row) const
{
    if (row < 0 || row >= m_rowCount)
        Raise(kErrInvalidRow, QStringLiteral("Invalid Row value"));
}

void FlexGrid::CheckCol(int col) const
{
    if (col < 0 || col >= m_colCount)
        Raise(kErrInvalidCol, QStringLiteral("Invalid Col value"));
}

void FlexGrid::CheckAlignment(int alignment, int max) const
{
    if (alignment < 0 || alignment > max)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
}

void FlexGrid::Notify(unsigned changes)
{
    // While redraw is off, the change bits are gathered in m_pending and the listener is not
    // called.
    if (!m_redraw) {
        m_pending |= changes;
        return;
    }
    if (m_listener)
        m_listener->FlexGridChanged(changes);
}

// ---- Structure -------------------------------------------------------------------------------

void FlexGrid::ReleaseRow(RowStore& row, int fromCol)
{
    // Gives back the pool words from fromCol on but leaves them in the slots, so the caller must
    // drop or shrink the vector afterwards. A row without texts has nothing to release.
    for (std::size_t c = static_cast<std::size_t>(fromCol); c < row.text.size(); ++c)
        m_pool.Release(row.text[c]);
}

void FlexGrid::setRows(int rows)
{
    if (rows < 0)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    // Words of the rows about to go are released first, since the resize would lose them. The loop
    // does nothing when the grid grows.
    for (int r = rows; r < m_rowCount; ++r)
        ReleaseRow(m_rows[static_cast<std::size_t>(r)], 0);
    m_rows.resize(static_cast<std::size_t>(rows));
    // Only added rows get the default height; the others keep theirs.
    m_rowAxis.sizes.resize(static_cast<std::size_t>(rows), kDefaultRowHeight);
    m_rowAxis.dirty = true;
    m_rowCount = rows;
    // Leaves at least one scrolling row when there are any rows: three fixed rows cut to two rows
    // in all become one fixed row. The fixed count does not grow back when rows are added later.
    m_fixedRows = std::min(m_fixedRows, std::max(rows - 1, 0));
    ClampPositions();
    Notify(FlexGridListener::Layout | FlexGridListener::Cells);
}

void FlexGrid::setCols(int cols)
{
    if (cols < 0)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    const auto n = static_cast<std::size_t>(cols);
    for (RowStore& row : m_rows) {
        // A row without a text vector stands for all blank cells and stays that way, so widening
        // the grid costs nothing for it. The same goes for the formats below.
        if (!row.text.empty()) {
            ReleaseRow(row, cols);
            row.text.resize(n, 0);
        }
        if (!row.formats.empty())
            row.formats.resize(n, 0);
        if (row.pictures) {
            auto& pics = *row.pictures;
            // Pictures are kept as a list of entries that carry their column, so those in removed
            // columns are taken out one by one, and a list left empty is freed.
            pics.erase(std::remove_if(pics.begin(), pics.end(), [&](const PictureEntry& p) { return p.col >= cols; }),
                       pics.end());
            if (pics.empty())
                row.pictures.reset();
        }
    }
    m_colInfo.resize(n);
    m_colAxis.sizes.resize(n, kDefaultColWidth);
    m_colAxis.dirty = true;
    m_colCount = cols;
    m_fixedCols = std::min(m_fixedCols, std::max(cols - 1, 0));
    ClampPositions();
    Notify(FlexGridListener::Layout | FlexGridListener::Cells);
}

void FlexGrid::setFixedRows(int rows)
{
    // 0 is accepted even in a grid without rows; any other value must leave at least one scrolling
    // row.
    if (rows < 0 || (rows > 0 && rows >= m_rowCount))
        Raise(kErrInvalidRow, QStringLiteral("Invalid Row value"));
    m_fixedRows = rows;
    // A current row that has become fixed moves to the first scrolling row, and the selection
    // shrinks to that row.
    if (m_row < rows)
        m_row = m_rowSel = rows;
    ClampPositions();
    Notify(FlexGridListener::Layout);
}

void FlexGrid::setFixedCols(int cols)
{
    if (cols < 0 || (cols > 0 && cols >= m_colCount))
        Raise(kErrInvalidCol, QStringLiteral("Invalid Col value"));
    m_fixedCols = cols;
    if (m_col < cols)
        m_col = m_colSel = cols;
    ClampPositions();
    Notify(FlexGridListener::Layout);
}

// Brings the current cell, selection and scroll position back into range. Call it after the
// counts, fixed counts and axis sizes are updated, because ClampTop and ClampLeft work out their
// limits from them. An empty grid ends up with row 0, which CheckRow still rejects.
void FlexGrid::ClampPositions()
{
    const auto clampTo = [](int v, int count) { return std::clamp(v, 0, std::max(count - 1, 0)); };
    m_row = clampTo(m_row, m_rowCount);
    m_rowSel = clampTo(m_rowSel, m_rowCount);
    m_col = clampTo(m_col, m_colCount);
    m_colSel = clampTo(m_colSel, m_colCount);
    m_topRow = ClampTop(m_topRow);
    m_leftCol = ClampLeft(m_leftCol);
}

// ---- Texts ------------------------------------------------------------------------------------

FlexGrid::Word FlexGrid::WordAt(int row, int col) const
{
    // Word 0 is the empty text. The indexes are not checked here; the public methods do that.
    const RowStore& rs = m_rows[static_cast<std::size_t>(row)];
    return rs.text.empty() ? 0 : rs.text[static_cast<std::size_t>(col)];
}

void FlexGrid::StoreText(int row, int col, const QString& text)
{
    RowStore& rs = m_rows[static_cast<std::size_t>(row)];
    // Blank text written to a row that has no texts yet must not allocate a vector for it.
    if (rs.text.empty()) {
        if (text.isEmpty())
            return;
        rs.text.assign(static_cast<std::size_t>(m_colCount), 0);
    }
    // The new word is taken before the old one is given back, so writing the same text again never
    // leaves it without a holder in between.
    const Word word = m_pool.Acquire(text);
    Word& slot = rs.text[static_cast<std::size_t>(col)];
    const Word old = slot;
    slot = word;
    m_pool.Release(old);
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    return m_pool.Decode(WordAt(row, col));
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    CheckRow(row);
    CheckCol(col);
    StoreText(row, col, text);
    Notify(FlexGridListener::Cells);
}

QString FlexGrid::Text() const
{
    return TextMatrix(m_row, m_col);
}

void FlexGrid::setText(const QString& text)
{
    // Needed although the current cell is kept clamped: in a grid without rows or columns it is 0,
    // which is no valid index.
    CheckRow(m_row);
    CheckCol(m_col);
    // With flexFillRepeat, current row 2, RowSel 4 and column 1 as both Col and ColSel, rows 2 to
    // 4 of column 1 are written; otherwise only the cell at row 2, column 1. The listener gets one
    // notice for the whole block.
    const FlexCellRange t = TargetRange();
    for (int r = t.row1; r <= t.row2; ++r)
        for (int c = t.col1; c <= t.col2; ++c)
            StoreText(r, c, text);
    Notify(FlexGridListener::Cells);
}

bool FlexGrid::TextEquals(int row1, int col1, int row2, int col2) const
{
    CheckRow(row1);
    CheckCol(col1);
    CheckRow(row2);
    CheckCol(col2);
    // Compares the pool words without decoding them, which relies on the pool giving equal texts
    // the same word.
    return WordAt(row1, col1) == WordAt(row2, col2);
}

bool FlexGrid::TextIsEmpty(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    return WordAt(row, col) == 0;
}

// ---- Current cell and selection -----------------------------------------------------------

void FlexGrid::setRow(int row)
{
    CheckRow(row);
    // Setting the row also collapses the selection's row span, so a caller that wants a range must
    // set RowSel after Row. The view does not scroll; that is left to ShowCell.
    m_row = m_rowSel = row;
    Notify(FlexGridListener::Current);
}

void FlexGrid::setCol(int col)
{
    CheckCol(col);
    m_col = m_colSel = col;
    Notify(FlexGridListener::Current);
}

void FlexGrid::setRowSel(int row)
{
    CheckRow(row);
    m_rowSel = row;
    Notify(FlexGridListener::Current);
}

void FlexGrid::setColSel(int col)
{
    CheckCol(col);
    m_colSel = col;
    Notify(FlexGridListener::Current);
}

FlexCellRange FlexGrid::Selection() const
{
    // RowSel and ColSel may lie before the current cell, so the corners are sorted here and loops
    // over the range can simply count upwards.
    return {std::min(m_row, m_rowSel), std::min(m_col, m_colSel), std::max(m_row, m_rowSel),
            std::max(m_col, m_colSel)};
}

FlexCellRange FlexGrid::TargetRange() const
{
    if (m_fillStyle == flexFillRepeat)
        return Selection();
    return {m_row, m_col, m_row, m_col};
}

// ---- Scrolling ------------------------------------------------------------------------------

int FlexGrid::MaxTopRow() const
{
    if (m_rowCount <= m_fixedRows)
        return m_fixedRows;
    // Without a known height, any scrolling row may be the top one.
    if (m_clientHeight <= 0)
        return m_rowCount - 1;
    // The fixed rows take their share of the height first. The rest may be 0 or less, in which
    // case MaxFirst settles on the last shown row.
    return m_rowAxis.MaxFirst(m_fixedRows, std::int64_t(m_clientHeight) - FixedHeight());
}

int FlexGrid::MaxLeftCol() const
{
    if (m_colCount <= m_fixedCols)
        return m_fixedCols;
    if (m_clientWidth <= 0)
        return m_colCount - 1;
    return m_colAxis.MaxFirst(m_fixedCols, std::int64_t(m_clientWidth) - FixedWidth());
}

int FlexGrid::ClampTop(int row) const
{
    if (m_rowCount == 0)
        return 0;
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires.
    return std::clamp(row, m_fixedRows, std::max(MaxTopRow(), m_fixedRows));
}

int FlexGrid::ClampLeft(int col) const
{
    if (m_colCount == 0)
        return 0;
    return std::clamp(col, m_fixedCols, std::max(MaxLeftCol(), m_fixedCols));
}

void FlexGrid::setTopRow(int row)
{
    CheckRow(row);
    // A valid row beyond the furthest start is not an error; it lands on that start. The listener
    // hears of it only if the top row really moves.
    const int top = ClampTop(row);
    if (top != m_topRow) {
        m_topRow = top;
        Notify(FlexGridListener::Scroll);
    }
}

void FlexGrid::setLeftCol(int col)
{
    CheckCol(col);
    const int left = ClampLeft(col);
    if (left != m_leftCol) {
        m_leftCol = left;
        Notify(FlexGridListener::Scroll);
    }
}

void FlexGrid::setClientSize(int widthTwips, int heightTwips)
{
    m_clientWidth = std::max(widthTwips, 0);
    m_clientHeight = std::max(heightTwips, 0);
    // The new size must be stored before this, since the limits depend on it. When the view grows,
    // the old top row may lie too far down and is pulled back so that the space is filled.
    const int top = ClampTop(m_topRow);
    const int left = ClampLeft(m_leftCol);
    if (top != m_topRow || left != m_leftCol) {
        m_topRow = top;
        m_leftCol = left;
        Notify(FlexGridListener::Scroll);
    }
}

// Scrolls as little as needed to bring the cell into view and tells whether anything moved. Fixed
// rows and columns need no scrolling in their direction. While the client size is 0, it only
// scrolls back towards the start.
bool FlexGrid::ShowCell(int row, int col)
{
    CheckRow(row);
    CheckCol(col);
    int top = m_topRow;
    int left = m_leftCol;
    if (row >= m_fixedRows) {
        const std::int64_t avail = std::int64_t(m_clientHeight) - FixedHeight();
        if (row < top) {
            top = row;
        } else if (m_clientHeight > 0 && RowOffset(row + 1) - RowOffset(top) > avail) {
            // The smallest top row from which the cell's bottom edge is still in view.
            const std::int64_t want = RowOffset(row + 1) - std::max<std::int64_t>(avail, 0);
            // With rows of 240, one fixed, a client height of 1200 and top row 1, asking for row 6
            // gives avail 960 and want 1680 - 960 = 720, so the walk back from 6 ends at row 3. A
            // row taller than the view stays at its own top edge.
            top = row;
            while (top > m_fixedRows && RowOffset(top - 1) >= want)
                --top;
        }
    }
    if (col >= m_fixedCols) {
        const std::int64_t avail = std::int64_t(m_clientWidth) - FixedWidth();
        if (col < left) {
            left = col;
        } else if (m_clientWidth > 0 && ColOffset(col + 1) - ColOffset(left) > avail) {
            // The same walk for columns, with the cell's right edge in place of the bottom edge.
            const std::int64_t want = ColOffset(col + 1) - std::max<std::int64_t>(avail, 0);
            left = col;
            while (left > m_fixedCols && ColOffset(left - 1) >= want)
                --left;
        }
    }
    top = ClampTop(top);
    left = ClampLeft(left);
    if (top == m_topRow && left == m_leftCol)
        return false;
    m_topRow = top;
    m_leftCol = left;
    Notify(FlexGridListener::Scroll);
    return true;
}

// ---- Sizes ------------------------------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    CheckCol(col);
    return m_colAxis.sizes[static_cast<std::size_t>(col)];
}

void FlexGrid::setColWidth(int col, int twips)
{
    // A width of -1 restores the default and 0 hides the column. A column of -1 applies the width
    // to all columns, so it skips the range check.
    if (twips < -1)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    if (col != -1)
        CheckCol(col);
    m_colAxis.Set(col, twips == -1 ? kDefaultColWidth : twips);
    Notify(FlexGridListener::Layout);
}

int FlexGrid::RowHeight(int row) const
{
    CheckRow(row);
    return m_rowAxis.sizes[static_cast<std::size_t>(row)];
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (twips < -1)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    if (row != -1)
        CheckRow(row);
    m_rowAxis.Set(row, twips == -1 ? kDefaultRowHeight : twips);
    Notify(FlexGridListener::Layout);
}

std::int64_t FlexGrid::ColOffset(int col) const
{
    // The column count itself is allowed and gives the total width, so that ColOffset(col + 1) is
    // the right edge of the last column as well.
    if (col < 0 || col > m_colCount)
        Raise(kErrInvalidCol, QStringLiteral("Invalid Col value"));
    return m_colAxis.Offset(col);
}

std::int64_t FlexGrid::RowOffset(int row) const
{
    if (row < 0 || row > m_rowCount)
        Raise(kErrInvalidRow, QStringLiteral("Invalid Row value"));
    return m_rowAxis.Offset(row);
}

int FlexGrid::CellLeft() const
{
    CheckCol(m_col);
    if (m_col < m_fixedCols)
        return static_cast<int>(ColOffset(m_col));
    // With one fixed column, all columns 960 wide, left column 3 and current column 4, this is 960
    // + 3840 - 2880 = 1920. A cell scrolled out to the left gets a value below the fixed width,
    // possibly a negative one.
    return static_cast<int>(FixedWidth() + ColOffset(m_col) - ColOffset(m_leftCol));
}

int FlexGrid::CellTop() const
{
    CheckRow(m_row);
    if (m_row < m_fixedRows)
        return static_cast<int>(RowOffset(m_row));
    return static_cast<int>(FixedHeight() + RowOffset(m_row) - RowOffset(m_topRow));
}

int FlexGrid::RowAtY(int yTwips) const
{
    if (yTwips < 0 || m_rowCount == 0)
        return -1;
    const int fixed = FixedHeight();
    if (yTwips < fixed)
        return m_rowAxis.IndexAt(yTwips);
    // Turns the view position into one on the whole axis. With rows of 240, one fixed and top row
    // 5, y 500 becomes 500 - 240 + 1200 = 1460, which is row 6. Below the last row IndexAt gives
    // -1.
    return m_rowAxis.IndexAt(std::int64_t(yTwips) - fixed + RowOffset(m_topRow));
}

int FlexGrid::ColAtX(int xTwips) const
{
    if (xTwips < 0 || m_colCount == 0)
        return -1;
    const int fixed = FixedWidth();
    if (xTwips < fixed)
        return m_colAxis.IndexAt(xTwips);
    return m_colAxis.IndexAt(std::int64_t(xTwips) - fixed + ColOffset(m_leftCol));
}

int FlexGrid::VisibleRowIndex(int row) const
{
    // The row count is accepted as an end position, and a fixed row is treated as the first
    // scrolling one and so gets 0.
    const int r = std::clamp(row, m_fixedRows, m_rowCount);
    return m_rowAxis.Shown(r) - m_rowAxis.Shown(m_fixedRows);
}

int FlexGrid::RowAtVisibleIndex(int index) const
{
    // In a grid without rows this gives 0, which is not a valid row.
    return m_rowAxis.ShownIndexToIndex(m_fixedRows, index);
}

int FlexGrid::VisibleColIndex(int col) const
{
    const int c = std::clamp(col, m_fixedCols, m_colCount);
    return m_colAxis.Shown(c) - m_colAxis.Shown(m_fixedCols);
}

int FlexGrid::ColAtVisibleIndex(int index) const
{
    return m_colAxis.ShownIndexToIndex(m_fixedCols, index);
}

int FlexGrid::NextVisibleRow(int from, int step) const
{
    // Fixed rows are never returned; -1 means there is no further shown row in that direction.
    return m_rowAxis.Next(from, step, m_fixedRows);
}

int FlexGrid::NextVisibleCol(int from, int step) const
{
    return m_colAxis.Next(from, step, m_fixedCols);
}

// ---- Column and row data -------------------------------------------------------------------

int FlexGrid::ColAlignment(int col) const
{
    CheckCol(col);
    return m_colInfo[static_cast<std::size_t>(col)].alignment;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    CheckAlignment(alignment, flexAlignGeneral);
    if (col == -1) {
        for (ColInfo& info : m_colInfo)
            info.alignment = alignment;
    } else {
        CheckCol(col);
        m_colInfo[static_cast<std::size_t>(col)].alignment = alignment;
    }
    Notify(FlexGridListener::Cells);
}

int FlexGrid::FixedAlignment(int col) const
{
    CheckCol(col);
    const ColInfo& info = m_colInfo[static_cast<std::size_t>(col)];
    // A negative value means the fixed cells follow the column's own alignment. setFixedAlignment
    // takes no negative value, so it cannot bring that state back.
    return info.fixedAlignment >= 0 ? info.fixedAlignment : info.alignment;
}

void FlexGrid::setFixedAlignment(int col, int alignment)
{
    CheckAlignment(alignment, flexAlignGeneral);
    if (col == -1) {
        for (ColInfo& info : m_colInfo)
            info.fixedAlignment = alignment;
    } else {
        CheckCol(col);
        m_colInfo[static_cast<std::size_t>(col)].fixedAlignment = alignment;
    }
    Notify(FlexGridListener::Cells);
}

int FlexGrid::ColData(int col) const
{
    CheckCol(col);
    return m_colInfo[static_cast<std::size_t>(col)].data;
}

void FlexGrid::setColData(int col, int value)
{
    CheckCol(col);
    // No notice is sent, as this value changes neither the layout nor the cells.
    m_colInfo[static_cast<std::size_t>(col)].data = value;
}

int FlexGrid::RowData(int row) const
{
    CheckRow(row);
    return m_rows[static_cast<std::size_t>(row)].data;
}

void FlexGrid::setRowData(int row, int value)
{
    CheckRow(row);
    // The value is kept in the row's own record, so it moves with the row when AddItem or
    // RemoveItem shifts it.
    m_rows[static_cast<std::size_t>(row)].data = value;
}

// ---- Rows as items ----------------------------------------------------------------------------

void FlexGrid::AddItem(const QString& item, int index)
{
    if (index == -1)
        index = m_rowCount;
    if (index < 0 || index > m_rowCount)
        Raise(kErrInvalidRow, QStringLiteral("Invalid Row value"));
    // The row records, the axis sizes and the count must change together, and before StoreText,
    // which indexes the new row. An index among the fixed rows is accepted; the fixed count stays,
    // so the last fixed row slides into the scrolling part.
    m_rows.insert(m_rows.begin() + index, RowStore{});
    m_rowAxis.sizes.insert(m_rowAxis.sizes.begin() + index, kDefaultRowHeight);
    m_rowAxis.dirty = true;
    ++m_rowCount;
    const QStringList parts = item.split(QLatin1Char('\t'));
    // Parts beyond the last column are dropped and missing ones leave blank cells: three parts in
    // a two-column grid keep the first two.
    for (int c = 0; c < m_colCount && c < parts.size(); ++c)
        StoreText(index, c, parts[c]);
    // The current cell and top row keep their numbers, not their contents, so after an insertion
    // above them they refer to the row before.
    ClampPositions();
    Notify(FlexGridListener::Layout | FlexGridListener::Cells);
}

void FlexGrid::RemoveItem(int index)
{
    CheckRow(index);
    if (index < m_fixedRows)
        Raise(kErrInvalidRow, QStringLiteral("Invalid Row value"));
    // One scrolling row must remain; setRows is the way to empty the grid.
    if (m_rowCount - m_fixedRows <= 1)
        Raise(kErrLastRow, QStringLiteral("Cannot remove last non-fixed row"));
    // The words must go back to the pool while the row still exists.
    ReleaseRow(m_rows[static_cast<std::size_t>(index)], 0);
    m_rows.erase(m_rows.begin() + index);
    m_rowAxis.sizes.erase(m_rowAxis.sizes.begin() + index);
    m_rowAxis.dirty = true;
    --m_rowCount;
    ClampPositions();
    Notify(FlexGridListener::Layout | FlexGridListener::Cells);
}

void FlexGrid::Clear()
{
    for (RowStore& row : m_rows) {
        // Swapping with an empty vector frees the memory, whereas clear() would keep the capacity.
        // Counts, sizes, row and column data and the current cell all stay.
        std::vector<Word>().swap(row.text);
        std::vector<std::uint32_t>().swap(row.formats);
        row.pictures.reset();
    }
    // The pool is emptied as a whole instead of word by word. The rows had to drop their words
    // first, or they would refer to texts that are gone.
    m_pool.Clear();
    m_formats.Clear();
    Notify(FlexGridListener::Cells);
}

std::size_t FlexGrid::MemoryUsage() const
{
    // Counts reserved capacity rather than used size, so it shows what the vectors really hold on
    // to.
    std::size_t bytes = m_rows.capacity() * sizeof(RowStore) + m_colInfo.capacity() * sizeof(ColInfo);
    for (const RowStore& row : m_rows) {
        bytes += row.text.capacity() * sizeof(Word) + row.formats.capacity() * sizeof(std::uint32_t);
        if (row.pictures) {
            bytes += sizeof(*row.pictures) + row.pictures->capacity() * sizeof(PictureEntry);
            // Image bytes are added for each picture entry, so an image used in several cells
            // counts each time.
            for (const PictureEntry& p : *row.pictures)
                bytes += static_cast<std::size_t>(p.image.sizeInBytes());
        }
    }
    for (const Axis* axis : {&m_rowAxis, &m_colAxis})
        bytes += axis->sizes.capacity() * sizeof(int) + axis->offsets.capacity() * sizeof(std::int64_t)
            + axis->shownBefore.capacity() * sizeof(int);
    return bytes + m_pool.MemoryUsage() + m_formats.MemoryUsage();
}

} // namespace vq
