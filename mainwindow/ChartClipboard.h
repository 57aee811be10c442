#pragma once
// The main window's chart clipboard: the chart last copied from a chart preview (kind, feature
// and axis of the data and of the specification), cleared whenever the data matrix is.

#include <QString>

struct ChartClipboard {
    long ChartType = -1;
    QString FeatureID;
    QString AxisID;
    QString SpecFeatureID;
    QString SpecAxisID;
};

ChartClipboard& gChartClipboard();

bool VQ_CHCBSet(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                const QString& specAxisID);
bool VQ_CHCBClear();
