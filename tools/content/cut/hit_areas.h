// Joins the borders around each fragment into closed paths.
#pragma once

#include <span>
#include <vector>

#include "content/cut/borders.h"

namespace Tindra::Content {

// For each fragment its outer path and its holes, in pixels, y down. Neighbours share their points, so
// no tap falls between two fragments.
std::vector<std::vector<Polyline>> TraceHitAreas(std::span<const Border> borders, const CellMap& map);

}  // namespace Tindra::Content
