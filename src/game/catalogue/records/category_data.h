// One category as the parser builds it.
#pragma once

#include <vector>

#include "game/catalogue/records/match_data.h"

namespace Tindra {

struct CategoryData {
    std::string CategoryLocKey;
    std::uint32_t Order = 0;  // the lowest comes first
    std::vector<MatchData> Matches;
    bool HidePaintedMatches = false;
};

}  // namespace Tindra
