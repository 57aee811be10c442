#pragma once
// The layout records of the two grids: 0 the All Data grid, 1 the PPAP grid. Start-up makes
// both anew, each with an empty dictionary from column id (as text) to column index.

#include "Dictionary.h"

#include <array>

struct GridInfo {
    vq::Dictionary<long> ColumnIDs{vq::CompareMode::Text};
};

extern std::array<GridInfo, 2> gGridInfo;

// Makes both records new and empty.
void GridInfoCreate();
