/*
 * Keeps MERow records in a vector and serves them to views as a flat table, with SubItem
 * translating column numbers into the record's texts. Changes to the rows are announced through
 * the model's begin/end calls or dataChanged, which keeps views and the list's own selection model
 * in step. That selection model lets callers read and change highlighted rows by row number
 * without going through a view.
 */
#include "MEDataList.h"

#include "ProgramPictures.h"

#include <QPixmap>

namespace {

// Indexed by column, so the order must follow the meCol numbering. The entry for meColSample is
// never shown, as headerData takes that heading from m_sampleHeader.
const char* const kHeaders[] = {"SubGroup", "File", "", "Actual", "Dev", "Out of Tol", "% Tol Used", "Bonus"};

} // namespace

QString MERow::SubItem(int index) const
{
    switch (index) {
    case meColSubGroup: return subgroup;
    case meColFile: return file;
    case meColSample: return sample;
    case meColActual: return shown;
    case meColDev: return deviation;
    case meColOutOfTol: return outOfTol;
    case meColTolUsed: return tolUsed;
    case meColBonus: return bonus;
    default: return QString();
    }
}

// Changes the record only and notifies no view; MEDataList::setRow announces a changed row. An
// unknown index is ignored.
void MERow::setSubItem(int index, const QString& text)
{
    switch (index) {
    case meColSubGroup: subgroup = text; break;
    case meColFile: file = text; break;
    case meColSample: sample = text; break;
    case meColActual: shown = text; break;
    case meColDev: deviation = text; break;
    case meColOutOfTol: outOfTol = text; break;
    case meColTolUsed: tolUsed = text; break;
    case meColBonus: bonus = text; break;
    default: break;
    }
}

MEDataList::MEDataList(QObject* parent) : QAbstractTableModel(parent), m_selection(this) {}

int MEDataList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

// Bonus comes last, so hiding it shortens the table from 8 to 7 columns without renumbering the
// others.
int MEDataList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : (m_bonus ? 8 : 7); }

QVariant MEDataList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= Count())
        return {};
    const MERow& row = Row(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return row.SubItem(index.column());
    case Qt::DecorationRole:
        if (index.column() == meColSubGroup)
            return vq::ProgramPicture(row.reject ? QStringLiteral("Reject_S") : QStringLiteral("OK_S"));
        return {};
    case Qt::TextAlignmentRole:
        return index.column() >= meColActual ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default: return {};
    }
}

QVariant MEDataList::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The bound follows columnCount, so section 7 is refused while the bonus column is hidden, and
    // kHeaders is never read past its end.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return section == meColSample ? m_sampleHeader : QString::fromLatin1(kHeaders[section]);
    if (role == Qt::TextAlignmentRole)
        return section >= meColActual ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                      : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void MEDataList::setSampleHeader(const QString& header)
{
    m_sampleHeader = header;
    emit headerDataChanged(Qt::Horizontal, meColSample, meColSample);
}

void MEDataList::setBonusColumn(bool shown)
{
    // Leaves early when nothing changes, because a model reset also discards the highlighted rows.
    if (shown == m_bonus)
        return;
    beginResetModel();
    m_bonus = shown;
    endResetModel();
}

void MEDataList::setRow(int row, const MERow& record)
{
    // at() throws for a row outside the list, including a negative one, which becomes a huge index
    // after the cast.
    m_rows.at(static_cast<std::size_t>(row)) = record;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

// Linear search with exact, case-sensitive comparison. Duplicate keys are not prevented, and the
// first match wins; -1 means none.
int MEDataList::Find(const QString& key) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_rows[static_cast<std::size_t>(i)].key == key)
            return i;
    return -1;
}

void MEDataList::Insert(int row, const MERow& record)
{
    // Clamped before the views are told the position. With 3 rows, 10 becomes 3 and appends, while
    // -1 becomes 0 and goes first.
    row = std::clamp(row, 0, Count());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(m_rows.begin() + row, record);
    endInsertRows();
}

void MEDataList::Remove(int row)
{
    if (row < 0 || row >= Count())
        return;
    // The announcement must precede the erase so that the selection model can drop this row and
    // shift the later ones.
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void MEDataList::Clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    // Also drops the current index, so nothing refers to a row that is gone.
    m_selection.clear();
}

// Rows come back in ascending order. When removing them, work from the last to the first, since
// each Remove shifts the rows behind it.
std::vector<int> MEDataList::SelectedRows() const
{
    std::vector<int> rows;
    for (int i = 0; i < Count(); ++i)
        if (m_selection.isRowSelected(i, QModelIndex()))
            rows.push_back(i);
    return rows;
}

void MEDataList::Select(int row, bool selected)
{
    if (row < 0 || row >= Count())
        return;
    // The Rows flag widens the single cell to its whole row, which isRowSelected requires. Other
    // rows keep their state.
    m_selection.select(index(row, 0), (selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                                          QItemSelectionModel::Rows);
}

void MEDataList::SelectAll(bool selected)
{
    // An empty list has no last cell to span a range to, so it is handled here.
    if (!selected || Count() == 0) {
        m_selection.clearSelection();
        return;
    }
    m_selection.select(QItemSelection(index(0, 0), index(Count() - 1, columnCount() - 1)),
                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void MEDataList::SelectionInvert()
{
    // Each row is decided by its own state alone, so earlier flips do not matter: of four rows
    // with 0 and 2 highlighted, 1 and 3 remain.
    for (int i = 0; i < Count(); ++i)
        Select(i, !m_selection.isRowSelected(i, QModelIndex()));
}
