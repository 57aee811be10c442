/*
 * Keeps the layout records of both grids and answers column and sample lookups from them; before a
 * load fills a record, lookups find nothing.
 */
#include "GridInfo.h"

std::array<GridInfo, 2> gGridInfo;

void GridInfoCreate()
{
    for (GridInfo& info : gGridInfo)
        info = GridInfo{};
}

long GridInfo::Column(long columnID) const { return Column(QString::number(columnID)); }

long GridInfo::Column(const QString& key) const
{
    return dicColumns.Value(key, -1);
}

QStringList GridSampleKeys()
{
    QStringList keys;
    const GridInfo& info = gGridInfo[gdAllData];
    // Sample columns stand side by side, so the first column with another id ends the list.
    for (std::size_t c = static_cast<std::size_t>(std::max(0L, info.lngSampleColStart)); c < info.tpColumns.size(); ++c) {
        const GridColumn& column = info.tpColumns[c];
        if (column.lngColumnID != 9)
            break;
        keys << column.strSampleID;
    }
    return keys;
}

QString GridColumnTitle(long columnID)
{
    const GridInfo& info = gGridInfo[gdAllData];
    const long col = info.Column(columnID);
    // Covers ids the layout lacks, for which Column gives -1.
    if (col < 0 || col >= static_cast<long>(info.tpColumns.size()))
        return QString();
    const std::vector<QString>& texts = info.tpColumns[static_cast<std::size_t>(col)].strFixedText;
    return texts.empty() ? QString() : texts.front();
}
