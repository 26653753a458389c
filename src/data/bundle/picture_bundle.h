// Everything needed to colour one picture, as it is held in memory. docs/bundle.md describes the file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/bundle/level_data.h"

namespace Tindra {

// The pixels of one fragment within its bounding box, eight to a byte as the bundle stores them. A picture
// holds thousands of masks, and only those being painted or highlighted are unpacked, a block at a time.
struct FragmentMask {
    static constexpr std::uint8_t cCovered = 255;

    Engine::Vec2i size{0};
    // Row by row from the bottom, each row in whole bytes, a byte's first pixel in its lowest bit. The bits
    // beyond a row's end are clear, so that equal masks compare equal.
    std::vector<std::uint8_t> bits;

    static FragmentMask Blank(Engine::Vec2i size);

    std::size_t Stride() const { return (static_cast<std::size_t>(size.x) + 7) / 8; }
    bool Covers(int x, int y) const { return (bits[IndexOf(x, y)] >> x % 8 & 1) != 0; }
    void Cover(int x, int y) { bits[IndexOf(x, y)] |= static_cast<std::uint8_t>(1 << x % 8); }
    // The pixels from `start` rightwards, one for each byte of `pixels`: 0, or cCovered.
    void Unpack(Engine::Vec2i start, std::span<std::uint8_t> pixels) const;

    bool operator==(const FragmentMask&) const = default;

private:
    std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * Stride() + x / 8; }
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
