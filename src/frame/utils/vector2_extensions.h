// Measures a distance on the screen so that thresholds mean the same on every device.
#pragma once

#include "engine/render/screen.h"

namespace Orvane::Vector2Extensions {

constexpr Engine::Vec2 TargetResolution{1080, 2400};

// The length of a vector of screen pixels on the reference screen, each axis scaled by its own factor.
inline float TargetMagnitude(Engine::Vec2 pixels) {
    return glm::length(pixels / Engine::Vec2(Engine::Screen::Current().Size()) * TargetResolution);
}

}  // namespace Orvane::Vector2Extensions
