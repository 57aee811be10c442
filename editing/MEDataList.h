#pragma once
// The value list of manual entry as a table model: one row per sample slot, keyed by the ID of
// an existing sample of the data matrix or "NW" + a running number for a sample still to be
// made. The columns are the list's sub-items: 0 subgroup, 1 file caption, 2 sample name,
// 3 shown value, 4 deviation, 5 out of tolerance, 6 % tolerance used and, when asked for,
// 7 bonus. A row keeps the value exactly as typed (its tag) beside the text it shows.
//
// The list's selection is a selection model of its own, so the commands that act on the
// selected rows work without a view.

#include <QAbstractTableModel>
#include <QItemSelectionModel>
#include <QString>
#include <QStringList>

#include <vector>

struct MERow {
    QString key;
    QString tag;
    QString subgroup;
    QString file;
    QString sample;
    QString shown = QStringLiteral(" ");
    QString deviation = QStringLiteral(" ");
    QString outOfTol = QStringLiteral(" ");
    QString tolUsed = QStringLiteral(" ");
    QString bonus;
    bool reject = false;

    QString SubItem(int index) const;
    void setSubItem(int index, const QString& text);
};

enum MEColumn : int {
    meColSubGroup = 0,
    meColFile = 1,
    meColSample = 2,
    meColActual = 3,
    meColDev = 4,
    meColOutOfTol = 5,
    meColTolUsed = 6,
    meColBonus = 7,
};

class MEDataList : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MEDataList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The sample column's header (the template's name of report item 1); the "Bonus" column.
    void setSampleHeader(const QString& header);
    void setBonusColumn(bool shown);
    bool BonusColumn() const { return m_bonus; }

    int Count() const { return static_cast<int>(m_rows.size()); }
    const MERow& Row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    // Replaces a row's record and tells the views.
    void setRow(int row, const MERow& record);
    // The row of that key, -1 when none.
    int Find(const QString& key) const;
    void Insert(int row, const MERow& record);
    void Remove(int row);
    void Clear();

    QItemSelectionModel& Selection() { return m_selection; }
    // The selected rows in list order.
    std::vector<int> SelectedRows() const;
    void Select(int row, bool selected);
    void SelectAll(bool selected);
    void SelectionInvert();

private:
    std::vector<MERow> m_rows;
    QString m_sampleHeader = QStringLiteral("Sample");
    bool m_bonus = false;
    QItemSelectionModel m_selection;
};
