// The accessor's views that are the same for every player: plain lists, the catalogue and the pools.
#include "config_game/config_ads_types.pb.h"
#include "config_game/config_chest_types.pb.h"
#include "config_game/config_featured_catalog.pb.h"
#include "config_game/config_hog.pb.h"
#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_news_types.pb.h"
#include "config_game/config_rewarded_chain_catalog.pb.h"
#include "config_game/config_streaks_catalog.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "frame/time/time_data.h"
#include "frame/utils/standard_containers_extension.h"

namespace Orvane {
namespace {

namespace Tables = MSConfigGame;

const Engine::Logger cLog{"GameConfigsAccessor"};

constexpr std::size_t cMaxRankedMatches = 31;
constexpr int cMaxRecommendedMatches = 5;

// The later of two ids under one key wins.
void MapId(GameConfigsAccessor::IdMap& ids, std::string_view keyKind, const std::string& key,
           std::string_view idKind, const std::string& id) {
    if (const auto stored = ids.find(key); stored != ids.end()) {
        cLog.Error("for {0} {1} {2} already exist {3}, new {2} {4}", keyKind, key, idKind, stored->second,
                   id);
    }
    ids.insert_or_assign(key, id);
}

template <class Pool, class Items>
auto PoolsByName(const ConfigPtr<Tables::ConfigHog>& table, const auto& pools,
                 FieldGetter<Pool, Items> itemsOf) {
    GameConfigsAccessor::Pools<typename Items::value_type> byName;
    for (const Pool& pool : pools) {
        if (!byName.try_emplace(pool.poolname(), ShareRecords(table, (pool.*itemsOf)())).second) {
            cLog.Error("pool {0} is listed twice, keeping the first", pool.poolname());
        }
    }
    return byName;
}

std::unordered_set<std::string> TagsOf(const Tables::MatchType& match) {
    return {match.tags().begin(), match.tags().end()};
}

}  // namespace

ConfigList<Tables::InterstitialAdsType> GameConfigsAccessor::ConfigInterstitialAdsTypes() const {
    return ShareRecords(_configAdsTypes, _configAdsTypes->interstitialadstypes());
}

ConfigList<Tables::BannerAdsType> GameConfigsAccessor::ConfigBannerAdsTypes() const {
    return ShareRecords(_configAdsTypes, _configAdsTypes->banneradstypes());
}

ConfigList<Tables::RewardedAdsType> GameConfigsAccessor::ConfigRewardedAdsTypes() const {
    return ShareRecords(_configAdsTypes, _configAdsTypes->rewardedadstypes());
}

ConfigList<Tables::RewardedChainAdsType> GameConfigsAccessor::RewardedChainAdsTypes() const {
    return ShareRecords(_configAdsTypes, _configAdsTypes->rewardedchainadstypes());
}

ConfigList<Tables::StreakMatchesPool> GameConfigsAccessor::ConfigStreakMatchesPools() const {
    return ShareRecords(_configStreakTypes, _configStreakTypes->streakmatchespools());
}

ConfigList<Tables::StreakData> GameConfigsAccessor::ConfigStreakDatas() const {
    return ShareRecords(_configStreakTypes, _configStreakTypes->streakdatas());
}

ConfigList<Tables::FeaturedMatchesPool> GameConfigsAccessor::ConfigFeaturedMatchesPools() const {
    return ShareRecords(_configFeaturedTypes, _configFeaturedTypes->featuredmatchespools());
}

ConfigList<Tables::RewardedChainPool> GameConfigsAccessor::ConfigRewardedChainPools() const {
    return ShareRecords(_configRewardedChain, _configRewardedChain->rewardedchainpools());
}

ConfigList<Tables::RegularNewsType> GameConfigsAccessor::RegularNewsTypes() const {
    return ShareRecords(_configNewsTypes, _configNewsTypes->regularnewstypes());
}

const ConfigMap<Tables::MatchType>& GameConfigsAccessor::BuildMatchTypeDictionary() const {
    if (!_matchTypesDict.empty()) return _matchTypesDict;
    for (const auto& match : _matchTypes->matchtypes()) {
        if (!_matchTypesDict.try_emplace(match.matchtypeid(), _matchTypes, &match).second) {
            cLog.Error("match {0} is listed twice, keeping the first", match.matchtypeid());
        }
    }
    return _matchTypesDict;
}

ConfigPtr<Tables::MatchType> GameConfigsAccessor::FindMatchType(const std::string& matchTypeID) const {
    return StandardContainersExtension::TryFind(MatchTypes(), matchTypeID);
}

const GameConfigsAccessor::IdMap& GameConfigsAccessor::BuildTokenTypeIDToMatchType() const {
    if (!_tokenTypeIDToMatchType.empty()) return _tokenTypeIDToMatchType;
    for (const auto& match : _matchTypes->matchtypes()) {
        MapId(_tokenTypeIDToMatchType, "token", match.tokentypeid(), "match", match.matchtypeid());
    }
    return _tokenTypeIDToMatchType;
}

const GameConfigsAccessor::IdMap& GameConfigsAccessor::BuildContentIDToMatchType() const {
    if (!_contentIdToMatchType.empty()) return _contentIdToMatchType;
    for (const auto& match : _matchTypes->matchtypes()) {
        MapId(_contentIdToMatchType, "content id", std::to_string(match.contentid()), "match",
              match.matchtypeid());
    }
    return _contentIdToMatchType;
}

const GameConfigsAccessor::IdMap& GameConfigsAccessor::BuildTokenTypeIDToChestType() const {
    if (!_tokenTypeIDToChestType.empty()) return _tokenTypeIDToChestType;
    for (const auto& chest : _configChestTypes->chesttypes()) {
        MapId(_tokenTypeIDToChestType, "token", chest.tokentypeid(), "chest", chest.chesttypeid());
    }
    return _tokenTypeIDToChestType;
}

const GameConfigsAccessor::HogMatchPools& GameConfigsAccessor::GetHogDailyMatchPools() const {
    if (!_cachedDailyMatchPools) {
        _cachedDailyMatchPools =
            PoolsByName(_configHog, _configHog->dailymatchpools(), &Tables::HogDailyMatchPool::matches);
    }
    return *_cachedDailyMatchPools;
}

const GameConfigsAccessor::HogConsumablePools& GameConfigsAccessor::GetHogDailyConsPools() const {
    if (!_cachedHogDailyConsPools) {
        _cachedHogDailyConsPools = PoolsByName(_configHog, _configHog->dailyconsumablepools(),
                                               &Tables::HogDailyConsumablePool::consumables);
    }
    return *_cachedHogDailyConsPools;
}

ConfigList<Tables::MatchType> GameConfigsAccessor::GetRecommendedMatches(
    const std::string& matchTypeID, const IsAlreadyTouched& fnIsAlreadyTouched, int requiredCount) const {
    const auto reference = FindMatchType(matchTypeID);
    if (!reference) return {};
    const auto tags = TagsOf(*reference);
    const std::int64_t now = TimeData::ServerUnixTimeNow();

    std::multimap<std::ptrdiff_t, ConfigPtr<Tables::MatchType>, std::greater<>> bySharedTags;
    for (const auto& [id, match] : MatchTypes()) {
        if (match->tags().empty() || now < match->startedat() || fnIsAlreadyTouched(id, match->updatedat()))
            continue;
        const auto shared =
            std::ranges::count_if(TagsOf(*match), [&](const auto& tag) { return tags.contains(tag); });
        if (shared > 0) bySharedTags.emplace(shared, match);
        if (bySharedTags.size() == cMaxRankedMatches) break;
    }

    ConfigList<Tables::MatchType> best;
    for (const auto& [shared, match] : bySharedTags) {
        if (std::ssize(best) < cMaxRecommendedMatches) best.push_back(match);
    }
    StandardContainersExtension::Shuffle(best);
    best.resize(std::clamp<std::ptrdiff_t>(requiredCount, 0, std::ssize(best)));
    return best;
}

}  // namespace Orvane
