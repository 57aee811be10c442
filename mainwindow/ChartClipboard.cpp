#include "ChartClipboard.h"

ChartClipboard& gChartClipboard()
{
    static ChartClipboard clipboard;
    return clipboard;
}

bool VQ_CHCBSet(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                const QString& specAxisID)
{
    gChartClipboard() = {chartType, featID, axisID, specFeatID, specAxisID};
    return true;
}

bool VQ_CHCBClear()
{
    gChartClipboard() = ChartClipboard{};
    return true;
}
