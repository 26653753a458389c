/*
 * Turns a catalogue entry into a MatchData with a single number for its place in the list.
 * Describe copies the plain fields, IsNewMatch decides from the stored first sightings whether the
 * picture is new, and CalcOrder adds the weights of its states to its base order. A build goes
 * through CreateFrom, which shares one context between pictures and adds first sightings to it.
 * CreateNew skips both the storage and the weights.
 */
#include "game/catalogue/records/match_data.h"

#include "config_game/config_featured_catalog.pb.h"
#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_matches_extras.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "frame/time/time_data.h"
#include "frame/utils/standard_containers_extension.h"
#include "game/catalogue/records/match_build_context.h"

namespace Tindra {
namespace {

using namespace Orvane;

constexpr int cDefaultMarkerPeriod = 48 * 60 * 60;

// The bands of the order, far enough apart that a picture's own order does not reach the next.
constexpr std::int64_t cBaseWeight = 100'000;
constexpr std::uint32_t cFeaturedAfterNewWeight = 9'000'000;
constexpr std::int64_t cNewWeight = 10'000'000;
constexpr std::uint32_t cFeaturedBeforeNewWeight = 11'000'000;
constexpr std::int64_t cCampaignWeight = 20'000'000;

MatchData Describe(const MSConfigGame::MatchType& matchType,
                   const ConfigMap<MSConfigGame::MatchTypeExtraSet>& extras) {
    // A picture without extras gets difficulty 0 and is not premium.
    const auto extra = StandardContainersExtension::TryFind(extras, matchType.matchtypeid());
    return {.MatchTypeID = matchType.matchtypeid(),
            .Difficulty = extra ? extra->difficultylevel() : 0,
            .UpdatedAt = matchType.updatedat(),
            .PaintingMode = matchType.paintingmode(),
            .IsPremium = extra && extra->ispremium() == 1};
}

// One configuration constant moves the whole featured block: just under the new pictures by
// default, just over them when it is 1.
std::int32_t FeaturedWeight(const FeaturedItem& item) {
    const bool isBeforeNew = GameConfigsAccessor::GetIntConstant("featured_block_before_new_matches", 0) == 1;
    return static_cast<std::int32_t>(item.order() +
                                     (isBeforeNew ? cFeaturedBeforeNewWeight : cFeaturedAfterNewWeight));
}

}  // namespace

MatchData MatchData::CreateFrom(const MSConfigGame::MatchType& matchType, std::int64_t baseOrder,
                                const FeaturedItem* featuredItem, MatchBuildContext& context) {
    MatchData match = Describe(matchType, context.extras);
    const bool fromCampaign = context.profiles->IsMatchFromCampaign(match.MatchTypeID);
    // This must come before the order and the featured flag, as both depend on it. It may also add
    // the picture to the context's storage.
    match.IsNew = context.IsNewMatch(match.MatchTypeID);
    match.Order = static_cast<std::uint32_t>(CalcOrder(baseOrder, match.IsNew, fromCampaign, featuredItem));
    // A picture that is both new and featured is listed as new, and joins the block once its
    // marker runs out.
    match.IsInFeatureBlock = featuredItem && !match.IsNew;
    return match;
}

MatchData MatchData::CreateNew(const MSConfigGame::MatchType& matchType,
                               const ConfigMap<MSConfigGame::MatchTypeExtraSet>& extras) {
    MatchData match = Describe(matchType, extras);
    // Unix seconds, now around 1.7 billion, are far above the weights, which add up to some 30
    // million at most, so the picture goes ahead of those from a build.
    match.Order = TimeData::ServerUnixTimeNow();
    match.IsNew = true;
    return match;
}

MatchData MatchData::CreateNew(const MSConfigGame::MatchType& matchType) {
    return CreateNew(matchType, GameConfigsAccessor::Instance()->MatchesTypesExtras());
}

std::int64_t MatchData::NewMatchMarkerPeriod() {
    return GameConfigsAccessor::GetIntConstant("new_match_marker_period", cDefaultMarkerPeriod);
}

bool MatchData::IsNewMatch(const std::string& matchTypeID, NewMatchesStorage& newMatchesInfo,
                           std::int64_t curTime, std::int64_t newMatchMarkerPeriod) {
    if (newMatchesInfo.IsFirstLoad) {
        // Dated back by a full period, the picture is already too old for the marker on the next
        // load, since the comparison below is strict.
        newMatchesInfo.NewMatches.try_emplace(matchTypeID, curTime - newMatchMarkerPeriod);
        return false;
    }
    // try_emplace keeps an earlier time if there is one. With the default period of 172,800
    // seconds, a picture first seen at 1,000,000 is new until 1,172,799 and no longer at
    // 1,172,800. The upper bound drops the marker when the stored time lies a full period or more
    // in the future, as after a clock change.
    const auto [entry, isUnseen] = newMatchesInfo.NewMatches.try_emplace(matchTypeID, curTime);
    const std::int64_t firstSeen = entry->second;
    return isUnseen ||
           (curTime - newMatchMarkerPeriod < firstSeen && firstSeen < curTime + newMatchMarkerPeriod);
}

std::int64_t MatchData::CalcOrder(std::int64_t baseOrder, bool isNewMatch, bool fromCampaign,
                                  const FeaturedItem* featuredItem) {
    const std::int64_t featuredPart = featuredItem && !isNewMatch ? FeaturedWeight(*featuredItem) : 0;
    const std::int64_t statePart =
        cBaseWeight + (isNewMatch ? cNewWeight : 0) + (fromCampaign ? cCampaignWeight : 0);
    // A featured picture gives up its base order, so the block keeps its own sequence. With base
    // order 250, a plain picture gets 100,250 and a new one 10,100,250. A featured one with order
    // 5 gets 9,100,005, or 11,100,005 when the block goes before the new ones.
    return (featuredPart > 0 ? 0 : baseOrder) + statePart + featuredPart;
}

}  // namespace Tindra
