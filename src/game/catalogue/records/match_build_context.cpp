/*
 * Takes one snapshot of the configuration, the player data, the server's time and the stored new
 * pictures, so that every picture of a build is judged by the same moment and the same tables.
 */
#include "game/catalogue/records/match_build_context.h"

#include "data/configs/game_configs_accessor.h"
#include "frame/locator/di.h"
#include "frame/time/time_data.h"
#include "frame/utils/standard_containers_extension.h"

namespace Tindra {

using namespace Orvane;

MatchBuildContext::MatchBuildContext()
    : configs(GameConfigsAccessor::Instance()),
      profiles(DI::GetShared<IProfilesManager>()),
      now(TimeData::ServerUnixTimeNow()),
      newMatchMarkerPeriod(MatchData::NewMatchMarkerPeriod()),
      newMatches(NewMatchesStorage::Load()) {
    // This comes before the extras are read, because that read goes through configs.
    if (!configs || !profiles)
        throw std::logic_error("The library needs the configuration and the player data");
    extras = configs->MatchesTypesExtras();
}

const FeaturedItem* MatchBuildContext::FindFeatured(const std::string& matchTypeID) const {
    // The block is empty until a build fills it, and the raw pointer keeps nothing alive.
    return StandardContainersExtension::TryFind(featuredBlock, matchTypeID).get();
}

}  // namespace Tindra
