// Divides a flat rendering into cells, which the line art surrounds, and groups those into fragments.
#pragma once

#include <vector>

#include "content/cut/grid.h"
#include "content/cut/surface.h"

namespace Tindra::Content {

// Of the circle that must fit a cell if it is to hold a number, in pixels.
inline constexpr float cMinFragmentRadius = 5;

struct Cell {
    Rgb color = 0;
    int area = 0;
    float radius = 0;        // Of the largest circle within.
    Engine::Vec2 widest{0};  // That circle's centre, y down.
    int fragment = 0;
};

// A fragment is one cell wide enough to tap, with the details beside it that are not: whiskers and
// stems keep their lines, but are painted together with it.
struct CellMap {
    Grid<int> cellAt;
    std::vector<Cell> cells;
    std::vector<int> mainCells;  // For each fragment.
};

CellMap FindCells(const Surface& flat);

}  // namespace Tindra::Content
