#include "GridInfo.h"

std::array<GridInfo, 2> gGridInfo;

void GridInfoCreate()
{
    for (GridInfo& info : gGridInfo)
        info = GridInfo{};
}
