/*
 * Builds, bounds and inverts transforms held as two column axes and an origin.
 */
#include "engine/core/math.h"

#include <cmath>

#include <glm/trigonometric.hpp>

namespace Engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute axes add up the reach of both sides: a 4 by 2 rectangle turned by 90 degrees
    // becomes about 2 by 4.
    const Vec2 size = glm::abs(xAxis) * rect.Width() + glm::abs(yAxis) * rect.Height();
    return Rect::FromCenter((*this)(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
    // Needs the inverted axes set first; it makes the old origin map to zero.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

}  // namespace Engine
