// One picture as the parser lists it, and the rules that decide its place in a list.
#pragma once

#include <cstdint>
#include <string>

#include "data/configs/config_types.h"

namespace config_game {
class FeaturedMatchesPool_FeaturedMatchesPoolItem;
}

namespace Tindra {

struct MatchBuildContext;
struct NewMatchesStorage;

using FeaturedItem = MSConfigGame::FeaturedMatchesPool_FeaturedMatchesPoolItem;

struct MatchData {
    // `featuredItem` is null for a picture outside the featured block.
    static MatchData CreateFrom(const MSConfigGame::MatchType& matchType, std::int64_t baseOrder,
                                const FeaturedItem* featuredItem, MatchBuildContext& context);
    // A picture that turns up outside a build, such as a received one: new, and ordered by the server's time.
    static MatchData CreateNew(const MSConfigGame::MatchType& matchType);
    // For a batch, which reads the extras once.
    static MatchData CreateNew(const MSConfigGame::MatchType& matchType,
                               const Orvane::ConfigMap<MSConfigGame::MatchTypeExtraSet>& extras);

    // In seconds.
    static std::int64_t NewMatchMarkerPeriod();
    // Records the time for a picture that is met for the first time.
    static bool IsNewMatch(const std::string& matchTypeID, NewMatchesStorage& newMatchesInfo,
                           std::int64_t curTime, std::int64_t newMatchMarkerPeriod);
    static std::int64_t CalcOrder(std::int64_t baseOrder, bool isNewMatch, bool fromCampaign,
                                  const FeaturedItem* featuredItem);

    std::string MatchTypeID;
    std::uint32_t Order = 0;  // the highest comes first
    bool IsNew = false;
    int Difficulty = 0;
    std::int64_t UpdatedAt = 0;
    int PaintingMode = 0;
    bool IsInFeatureBlock = false;
    bool IsPremium = false;
};

}  // namespace Tindra
