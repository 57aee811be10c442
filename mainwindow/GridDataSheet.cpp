/*
 * Reduces a grid to the columns and rows a printed data sheet takes, as lists of grid indexes.
 * Columns are chosen by width and sample, rows by the row selection, and a callback tells which
 * chart belongs in a cell. The result points to the grid and its callback refers to the GridInfo,
 * so both have to outlive it and keep their layout while it is used.
 */
#include "GridDataSheet.h"

#include "FlexGrid.h"
#include "GridColumns.h"
#include "MainEnablingTable.h"

#include <QSet>

namespace {

// The chart kind of chart columns 50 to 61.
constexpr long kChartKinds[12] = {0, 1, 2, 3, 4, 5, 8, 9, 6, 7, 10, 11};

const QString kMarked = QStringLiteral("\u00FC");

} // namespace

EADataSheetSource GridDataSheetSource(const vq::FlexGrid& g, const GridInfo& info, const QStringList& sampleIds,
                                      long rowSelection)
{
    EADataSheetSource source;
    source.grid = &g;
    const QSet<QString> samples(sampleIds.begin(), sampleIds.end());
    for (int c = 0; c < g.Cols(); ++c) {
        // A grid column beyond tpColumns has no entry and is judged by its width alone.
        const GridColumn* column = std::size_t(c) < info.tpColumns.size() ? &info.tpColumns[std::size_t(c)] : nullptr;
        if (column && !column->strSampleID.isEmpty()) {
            if ((samples.isEmpty() || samples.contains(column->strSampleID)) && g.ColWidth(c) > 0)
                source.columns.push_back(c);
            continue;
        }
        if (g.ColWidth(c) > 0) {
            source.columns.push_back(c);
            // Counts just the fixed columns that were taken, so the number fits the list and not
            // the grid.
            if (c < g.FixedCols())
                ++source.fixedColumns;
        }
    }
    const long markColumn = info.Column(gcMark);
    // Axis blocks of marked axis rows, by feature and axis.
    QSet<QString> markedAxes;
    // Collected in a pass of its own, since the other rows of an axis are chosen by the mark on
    // its axis row. The tab keeps ids apart that would run together: "1" with "23" and "12" with
    // "3".
    if (rowSelection == 1 && markColumn >= 0)
        for (std::size_t r = 0; r < info.tpRows.size() && int(r) < g.Rows(); ++r)
            if (info.tpRows[r].enRowType == rkAxis && g.TextMatrix(int(r), int(markColumn)) == kMarked)
                markedAxes.insert(info.tpRows[r].strFeatureID + u'\t' + info.tpRows[r].strAxisID);
    for (int r = 0; r < g.Rows(); ++r) {
        const GridRow* row = std::size_t(r) < info.tpRows.size() ? &info.tpRows[std::size_t(r)] : nullptr;
        int height = g.RowHeight(r);
        // Visible fixed rows are taken whatever the row selection is.
        if (r < g.FixedRows()) {
            if (height <= 0)
                continue;
            source.rows.push_back(r);
            source.rowHeights.push_back(height);
            ++source.fixedRows;
            continue;
        }
        bool take = true;
        if (rowSelection == 2) {
            take = height > 0;
        } else if (rowSelection == 1) {
            // Heights are not replaced in this mode, so a marked row that is hidden on the screen
            // drops out at the height test below.
            take = row && (row->strAxisID.isEmpty()
                               ? markColumn >= 0 && g.TextMatrix(r, int(markColumn)) == kMarked
                               : markedAxes.contains(row->strFeatureID + u'\t' + row->strAxisID));
        } else if (height <= 0 && row) {
            height = int(row->lngHeight);
        }
        if (take && height > 0) {
            source.rows.push_back(r);
            source.rowHeights.push_back(height);
        }
    }
    const long chartStart = info.lngChartColStart;
    source.chartAt = [&info, chartStart](int r, int c, long& chartType, QString& featID, QString& axisID) {
        // The casts turn a negative index into a huge one, so the same tests refuse it.
        if (chartStart <= 0 || std::size_t(c) >= info.tpColumns.size() || std::size_t(r) >= info.tpRows.size())
            return false;
        const long id = info.tpColumns[std::size_t(c)].lngColumnID;
        const GridRow& row = info.tpRows[std::size_t(r)];
        if (id < 50 || id > 61 || row.enRowType != rkAxis || row.strAxisID.isEmpty())
            return false;
        // Kinds do not simply follow the ids: column 56 has index 6 and gives kind 8.
        chartType = kChartKinds[id - 50];
        featID = row.strFeatureID;
        axisID = row.strAxisID;
        return true;
    };
    return source;
}
