// Traces the lines between cells: each one once, smooth, and to a fraction of a pixel.
#pragma once

#include <vector>

#include "content/cut/cell_map.h"
#include "content/cut/polyline.h"
#include "content/cut/svg_renderer.h"

namespace Tindra::Content {

inline constexpr int cOutside = -1;

// The line between two cells, from one junction to the next.
struct Border {
    Polyline points;  // In pixels, y down.
    int left = 0;     // A cell, or cOutside.
    int right = 0;
    int from = 0;  // Junctions, numbered from 0.
    int to = 0;
    bool isRing = false;  // It meets no other border, and has a junction to itself.

    bool IsFrame() const { return left == cOutside || right == cOutside; }
};

std::vector<Border> TraceBorders(const Grid<int>& cellAt, const Rendering& rendering);

}  // namespace Tindra::Content
