// Measures on a UI rectangle.
#pragma once

#include "engine/scene/transform.h"

namespace Orvane::TransformUtils {

// The position is in the rectangle's own space.
inline float FindMaxDistanceToCorner(const Engine::Transform& rect, Engine::Vec2 position) {
    const Engine::Rect corners = rect.LocalRect();
    return glm::length(glm::max(glm::abs(position - corners.min), glm::abs(position - corners.max)));
}

}  // namespace Orvane::TransformUtils
