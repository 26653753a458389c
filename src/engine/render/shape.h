// The one thing interfaces are painted with: an anti-aliased rounded rectangle, plain or textured.
#pragma once

#include <optional>

#include "engine/render/sprite.h"

namespace Engine {

// Radii larger than half the shorter side are cut down to it, so a huge one makes a pill or a circle.
struct Corners {
    float topLeft = 0;
    float topRight = 0;
    float bottomRight = 0;
    float bottomLeft = 0;

    constexpr Corners() = default;
    constexpr Corners(float all) : Corners(all, all, all, all) {}
    constexpr Corners(float topLeft, float topRight, float bottomRight, float bottomLeft)
        : topLeft(topLeft), topRight(topRight), bottomRight(bottomRight), bottomLeft(bottomLeft) {}

    bool operator==(const Corners&) const = default;
};

// Runs from the shape's colour to `to`: at 0 degrees from left to right, at -90 from top to bottom.
struct Gradient {
    Color to;
    float degrees = 0;

    bool operator==(const Gradient&) const = default;
};

enum class FillMethod : std::uint8_t { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

// Shows only a share of the shape. The radial methods start at `startDegrees`; 90 is the top.
struct Fill {
    FillMethod method = FillMethod::FromLeft;
    float amount = 1;
    float startDegrees = 90;

    bool operator==(const Fill&) const = default;
};

struct Shape {
    Rect rect;
    Corners corners;
    Color color = Color::White();
    std::optional<Gradient> gradient;
    // Stretched over the rectangle and tinted by the colour.
    Sprite sprite;
    // The border lies inside the rectangle. With a clear colour within, it makes a ring.
    float borderWidth = 0;
    Color borderColor = Color::Clear();
    // The edge fades over this distance on either side: a shadow or a glow.
    float blur = 0;
    Fill fill;
};

}  // namespace Engine
