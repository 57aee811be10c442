#pragma once
// The main window's chart clipboard: the chart last copied (kind, feature and axis of the data
// and of the specification), cleared whenever the data matrix is; and the chart link of a
// report image being previewed or chosen.

#include <QString>

struct ChartClipboard {
    long ChartType = -1;
    QString FeatureID;
    QString AxisID;
    QString SpecFeatureID;
    QString SpecAxisID;
    bool Filled = false; // a chart of this program was put on the system clipboard
};

ChartClipboard& gChartClipboard();

// The chart of a report image link (kind -1 and empty IDs when none).
struct ChartLinkInfo {
    long ChartType = -1;
    QString FeatureID;
    QString AxisID;
    QString SpecFeatureID;
    QString SpecAxisID;
};
ChartLinkInfo& gChartLinkInfo();

bool VQ_CHCBSet(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                const QString& specAxisID);
// Empties the record; the system clipboard is emptied only when it still holds the chart we put
// there (what another program copied since is left alone).
bool VQ_CHCBClear();
