/*
 * Keeps the last copied chart and the current chart link as two program-wide records, each created
 * on first use and handed out by reference.
 */
#include "ChartClipboard.h"

#include "basCharting.h"

#include <QClipboard>
#include <QGuiApplication>

ChartClipboard& gChartClipboard()
{
    static ChartClipboard clipboard;
    return clipboard;
}

ChartLinkInfo& gChartLinkInfo()
{
    static ChartLinkInfo link;
    return link;
}

bool VQ_CHCBSet(long chartType, const QString& featID, const QString& axisID, const QString& specFeatID,
                const QString& specAxisID)
{
    gChartClipboard() = {chartType, featID, axisID, specFeatID, specAxisID, true};
    return true;
}

bool VQ_CHCBClear()
{
    // Read before the reset, which turns Filled back to false.
    const bool filled = gChartClipboard().Filled;
    gChartClipboard() = ChartClipboard{};
    if (filled && CHChartClipboardOwned())
        QGuiApplication::clipboard()->clear();
    return true;
}
