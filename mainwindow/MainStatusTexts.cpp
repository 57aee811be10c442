/*
 * Builds status texts and a panel width purely from the values handed in, without reading program
 * state or touching widgets.
 */
#include "MainStatusTexts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

QString StatusPanelText(const QString& key, const StatusCounts& c)
{
    if (key == QLatin1String("SampleCount"))
        return QStringLiteral("Sample Count: %1").arg(c.samples);
    // Without data the grid text is ignored: lines then show 1, but characteristics 0.
    if (key == QLatin1String("LineCount"))
        return QStringLiteral("Lines: ") + (c.dataExists ? c.lastLine : QStringLiteral("1"));
    if (key == QLatin1String("CharCount"))
        return QStringLiteral("Characteristics: ") + (c.dataExists ? c.lastChar : QStringLiteral("0"));
    if (key == QLatin1String("FeatureCount"))
        return QStringLiteral("Features: %1").arg(c.features);
    if (key == QLatin1String("ItemCount"))
        return QStringLiteral("Items: %1").arg(c.items);
    return QString();
}

long StatusNamePanelWidth(long windowWidthTwips)
{
    // Half of what 11950 twips leave over, but at least 1800: 20000 gives 4025, while 15000 would
    // give 1525 and so gets 1800.
    return std::max(std::lround((windowWidthTwips - 11950) / 2.0), 1800L);
}

QString SelectionPanelText(const SelectionDescription& cell, bool grrMode, const QString& specName)
{
    const QString crlf = QStringLiteral("\r\n");
    auto oneLine = [&](QString text) { return text.replace(crlf, QStringLiteral(" ")); };
    QString text;
    // Feature and axis lines appear only below a characteristic; without one both are dropped,
    // even when filled.
    if (!cell.characteristic.isEmpty()) {
        text = oneLine(cell.characteristic);
        if (!cell.feature.isEmpty())
            text += crlf + oneLine(cell.feature);
        if (!cell.axisLine.isEmpty())
            text += crlf + cell.axisLine;
    }
    // Each prefix goes in front of the text so far, so the specification line ends up above the
    // GRR line.
    if (grrMode)
        text = QStringLiteral("GRR Mode: On") + crlf + text;
    if (!specName.isEmpty())
        text = QStringLiteral("Specification File Loaded: ") + specName + crlf + text;
    return text;
}
