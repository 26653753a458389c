// How tables and their records are handed out, and their names. To read one, include its
// "config_game/<file>.pb.h".
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "protocol/namespaces.h"

namespace config_game {
class AdsType;
class BannerAdsType;
class CampaignSet;
class CategoryType;
class ChestsForProgressType;
class ConfigAdsTypes;
class ConfigCampaign;
class ConfigCategoriesTypes;
class ConfigChestTypes;
class ConfigChestsForProgress;
class ConfigConstants;
class ConfigFeaturedMatches;
class ConfigGlobal;
class ConfigHog;
class ConfigLevelTypes;
class ConfigLocalPushNotifications;
class ConfigMatchTypes;
class ConfigMatchTypesExtras;
class ConfigMatchTypesMysteryInfoExtras;
class ConfigMatchTypesPaidInfoExtras;
class ConfigNewsTypes;
class ConfigPackTypes;
class ConfigRewardedChain;
class ConfigStreakTypes;
class ConfigTokenTypes;
class ConstantSet;
class FeaturedMatchesPool;
class FeaturedMatchesType;
class HogDailyConsumablePool_HogDailyConsumablePoolItem;
class HogDailyMatchPool_HogDailyMatchPoolItem;
class HogDailyType;
class HogProgressType;
class InterstitialAdsType;
class LevelType;
class LocalPushNotification;
class LotType;
class MatchType;
class MatchTypeExtraSet;
class MatchTypeMysteryInfoSet;
class MatchTypePaidInfoSet;
class NewsType;
class PackType;
class RegularNewsType;
class RewardedAdsType;
class RewardedChainAdsType;
class RewardedChainPool;
class RewardedChainTriggerSet;
class RewardedChainType;
class StreakData;
class StreakMatchesPool;
class StreakType;
}  // namespace config_game

namespace client_config_crc {
class ConfigCrcEntry;
}

namespace client_config_tokens {
class ViewData_Token;
}

namespace Orvane {

// A table, or a record inside one. It keeps the whole table alive, so it stays valid across a refresh.
template <class T>
using ConfigPtr = std::shared_ptr<const T>;

// Both are in table order.
template <class T>
using ConfigList = std::vector<ConfigPtr<T>>;
template <class T, class Key = std::string>
using ConfigMap = Engine::OrderedMap<Key, ConfigPtr<T>>;

// Stored tables by table id.
using ConfigEntries = Engine::OrderedMap<int, ClientProto::ConfigCrcEntry>;

// Of a list of banner, interstitial or rewarded types. Null when there is none.
template <class Type>
ConfigPtr<Type> FindAdsType(const ConfigList<Type>& types, const std::string& adsTypeID) {
    const auto found = std::ranges::find(types, adsTypeID, &Type::adstypeid);
    return found == types.end() ? nullptr : *found;
}

// A record inside `owner` that may be absent, and is then null.
template <class Owner, class Record>
ConfigPtr<Record> ShareRecordIf(bool isPresent, const ConfigPtr<Owner>& owner, const Record& record) {
    return isPresent ? ConfigPtr<Record>(owner, &record) : nullptr;
}

// The records of a list inside `owner`.
template <class Owner, class Records>
ConfigList<typename Records::value_type> ShareRecords(const ConfigPtr<Owner>& owner, const Records& records) {
    ConfigList<typename Records::value_type> shared;
    shared.reserve(records.size());
    for (const auto& record : records) shared.emplace_back(owner, &record);
    return shared;
}

}  // namespace Orvane
