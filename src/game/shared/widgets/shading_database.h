// The patterns that can mark the fragments of the chosen colour.
#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace Tindra {

struct ShadingData {
    // A square of a few tiles, to choose the pattern by.
    Engine::Sprite preview;
    // One opaque tile, which repeats.
    Engine::TexturePtr texture;
};

struct ShadingDatabaseSO {
    ShadingDatabaseSO();

    static const ShadingDatabaseSO& Instance();

    // The player's choice is stored as an index, so add new ones at the end.
    std::vector<ShadingData> shadingsData;
};

}  // namespace Tindra
