/*
 * Creates battle grids, either fully open or shaped like a source grid with only idle-region cells
 * open; the source is never changed.
 */
#include "xiake/battle/MapPos.h"

#include <algorithm>

namespace {
bool InIdleRegion(size_t i, size_t j) {
    return int(i) >= MapPos::kIdleMinX && int(i) <= MapPos::kIdleMaxX && int(j) >= MapPos::kIdleMinY &&
           int(j) <= MapPos::kIdleMaxY;
}

// With lookAtGrid a closed source cell (5, 3) stays closed at index -1; without it the cell opens
// at index 0.
std::shared_ptr<MapPos::Grid> CopyRegion(const MapPos::Grid& grid, bool lookAtGrid) {
    auto out = std::make_shared<MapPos::Grid>(grid.size());
    for (size_t i = 0; i < grid.size(); ++i) {
        (*out)[i].resize(grid[i].size());
        for (size_t j = 0; j < grid[i].size(); ++j) {
            const bool open = InIdleRegion(i, j) && (!lookAtGrid || grid[i][j].isCanGet);
            (*out)[i][j].isCanGet = open;
            (*out)[i][j].index = open ? 0 : -1;
        }
    }
    return out;
}
}  // namespace

std::shared_ptr<MapPos::Grid> MapPos::Copy(const Grid& grid) {
    return CopyRegion(grid, true);
}

std::shared_ptr<MapPos::Grid> MapPos::Copy(const Grid& grid, bool /*isInit*/) {
    return CopyRegion(grid, false);
}

// Negative sizes count as 0; cast to size_t unclamped they would become huge.
std::shared_ptr<MapPos::Grid> MapPos::Make(int w, int h) {
    return std::make_shared<Grid>(size_t(std::max(0, w)), std::vector<MapPos>(size_t(std::max(0, h))));
}
