// Hides a level's pets in its scenery: each behind something, but with its face in view.
#pragma once

#include "content/levels/scenery.h"

namespace Tindra::Content {

// The first pets are in view when a level opens, for the tutorial's finger and for the bones.
inline constexpr int cPetsInFirstView = 3;

// The scenery split round the pets. Each list is in drawing order.
struct LevelLayers {
    std::vector<Piece> behind;
    std::vector<Piece> pets;
    std::vector<Piece> cover;
};

// Throws std::runtime_error when there is no fair place for a pet.
LevelLayers HidePets(const Scenery& scenery);

}  // namespace Tindra::Content
