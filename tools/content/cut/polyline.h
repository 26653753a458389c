// Smoothing and thinning of lines given as points. Both leave the two ends where they are.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Tindra::Content {

using Polyline = std::vector<Engine::Vec2>;

// Each pass moves every point halfway to the middle of its neighbours.
void Smooth(Polyline& line, int passes);

// Drops the points without which the line stays within `tolerance` of itself.
Polyline Simplify(const Polyline& line, float tolerance);

}  // namespace Tindra::Content
