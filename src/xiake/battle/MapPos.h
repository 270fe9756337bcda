#pragma once
// One cell of the battle grid. isCanGet: a unit may walk into or settle on it (a new cell is open); index: 0
// for an open cell, -1 for one that a copy closed. A grid is indexed [x][y].
#include <memory>
#include <vector>

class MapPos {
  public:
    bool isCanGet = true;
    int index = 0;

    using Grid = std::vector<std::vector<MapPos>>;

    // A grid of the same size whose cell (i, j) is open when it lies in the idle region (columns 4 to 10,
    // rows 1 to 8) and is open in `grid`; every other cell is closed.
    static std::shared_ptr<Grid> Copy(const Grid& grid);
    // The same without looking at `grid`'s cells (the idle region only); isInit is not used.
    static std::shared_ptr<Grid> Copy(const Grid& grid, bool isInit);
    // A new grid of w x h open cells.
    static std::shared_ptr<Grid> Make(int w, int h);

    static constexpr int kIdleMinX = 4, kIdleMaxX = 10, kIdleMinY = 1, kIdleMaxY = 8;
};
