#pragma once
// The layout records of the two data grids: index 0 the All Data grid, 1 the PPAP grid. Each
// grid load rebuilds its record; between loads it describes what the grid shows, and the
// editing, the selections, the charts and the report output read it. Plain data only.

#include "Dictionary.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

enum GridIndex : int { gdAllData = 0, gdPPAP = 1 };

// One grid column.
struct GridColumn {
    bool bolHidden = false;        // the show flag hides it in this grid (width 0)
    long lngColumnID = 0;          // column id 0..76 of the column table
    long lngWidth = 0;             // twips, clamped to 0..4000
    int intAlignment = 0;          // alignment code 0..9
    std::vector<QString> strFixedText; // texts of the fixed rows
    QString strSampleID;           // the sample of a sample column
};

// One grid row.
struct GridRow {
    long enRowType = 0;            // row kind (GridRowKind), 0 for a row nothing wrote
    QString strFeatureID;
    QString strAxisID;
    QString strSpecFeatureID;      // PPAP grid only
    QString strSpecAxisID;
    QString strAxisPlaceID;
    long lngHeight = 0;            // natural height in twips; hidden rows keep it
    long lngLineStatID = 0;        // 0..6 on a line-statistic row
};

// One line statistic of the All Data grid.
struct LineStatColumn {
    long lngLineStatID = 0;
    bool bolHidden = false;
    int intAlignment = 0;
    QString strTitle;
};

struct GridInfo {
    // Column id (as text) or sample ID to grid column; id 9 maps to the first sample column.
    vq::Dictionary<long> dicColumns{vq::CompareMode::Text};
    long lngFixedCols = 0;
    long lngFixedRows = 0;
    long lngCols = 0;
    long lngRows = 0;
    long lngTitleColStart = -1;    // first column the title rows are written from; -1 none
    std::vector<GridColumn> tpColumns;
    std::vector<GridRow> tpRows;
    std::vector<int> intFixedRowKinds; // fixed rows 1..: report item r (> 0) or file item -f
    std::vector<LineStatColumn> tpLineStats; // 0..6, All Data grid only
    long lngSampleColStart = 0;
    long lngColumnStatColStart = 0; // grid column of id 62; the 32 statistic columns start here
    long lngChartColStart = 0;
    long lngLineStatTitleCol = 0;  // cached title column of the statistic rows; 0 = not found yet

    // The grid column of a column id or sample ID; -1 when the table defines no such column.
    long Column(long columnID) const;
    long Column(const QString& key) const;
};

extern std::array<GridInfo, 2> gGridInfo;

// Makes both records new and empty.
void GridInfoCreate();

// The sample IDs of the All Data grid's sample columns in grid order (what its charts show).
QStringList GridSampleKeys();
// The first fixed-row text of the All Data grid column of a column id ("" when there is none).
QString GridColumnTitle(long columnID);
