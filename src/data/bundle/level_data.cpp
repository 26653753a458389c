/*
 * Holds the hit test of a fragment's paths and the conversions between picture units and pixels.
 */
#include "data/bundle/level_data.h"

#include <cmath>

namespace Tindra {

using Engine::Vec2;
using Engine::Vec2i;

bool ColliderPaths::Contains(Vec2 point) const {
    bool inside = false;
    for (const auto& [points] : colliderPoints) {
        if (points.empty()) continue;
        Vec2 from = points.back();
        for (const Vec2 to : points) {
            // Counts the edges to the right of the point. An edge includes only one of its ends,
            // so a shared vertex is not counted twice, and a horizontal edge stops at the first
            // test, before the division by zero.
            if ((from.y > point.y) != (to.y > point.y) &&
                point.x < from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x)) {
                inside = !inside;
            }
            from = to;
        }
    }
    return inside;
}

Vec2i LevelData::ConvertWorldToPixel(Vec2 position) const {
    // In a picture 200 pixels wide, x = 0.5 becomes 100 + 50 = 150.
    const Vec2 pixels = position * cPixelsPerUnit;
    return upscaledTexSize / 2 + Vec2i(std::nearbyint(pixels.x), std::nearbyint(pixels.y));
}

Vec2 LevelData::ToPosition(Vec2 pixel) const {
    return (pixel - Vec2(upscaledTexSize / 2)) / cPixelsPerUnit;
}

}  // namespace Tindra
