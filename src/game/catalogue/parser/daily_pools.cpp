/*
 * Looks up the default streak type and keeps the pools whose name it gives; a missing type counts
 * as one that is turned off.
 */
#include "game/catalogue/parser/daily_pools.h"

#include "config_game/config_streaks_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "frame/utils/standard_containers_extension.h"

namespace Tindra {

using namespace Orvane;

ConfigList<MSConfigGame::StreakMatchesPool> GetDailyPools() {
    const auto configs = GameConfigsAccessor::Instance();
    const auto type =
        StandardContainersExtension::TryFind(configs->ConfigStreakTypes(), DefaultStreakTypeName);
    if (!type || !type->isenabled()) return {};
    // `auto` makes a copy, so the erasing below leaves the accessor's own list whole.
    auto pools = configs->ConfigStreakMatchesPools();
    std::erase_if(pools, [&](const auto& pool) { return pool->poolname() != type->matchespoolname(); });
    return pools;
}

}  // namespace Tindra
