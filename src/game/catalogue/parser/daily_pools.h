// The pools that the player's daily pictures come from.
#pragma once

#include "data/configs/config_types.h"

namespace Tindra {

constexpr const char* DefaultStreakTypeName = "streaks_default";

// All those of the name that the player's streak type gives; none when daily pictures are off.
Orvane::ConfigList<MSConfigGame::StreakMatchesPool> GetDailyPools();

}  // namespace Tindra
