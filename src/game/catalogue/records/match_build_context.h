// What one build of the library reads once and uses for every picture.
#pragma once

#include "data/profiles/profiles_manager_interface.h"
#include "game/catalogue/records/match_data.h"
#include "game/catalogue/records/new_matches_storage.h"

namespace Orvane {
class GameConfigsAccessor;
}

namespace Tindra {

// By picture id.
using FeaturedBlock = Orvane::ConfigMap<FeaturedItem>;

struct MatchBuildContext {
    // Throws when no player data is bound.
    MatchBuildContext();

    bool IsNewMatch(const std::string& matchTypeID) {
        return MatchData::IsNewMatch(matchTypeID, newMatches, now, newMatchMarkerPeriod);
    }
    // Null for a picture outside the block.
    const FeaturedItem* FindFeatured(const std::string& matchTypeID) const;

    std::shared_ptr<const Orvane::GameConfigsAccessor> configs;
    std::shared_ptr<Orvane::IProfilesManager> profiles;
    Orvane::ConfigMap<MSConfigGame::MatchTypeExtraSet> extras;
    std::int64_t now;  // by the server, in Unix seconds
    std::int64_t newMatchMarkerPeriod;
    NewMatchesStorage newMatches;
    FeaturedBlock featuredBlock;
};

}  // namespace Tindra
