// The level description of a picture: its palette, and each fragment's place, hit area, colour and label.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Tindra {

// Places are in picture units from the picture's centre, y up; sizes are in pixels.
inline constexpr float cPixelsPerUnit = 100;

// One closed path of a hit area, in picture units from the fragment's position.
struct ColliderPoints {
    std::vector<Engine::Vec2> points;

    bool operator==(const ColliderPoints&) const = default;
};

// A fragment's hit area: the points inside an odd number of its paths, so that a path may be a hole.
struct ColliderPaths {
    std::vector<ColliderPoints> colliderPoints;

    bool Contains(Engine::Vec2 point) const;

    bool operator==(const ColliderPaths&) const = default;
};

// The box that a fragment's number is centred in.
struct NumberData {
    Engine::Vec2 position{0};  // Of the lower-left corner.
    float width = 0;
    float height = 0;

    bool operator==(const NumberData&) const = default;
};

// Every array but `colors` has one entry per fragment. Saved progress holds indexes into them.
struct LevelData {
    std::vector<Engine::Vec2> positions;  // Of each mask's lower-left corner.
    std::vector<ColliderPaths> colliderPaths;
    std::vector<Engine::Color> colors;
    std::vector<int> colorIds;
    std::vector<NumberData> numberData;
    std::vector<int> textureIDs;
    Engine::Vec2i upscaledTexSize{0};

    // Between a place and its pixel, counted from the picture's lower-left corner.
    Engine::Vec2i ConvertWorldToPixel(Engine::Vec2 position) const;
    Engine::Vec2 ToPosition(Engine::Vec2 pixel) const;

    bool operator==(const LevelData&) const = default;
};

}  // namespace Tindra
