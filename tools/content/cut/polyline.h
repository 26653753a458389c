// Smoothing and thinning of lines given as points.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Tindra::Content {

using Polyline = std::vector<Engine::Vec2>;

// Each pass moves every point but the two ends halfway to the middle of its neighbours.
void Smooth(Polyline& line, int passes);

// The same for points that go round. The result ends with its first point again.
Polyline SmoothRing(const Polyline& ring, int passes);

// Drops the points without which the line stays within `tolerance` of itself.
Polyline Simplify(const Polyline& line, float tolerance);

}  // namespace Tindra::Content
