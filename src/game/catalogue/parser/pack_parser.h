// Builds the packs that are open now, in their groups.
#pragma once

#include "game/catalogue/view_data/pack_data.h"

namespace Tindra {

// The group with the highest order comes first, and within a group the pack with the lowest.
std::vector<PackGroupDataPtr> ParsePacks(MatchBuildContext& context);

}  // namespace Tindra
