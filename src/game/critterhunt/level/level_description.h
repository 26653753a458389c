// The asset that says what a hidden-pet level looks like; docs/content.md describes its file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Tindra {

struct PlacedPicture {
    std::string image;  // A catalogue key.
    Engine::Rect area;
    bool flip = false;
};

struct LevelDescription {
    Engine::Color surround;
    std::vector<PlacedPicture> ground;
    std::vector<PlacedPicture> pets;
    std::vector<PlacedPicture> cover;

    // Throws for a text that is malformed.
    static LevelDescription FromJson(std::string_view text);

    // Each once.
    std::vector<std::string> ImageKeys() const;
};

}  // namespace Tindra
