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
