// Everything needed to colour one picture, as it is held in memory. docs/bundle.md describes the file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/bundle/level_data.h"

namespace Tindra {

// The pixels of one fragment, within its bounding box.
struct FragmentMask {
    static constexpr std::uint8_t cCovered = 255;

    Engine::Vec2i size{0};
    std::vector<std::uint8_t> alpha;  // 0 or cCovered for each pixel, the bottom row first.

    bool Covers(int x, int y) const { return alpha[static_cast<std::size_t>(y) * size.x + x] != 0; }

    bool operator==(const FragmentMask&) const = default;
};

// The line art. Its bounds are stretched over the picture, so it has to reach all four of its edges.
struct OutlineMesh {
    std::vector<Engine::Vec2> vertices;  // In pixels from the picture's centre, y up.
    std::vector<std::uint32_t> indexes;  // Three for each triangle.

    bool operator==(const OutlineMesh&) const = default;
};

struct PictureBundle {
    std::map<int, LevelData> levels;      // By difficulty; 0 is always there.
    std::optional<std::string> upscaled;  // The finished picture as a PNG or JPEG file; none in fill mode.
    OutlineMesh outline;
    std::map<int, FragmentMask> masks;  // By the ids in `LevelData::textureIDs`; any may be missing.

    bool operator==(const PictureBundle&) const = default;
};

}  // namespace Tindra
