// What analytics hears when a picture is opened from the main screen.
#pragma once

#include "game/shared/main_screen/match_origin.h"

namespace Tindra {

// The level's start, and before it the highest milestone of coloured segments, if that one is news.
void SendMatchStartAnalytics(const MatchViewData& matchData, const MatchOrigin& origin);

}  // namespace Tindra
