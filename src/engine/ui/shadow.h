// A blurred copy of a shape behind it. Without an offset, and in a bright colour, it is a glow.
#pragma once

#include "engine/core/color.h"

namespace Engine {

struct Shadow {
    Color color = Color::Clear();
    float blur = 0;
    Vec2 offset{0};
};

}  // namespace Engine
