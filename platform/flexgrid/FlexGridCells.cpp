// FlexGrid: cell formatting, pictures, merging and the grid-wide appearance.
#include "FlexGrid.h"

#include "RuntimeError.h"
#include "Units.h"

#include <algorithm>

namespace vq {

namespace {
// Reads and changes how cells look and works out which neighbours are drawn as one block. A setter
// checks its value, applies it to the target range and then calls Notify. Font, colour and
// alignment changes go through ModifyFormats, which rewrites each cell's index into the shared
// format table, while pictures go through SetPicture into a sparse list per row. CellStyleAt turns
// a stored format into a finished look by filling unset fields from the column and grid settings.
// Merging is not stored: MergesLeft, MergesUp and MergedRange derive it from the texts and merge
// flags on each call.
constexpr long kErrInvalidValue = 380;

// A colour as stored: &HBBGGRR, or a system colour number as its 32-bit pattern; -1 only
// where `allowInherit` (a cell taking the grid's colour again).
std::int32_t StoredColor(long color, bool allowInherit)
{
    // Tested before the system colours so that -1 passes unchanged when a cell may inherit.
    if ((color >= 0 && color <= 0xFFFFFF) || (allowInherit && color == -1))
        return static_cast<std::int32_t>(color);
    // Going through the unsigned 32-bit type gives the same result whether long has 32 or 64 bits:
    // &H80000005 is stored as -2147483643 either way.
    if (IsSystemColor(color))
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(color));
    // No value is returned on this path, so Raise must leave by throwing.
    Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
}
} // namespace

// ---- Formats -------------------------------------------------------------------------------

std::uint32_t FlexGrid::CellFormatIndex(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    const RowStore& rs = m_rows[static_cast<std::size_t>(row)];
    // A row without a format vector counts as all zeros; index 0 is the unformatted look.
    return rs.formats.empty() ? 0 : rs.formats[static_cast<std::size_t>(col)];
}

const FlexCellFormat& FlexGrid::CellFormatAt(int row, int col) const
{
    return m_formats.At(CellFormatIndex(row, col));
}

// Does no range check: callers pass cells already checked. The row's index vector is created at
// full column width by the first non-zero index, so writing 0 to an unformatted row costs no
// memory.
void FlexGrid::SetFormatIndex(int row, int col, std::uint32_t index)
{
    RowStore& rs = m_rows[static_cast<std::size_t>(row)];
    if (rs.formats.empty()) {
        if (index == 0)
            return;
        rs.formats.assign(static_cast<std::size_t>(m_colCount), 0);
    }
    rs.formats[static_cast<std::size_t>(col)] = index;
}

// Applies `change` to the format of every target cell; cells sharing a format share the result.
template <typename Change>
void FlexGrid::ModifyFormats(Change&& change)
{
    // Raises before anything is touched when there is no valid current cell.
    CheckRow(m_row);
    CheckCol(m_col);
    const FlexCellRange t = TargetRange();
    // Remembers the last translation from old to new index, starting with a value meant to match
    // no real index. For cells with formats 0, 0, 5 the change and the table lookup run twice, not
    // three times.
    std::uint32_t lastFrom = 0xFFFFFFFFu;
    std::uint32_t lastTo = 0;
    for (int r = t.row1; r <= t.row2; ++r) {
        for (int c = t.col1; c <= t.col2; ++c) {
            const std::uint32_t from = CellFormatIndex(r, c);
            if (from != lastFrom) {
                // Works on a copy, because the table entry is shared with other cells that must
                // keep their look.
                FlexCellFormat f = m_formats.At(from);
                change(f);
                lastTo = m_formats.Intern(f);
                lastFrom = from;
            }
            SetFormatIndex(r, c, lastTo);
        }
    }
    Notify(FlexGridListener::Cells);
}

// Negative flags, a zero size, an empty name and kInheritColor mean "not set" and fall back to the
// grid.
FlexCellStyle FlexGrid::CellStyleAt(int row, int col) const
{
    const FlexCellFormat& f = CellFormatAt(row, col);
    const bool fixed = IsFixedCell(row, col);
    FlexCellStyle s;
    s.fontName = f.fontName.isEmpty() ? m_fontName : f.fontName;
    s.fontSize = f.fontSize > 0 ? f.fontSize : m_fontSize;
    s.bold = f.bold < 0 ? m_fontBold : f.bold != 0;
    s.italic = f.italic < 0 ? m_fontItalic : f.italic != 0;
    // Underline and strike-through have no grid-wide setting, so an unset value simply reads as
    // off.
    s.underline = f.underline > 0;
    s.strikeThrough = f.strikeThrough > 0;
    s.foreColor = f.foreColor != FlexCellFormat::kInheritColor ? f.foreColor : (fixed ? m_foreColorFixed : m_foreColor);
    s.backColor = f.backColor != FlexCellFormat::kInheritColor ? f.backColor : (fixed ? m_backColorFixed : m_backColor);
    // The fixed alignment applies in the fixed rows only. A fixed column's cell in a scrollable
    // row takes the column alignment, although its colours come from the fixed set.
    s.alignment = f.alignment >= 0 ? f.alignment : (row < m_fixedRows ? FixedAlignment(col) : ColAlignment(col));
    s.pictureAlignment = f.pictureAlignment >= 0 ? int(f.pictureAlignment) : int(flexPicAlignCenterCenter);
    return s;
}

void FlexGrid::setFillStyle(int style)
{
    if (style != flexFillSingle && style != flexFillRepeat)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    m_fillStyle = style;
}

QString FlexGrid::CellFontName() const { return CellStyleAt(m_row, m_col).fontName; }
float FlexGrid::CellFontSize() const { return CellStyleAt(m_row, m_col).fontSize; }
bool FlexGrid::CellFontBold() const { return CellStyleAt(m_row, m_col).bold; }
bool FlexGrid::CellFontItalic() const { return CellStyleAt(m_row, m_col).italic; }
bool FlexGrid::CellFontUnderline() const { return CellStyleAt(m_row, m_col).underline; }
bool FlexGrid::CellFontStrikeThrough() const { return CellStyleAt(m_row, m_col).strikeThrough; }
long FlexGrid::CellForeColor() const { return CellStyleAt(m_row, m_col).foreColor; }
long FlexGrid::CellBackColor() const { return CellStyleAt(m_row, m_col).backColor; }
int FlexGrid::CellAlignment() const { return CellStyleAt(m_row, m_col).alignment; }
int FlexGrid::CellPictureAlignment() const { return CellStyleAt(m_row, m_col).pictureAlignment; }

void FlexGrid::setCellFontName(const QString& name)
{
    // An empty name is accepted here, unlike in setFontName, and makes the cell follow the grid's
    // font again.
    ModifyFormats([&](FlexCellFormat& f) { f.fontName = name; });
}

void FlexGrid::setCellFontSize(float points)
{
    // Written as a negated comparison so that NaN is refused too. Zero must not get through, since
    // a stored size of 0 means the grid's size.
    if (!(points > 0) || points > 2048)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    ModifyFormats([&](FlexCellFormat& f) { f.fontSize = points; });
}

void FlexGrid::setCellFontBold(bool on)
{
    // Stores an explicit 0 or 1, so the cell stops following the grid: switching bold off in a
    // bold grid gives a regular cell.
    ModifyFormats([&](FlexCellFormat& f) { f.bold = on ? 1 : 0; });
}

void FlexGrid::setCellFontItalic(bool on)
{
    ModifyFormats([&](FlexCellFormat& f) { f.italic = on ? 1 : 0; });
}

void FlexGrid::setCellFontUnderline(bool on)
{
    ModifyFormats([&](FlexCellFormat& f) { f.underline = on ? 1 : 0; });
}

void FlexGrid::setCellFontStrikeThrough(bool on)
{
    ModifyFormats([&](FlexCellFormat& f) { f.strikeThrough = on ? 1 : 0; });
}

void FlexGrid::setCellForeColor(long color)
{
    // Converted before any format is touched, so an invalid colour raises with every cell
    // unchanged.
    const std::int32_t stored = StoredColor(color, true);
    ModifyFormats([&](FlexCellFormat& f) { f.foreColor = stored; });
}

void FlexGrid::setCellBackColor(long color)
{
    const std::int32_t stored = StoredColor(color, true);
    ModifyFormats([&](FlexCellFormat& f) { f.backColor = stored; });
}

void FlexGrid::setCellAlignment(int alignment)
{
    CheckAlignment(alignment, flexAlignGeneral);
    ModifyFormats([&](FlexCellFormat& f) { f.alignment = static_cast<std::int8_t>(alignment); });
}

void FlexGrid::setCellPictureAlignment(int alignment)
{
    CheckAlignment(alignment, flexPicAlignStretch);
    ModifyFormats([&](FlexCellFormat& f) { f.pictureAlignment = static_cast<std::int8_t>(alignment); });
}

// ---- Pictures ------------------------------------------------------------------------------

void FlexGrid::SetPicture(int row, int col, const QImage& picture, std::int64_t key)
{
    RowStore& rs = m_rows[static_cast<std::size_t>(row)];
    if (picture.isNull() && key < 0) {
        if (!rs.pictures)
            return;
        auto& pics = *rs.pictures;
        pics.erase(std::remove_if(pics.begin(), pics.end(), [&](const PictureEntry& p) { return p.col == col; }),
                   pics.end());
        // Dropping the empty list returns the row to the state in which lookups stop at the null
        // pointer.
        if (pics.empty())
            rs.pictures.reset();
        return;
    }
    if (!rs.pictures)
        rs.pictures = std::make_unique<std::vector<PictureEntry>>();
    for (PictureEntry& p : *rs.pictures) {
        if (p.col == col) {
            p.image = picture;
            p.key = key;
            return;
        }
    }
    rs.pictures->push_back({col, picture, key});
}

// The pointer refers into the row's picture vector, so a later SetPicture on that row can
// invalidate it.
const FlexGrid::PictureEntry* FlexGrid::PictureAt(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    const RowStore& rs = m_rows[static_cast<std::size_t>(row)];
    if (rs.pictures)
        for (const PictureEntry& p : *rs.pictures)
            if (p.col == col)
                return &p;
    return nullptr;
}

QImage FlexGrid::CellPictureAt(int row, int col) const
{
    const PictureEntry* p = PictureAt(row, col);
    if (!p)
        return QImage();
    // The source is called on every request and its result is not kept here; any caching is up to
    // the source.
    return p->key < 0 ? p->image : m_pictureSource ? m_pictureSource(p->key) : QImage();
}

std::int64_t FlexGrid::CellPictureKeyAt(int row, int col) const
{
    const PictureEntry* p = PictureAt(row, col);
    // An ordinary picture also gives -1, because its entry carries that key. Use CellHasPicture to
    // tell it from no picture.
    return p ? p->key : -1;
}

// True for a deferred picture as well, even if the source is unset or yields a null image.
bool FlexGrid::CellHasPicture(int row, int col) const { return PictureAt(row, col) != nullptr; }

QImage FlexGrid::CellPicture() const
{
    return CellPictureAt(m_row, m_col);
}

void FlexGrid::setCellPictureDeferred(std::int64_t key)
{
    CheckRow(m_row);
    CheckCol(m_col);
    // Negative keys are reserved: they mark an entry that holds its own image.
    if (key < 0)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    const FlexCellRange t = TargetRange();
    for (int r = t.row1; r <= t.row2; ++r)
        for (int c = t.col1; c <= t.col2; ++c)
            SetPicture(r, c, QImage(), key);
    Notify(FlexGridListener::Cells);
}

void FlexGrid::setCellPicture(const QImage& picture)
{
    CheckRow(m_row);
    CheckCol(m_col);
    const FlexCellRange t = TargetRange();
    for (int r = t.row1; r <= t.row2; ++r)
        for (int c = t.col1; c <= t.col2; ++c)
            SetPicture(r, c, picture);
    Notify(FlexGridListener::Cells);
}

// ---- Merging ------------------------------------------------------------------------------

void FlexGrid::setMergeCells(int mode)
{
    if (mode < flexMergeNever || mode > flexMergeRestrictAll)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    m_mergeCells = mode;
    // Reporting Cells is enough, since merging changes no row or column size and is worked out
    // anew when asked for.
    Notify(FlexGridListener::Cells);
}

bool FlexGrid::MergeRow(int row) const
{
    CheckRow(row);
    return m_rows[static_cast<std::size_t>(row)].merge;
}

void FlexGrid::setMergeRow(int row, bool merge)
{
    CheckRow(row);
    m_rows[static_cast<std::size_t>(row)].merge = merge;
    Notify(FlexGridListener::Cells);
}

bool FlexGrid::MergeCol(int col) const
{
    CheckCol(col);
    return m_colInfo[static_cast<std::size_t>(col)].merge;
}

void FlexGrid::setMergeCol(int col, bool merge)
{
    CheckCol(col);
    m_colInfo[static_cast<std::size_t>(col)].merge = merge;
    Notify(FlexGridListener::Cells);
}

// Equal neighbours along a merging row, not across the fixed/scrollable line.
bool FlexGrid::MergesLeftPlain(int row, int col) const
{
    return col > 0 && col != m_fixedCols && m_rows[static_cast<std::size_t>(row)].merge
        && WordAt(row, col) == WordAt(row, col - 1);
}

bool FlexGrid::MergesLeft(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    if (m_mergeCells == flexMergeNever || !MergesLeftPlain(row, col))
        return false;
    if (m_mergeCells == flexMergeRestrictRows || m_mergeCells == flexMergeRestrictAll) {
        // The same pair of cells must merge in every row above, up to the region's first row.
        const int first = row < m_fixedRows ? 0 : m_fixedRows;
        // With one fixed row, cell (3, 2) merges left only if columns 1 and 2 also merge in rows 2
        // and 1. A row above whose merge flag is off therefore blocks it. The cost grows with the
        // distance from the region's first row.
        for (int r = row - 1; r >= first; --r)
            if (!MergesLeftPlain(r, col))
                return false;
    }
    return true;
}

bool FlexGrid::InRowRun(int row, int col) const
{
    // The second test catches the leftmost cell of a run, which merges with nothing on its left.
    // The bound comes first because MergesLeft raises for a column past the end.
    return MergesLeft(row, col) || (col + 1 < m_colCount && MergesLeft(row, col + 1));
}

// Neither cell may belong to a run along its row, so row merging takes precedence: if (4, 2) is
// joined with (4, 3), then (5, 2) does not merge up even with the same text. The cheap tests come
// first, as InRowRun may scan many rows.
bool FlexGrid::MergesUpPlain(int row, int col) const
{
    return row > 0 && row != m_fixedRows && m_colInfo[static_cast<std::size_t>(col)].merge
        && WordAt(row, col) == WordAt(row - 1, col) && !InRowRun(row, col) && !InRowRun(row - 1, col);
}

bool FlexGrid::MergesUp(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    if (m_mergeCells == flexMergeNever || !MergesUpPlain(row, col))
        return false;
    if (m_mergeCells == flexMergeRestrictColumns || m_mergeCells == flexMergeRestrictAll) {
        // Every column to the left, back to the region's first column, must merge too.
        const int first = col < m_fixedCols ? 0 : m_fixedCols;
        // With one fixed column, cell (5, 3) merges up only if columns 2 and 1 also merge between
        // rows 4 and 5.
        for (int c = col - 1; c >= first; --c)
            if (!MergesUpPlain(row, c))
                return false;
    }
    return true;
}

// A block is always one row high or one column wide, never a rectangle of both, because a cell in
// a row run is kept out of column merging.
FlexCellRange FlexGrid::MergedRange(int row, int col) const
{
    CheckRow(row);
    CheckCol(col);
    FlexCellRange range{row, col, row, col};
    if (m_mergeCells == flexMergeNever)
        return range;
    if (InRowRun(row, col)) {
        // Needs no lower bound, as MergesLeft is false at column 0 and at the first scrollable
        // column. With equal texts in columns 2 to 4 and a start at 3, the range grows to 2 and
        // then to 4.
        while (MergesLeft(row, range.col1))
            --range.col1;
        while (range.col2 + 1 < m_colCount && MergesLeft(row, range.col2 + 1))
            ++range.col2;
        return range;
    }
    while (MergesUp(range.row1, col))
        --range.row1;
    // The upper bound is needed here, because MergesUp raises for a row past the end.
    while (range.row2 + 1 < m_rowCount && MergesUp(range.row2 + 1, col))
        ++range.row2;
    return range;
}

// ---- Appearance and redraw ------------------------------------------------------------------

void FlexGrid::setFontName(const QString& name)
{
    // A blank name is refused because cells without their own font fall back to this one. The name
    // is stored as given, not trimmed.
    if (name.trimmed().isEmpty())
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    m_fontName = name;
    Notify(FlexGridListener::Appearance);
}

void FlexGrid::setFontSize(float points)
{
    if (!(points > 0) || points > 2048)
        Raise(kErrInvalidValue, QStringLiteral("Invalid property value"));
    m_fontSize = points;
    Notify(FlexGridListener::Appearance);
}

void FlexGrid::setFontBold(bool on)
{
    m_fontBold = on;
    Notify(FlexGridListener::Appearance);
}

void FlexGrid::setFontItalic(bool on)
{
    m_fontItalic = on;
    Notify(FlexGridListener::Appearance);
}


// Inheriting is not allowed for this and the following grid colours, which are themselves what
// cells fall back to. StoredColor raises before the assignment, so a refused colour changes
// nothing and sends no notification.
void FlexGrid::setBackColor(long color) { m_backColor = StoredColor(color, false); Notify(FlexGridListener::Appearance); }
void FlexGrid::setForeColor(long color) { m_foreColor = StoredColor(color, false); Notify(FlexGridListener::Appearance); }
void FlexGrid::setBackColorFixed(long color) { m_backColorFixed = StoredColor(color, false); Notify(FlexGridListener::Appearance); }
void FlexGrid::setForeColorFixed(long color) { m_foreColorFixed = StoredColor(color, false); Notify(FlexGridListener::Appearance); }
void FlexGrid::setBackColorSel(long color) { m_backColorSel = StoredColor(color, false); Notify(FlexGridListener::Appearance); }
void FlexGrid::setForeColorSel(long color) { m_foreColorSel = StoredColor(color, false); Notify(FlexGridListener::Appearance); }
void FlexGrid::setBackColorBkg(long color) { m_backColorBkg = StoredColor(color, false); Notify(FlexGridListener::Appearance); }
void FlexGrid::setGridColor(long color) { m_gridColor = StoredColor(color, false); Notify(FlexGridListener::Appearance); }
void FlexGrid::setGridColorFixed(long color) { m_gridColorFixed = StoredColor(color, false); Notify(FlexGridListener::Appearance); }

void FlexGrid::setWordWrap(bool on)
{
    m_wordWrap = on;
    Notify(FlexGridListener::Appearance);
}

void FlexGrid::setRedraw(bool on)
{
    // Switching off does not nest: after two calls with false, a single call with true resumes
    // painting.
    if (on == m_redraw)
        return;
    m_redraw = on;
    if (!on)
        return;
    // Everything collected while off, and one repaint even when nothing changed.
    const unsigned changes = m_pending | FlexGridListener::Cells | FlexGridListener::Redrawn;
    // Cleared before the listener is called, so changes collected during that call are not wiped
    // afterwards. If only Layout (2) was pending, the listener receives 2 + 1 + 32 = 35. Without a
    // listener the collected changes are dropped.
    m_pending = 0;
    if (m_listener)
        m_listener->FlexGridChanged(changes);
}

} // namespace vq
