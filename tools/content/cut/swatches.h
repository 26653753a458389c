// Chooses the numbered colours of a picture.
#pragma once

#include <vector>

#include "content/cut/cell_map.h"
#include "engine/core/color.h"

namespace Tindra::Content {

struct Swatches {
    std::vector<Engine::Color> colors;  // Round the colour wheel, light to dark, and then the greys.
    std::vector<int> colorIds;          // For each fragment.
};

// Merges the colours that a player could not tell apart, and then the closest until `maxColors` are left.
Swatches ChooseSwatches(const CellMap& map, std::size_t maxColors);

}  // namespace Tindra::Content
