// What a dimensional report takes of the All Data grid: the columns shown with only the
// document's samples, and the rows of each row selection.
#include "FlexGrid.h"
#include "GridColumns.h"
#include "GridDataSheet.h"
#include "MainEnablingTable.h"

#include <gtest/gtest.h>

namespace {

const QString kMarked = QStringLiteral("\u00FC");

// Line | Mark | ID1 | ID2 | Hidden; a title row, then a feature title and two axes with a
// statistic row each, the first axis marked, the last row hidden.
struct SmallGrid {
    vq::FlexGrid g;
    GridInfo info;
    SmallGrid()
    {
        g.setRows(6);
        g.setCols(5);
        g.setFixedRows(1);
        g.setFixedCols(1);
        const long ids[] = {gcLine, gcMark, 9, 9, gcNominal};
        const char* samples[] = {"", "", "ID1", "ID2", ""};
        for (int c = 0; c < 5; ++c) {
            GridColumn column;
            column.lngColumnID = ids[c];
            column.strSampleID = samples[c];
            info.tpColumns.push_back(column);
        }
        info.dicColumns.Add("0", 0);
        info.dicColumns.Add("3", 1);
        info.dicColumns.Add("ID1", 2);
        info.dicColumns.Add("ID2", 3);
        g.setColWidth(4, 0);
        const long kinds[] = {0, rkFeatureTitle, rkAxis, rkLineStat, rkAxis, rkLineStat};
        const char* axes[] = {"", "", "A1", "A1", "A2", "A2"};
        for (int r = 0; r < 6; ++r) {
            GridRow row;
            row.enRowType = kinds[r];
            row.strFeatureID = r > 0 ? "F1" : "";
            row.strAxisID = axes[r];
            row.lngHeight = 240;
            info.tpRows.push_back(row);
        }
        g.setTextMatrix(2, 1, kMarked);
        g.setRowHeight(5, 0);
    }
};

TEST(GridDataSheet, ColumnsOfTheDocumentsSamplesAndRowsOfEachSelection)
{
    SmallGrid s;
    struct Case {
        long selection;
        std::vector<int> rows;
        std::vector<int> heights;
    };
    for (const Case& c : {Case{0, {0, 1, 2, 3, 4, 5}, {240, 240, 240, 240, 240, 240}},
                          Case{1, {0, 2, 3}, {240, 240, 240}}, Case{2, {0, 1, 2, 3, 4}, {240, 240, 240, 240, 240}}}) {
        const EADataSheetSource source = GridDataSheetSource(s.g, s.info, {"ID2"}, c.selection);
        EXPECT_EQ(source.columns, (std::vector<int>{0, 1, 3})) << c.selection;
        EXPECT_EQ(source.rows, c.rows) << c.selection;
        EXPECT_EQ(source.rowHeights, c.heights) << c.selection;
        EXPECT_EQ(source.fixedRows, 1);
        EXPECT_EQ(source.fixedColumns, 1);
    }
    // No sample ids: every sample column.
    EXPECT_EQ(GridDataSheetSource(s.g, s.info, {}, 0).columns, (std::vector<int>{0, 1, 2, 3}));
}

} // namespace
