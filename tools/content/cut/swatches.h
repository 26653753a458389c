// Chooses the numbered colours of a picture.
#pragma once

#include <vector>

#include "content/cut/cell_map.h"
#include "engine/core/color.h"

namespace Tindra::Content {

struct Swatches {
    // Round the colour wheel, light to dark, with the greys at its seam. The first is one that is easy to
    // find.
    std::vector<Engine::Color> colors;
    std::vector<int> colorIds;  // For each fragment.
};

// Merges the colours that a player could not tell apart, and then the closest until `maxColors` are left.
Swatches ChooseSwatches(const CellMap& map, std::size_t maxColors);

}  // namespace Tindra::Content
