// The game's configuration tables, as they apply to this player: `GameConfigsAccessor::Instance()->...`.
#pragma once

#include <algorithm>
#include <unordered_set>

#include <nlohmann/json_fwd.hpp>

#include "data/configs/configs_accessor.h"
#include "frame/singletons/singleton_custom_created.h"

namespace Orvane {

// A view returned by value is worked out at each call, from the tables and labels of that moment: keep it
// rather than asking in a loop. One returned by reference is fixed at its first read and outlasts a refresh;
// every load from the device makes a new accessor.
class GameConfigsAccessor final : public ConfigsAccessor, public SingletonCustomCreated<GameConfigsAccessor> {
public:
    using IdMap = Engine::OrderedMap<std::string, std::string>;
    template <class Item>
    using Pools = Engine::OrderedMap<std::string, ConfigList<Item>>;
    using HogMatchPools = Pools<MSConfigGame::HogDailyMatchPool_HogDailyMatchPoolItem>;
    using HogConsumablePools = Pools<MSConfigGame::HogDailyConsumablePool_HogDailyConsumablePoolItem>;
    using IsAlreadyTouched = std::function<bool(const std::string& matchTypeID, std::int64_t updatedAt)>;

    GameConfigsAccessor();

    // Named constants. A missing one gives the default, but an integer that does not parse gives 0.
    static int GetIntConstant(const std::string& name, int defaultValue);
    static std::string GetStringConstant(const std::string& name, const std::string& defaultValue = {});
    // Through the type's `from_json`. A constant that is missing, empty or malformed gives `T{}`.
    template <class T>
    static T GetConfigFromJson(const std::string& configName) {
        T config{};
        ReadJsonConstant(configName, [&](const auto& json) { config = json.template get<T>(); });
        return config;
    }
    const ConfigMap<MSConfigGame::ConstantSet>& GetConstants() const;

    bool IsHogEnabled() const;
    bool IsHogTutorialEnabled() const;
    bool IsNeedToOpenHogTabOnStartup() const;

    // Whole tables, never null.
    ConfigPtr<MSConfigGame::ConfigTokenTypes> Tokens() const { return _tokens; }
    ConfigPtr<MSConfigGame::ConfigGlobal> GlobalSettings() const { return _globalSettings; }
    ConfigPtr<MSConfigGame::ConfigChestTypes> ConfigChestTypes() const { return _configChestTypes; }

    // A player without labels matches whatever asks for no segment; exclusions do not apply to them.
    static bool IsMatchByLabels(const std::vector<std::string>& labels, const auto& segments,
                                const auto& notSegments) {
        const auto isLabel = [&](const std::string& segment) {
            return std::ranges::count(labels, segment) > 0;
        };
        return std::ranges::all_of(segments, isLabel) && std::ranges::none_of(notSegments, isLabel);
    }

    // For each name, the first variant that matches the player's labels, else the last default one.
    ConfigMap<MSConfigGame::CampaignSet> GetFilteredByLabelsCampaignMap() const;
    ConfigMap<MSConfigGame::PackType> GetFilteredByLabelsPacks() const;
    ConfigMap<MSConfigGame::CategoryType> GetFilteredByLabelsCategoriesTypes() const;
    ConfigMap<MSConfigGame::NewsType> GetFilteredByLabelsNewsTypes() const;
    ConfigMap<MSConfigGame::MatchTypeExtraSet> GetFilteredByLabelsMatchesTypesExtras() const;
    ConfigMap<MSConfigGame::MatchTypePaidInfoSet> GetFilteredByLabelsMatchesTypesPaidInfo() const;
    ConfigMap<MSConfigGame::MatchTypeMysteryInfoSet> GetFilteredByLabelsMatchesTypesMysteryInfo() const;
    ConfigMap<MSConfigGame::AdsType> GetFilteredByLabelsPlacementsTypes() const;  // by placement name
    ConfigMap<MSConfigGame::RewardedChainTriggerSet> GetFilteredByLabelsRewardedChainTriggers() const;
    ConfigMap<MSConfigGame::StreakType> GetFilteredByLabelsStreakTypes() const;
    ConfigMap<MSConfigGame::FeaturedMatchesType> GetFilteredByLabelsFeaturedTypes() const;
    ConfigMap<MSConfigGame::ChestsForProgressType> GetFilteredByLabelsChestsForProgress() const;
    ConfigMap<MSConfigGame::RewardedChainType> GetFilteredByLabelsRewardedChainTypes() const;
    ConfigMap<MSConfigGame::LocalPushNotification> GetFilteredByLabelsLocalPushNotificationsTypes() const;
    ConfigMap<MSConfigGame::ConstantSet> GetFilteredByLabelsConstantsTypes() const;
    ConfigMap<MSConfigGame::HogDailyType, int> GetFilteredByLabelsHogDailyConfig() const;
    ConfigMap<MSConfigGame::HogProgressType, int> GetHogFilteredProgress() const;
    ConfigMap<MSConfigGame::LevelType, std::uint32_t> GetFilteredByLabelsLevelsTypes() const;
    // The shop listings that match the player's labels.
    ConfigMap<MSConfigGame::LotType> GetFilteredByLabelsTradeLots() const;

    // The same for every player.
    ConfigList<MSConfigGame::InterstitialAdsType> ConfigInterstitialAdsTypes() const;
    ConfigList<MSConfigGame::BannerAdsType> ConfigBannerAdsTypes() const;
    ConfigList<MSConfigGame::RewardedAdsType> ConfigRewardedAdsTypes() const;
    ConfigList<MSConfigGame::RewardedChainAdsType> RewardedChainAdsTypes() const;
    ConfigList<MSConfigGame::StreakMatchesPool> ConfigStreakMatchesPools() const;
    ConfigList<MSConfigGame::StreakData> ConfigStreakDatas() const;
    ConfigList<MSConfigGame::FeaturedMatchesPool> ConfigFeaturedMatchesPools() const;
    ConfigList<MSConfigGame::RewardedChainPool> ConfigRewardedChainPools() const;
    ConfigList<MSConfigGame::RegularNewsType> RegularNewsTypes() const;

    // The picture catalogue and the chests. These maps are built again for as long as they are empty.
    const ConfigMap<MSConfigGame::MatchType>& BuildMatchTypeDictionary() const;
    const IdMap& BuildTokenTypeIDToMatchType() const;
    const IdMap& BuildContentIDToMatchType() const;
    const IdMap& BuildTokenTypeIDToChestType() const;
    // Null for a picture that the catalogue lacks.
    ConfigPtr<MSConfigGame::MatchType> FindMatchType(const std::string& matchTypeID) const;
    // The next read of `MatchTypes` sees the current table.
    void ClearMatchTypes() { _matchTypesDict.clear(); }

    // Up to five released pictures that share the most tags with the given one, in random order.
    ConfigList<MSConfigGame::MatchType> GetRecommendedMatches(const std::string& matchTypeID,
                                                              const IsAlreadyTouched& fnIsAlreadyTouched,
                                                              int requiredCount) const;

    // The hidden-pet mode: by day, by step, by level number and by pool name.
    const ConfigMap<MSConfigGame::HogDailyType, int>& GetHogDaily() const;
    const ConfigMap<MSConfigGame::HogProgressType, int>& GetHogProgress() const;
    const ConfigMap<MSConfigGame::LevelType, std::uint32_t>& GetHogLevels() const;
    const HogMatchPools& GetHogDailyMatchPools() const;
    const HogConsumablePools& GetHogDailyConsPools() const;

    // The views above by the short names that readers use.
    auto ConfigCampaign() const { return GetFilteredByLabelsCampaignMap(); }
    auto ConfigPacks() const { return GetFilteredByLabelsPacks(); }
    auto CategoriesTypes() const { return GetFilteredByLabelsCategoriesTypes(); }
    auto NewsTypes() const { return GetFilteredByLabelsNewsTypes(); }
    auto MatchesTypesExtras() const { return GetFilteredByLabelsMatchesTypesExtras(); }
    auto MatchesTypesPaidInfo() const { return GetFilteredByLabelsMatchesTypesPaidInfo(); }
    auto MatchesTypesMysteryInfo() const { return GetFilteredByLabelsMatchesTypesMysteryInfo(); }
    auto ConfigAdsTypes() const { return GetFilteredByLabelsPlacementsTypes(); }
    auto RewardedChainTriggers() const { return GetFilteredByLabelsRewardedChainTriggers(); }
    auto ConfigStreakTypes() const { return GetFilteredByLabelsStreakTypes(); }
    auto ConfigFeaturedTypes() const { return GetFilteredByLabelsFeaturedTypes(); }
    auto ConfigChestsForProgressTypes() const { return GetFilteredByLabelsChestsForProgress(); }
    auto ConfigRewardedChainTypes() const { return GetFilteredByLabelsRewardedChainTypes(); }
    auto ConfigLocalPushNotifications() const { return GetFilteredByLabelsLocalPushNotificationsTypes(); }
    auto TradeLots() const { return GetFilteredByLabelsTradeLots(); }
    const auto& ConfigConstants() const { return GetConstants(); }
    const auto& MatchTypes() const { return BuildMatchTypeDictionary(); }
    const auto& TokenTypeToMatchTypes() const { return BuildTokenTypeIDToMatchType(); }
    const auto& ContentIdToMatchType() const { return BuildContentIDToMatchType(); }
    const auto& TokenTypeToChestTypes() const { return BuildTokenTypeIDToChestType(); }
    const auto& HogDaily() const { return GetHogDaily(); }
    const auto& HogProgress() const { return GetHogProgress(); }
    const auto& HogLevels() const { return GetHogLevels(); }
    const auto& HogDailyMatchPools() const { return GetHogDailyMatchPools(); }
    const auto& HogDailyConsPools() const { return GetHogDailyConsPools(); }

    // The colouring scene adds picture ids, and the library reads them.
    std::unordered_set<std::string> MatchesPaintedThisSession;

private:
    static void ReadJsonConstant(const std::string& name,
                                 const std::function<void(const nlohmann::json&)>& read);

    ConfigPtr<MSConfigGame::ConfigMatchTypesMysteryInfoExtras> _matchTypesMysteryInfoExtras;
    ConfigPtr<MSConfigGame::ConfigMatchTypesPaidInfoExtras> _matchTypesPaidInfoExtras;
    ConfigPtr<MSConfigGame::ConfigMatchTypesExtras> _matchTypesExtras;
    ConfigPtr<MSConfigGame::ConfigMatchTypes> _matchTypes;
    ConfigPtr<MSConfigGame::ConfigConstants> _configConstants;
    ConfigPtr<MSConfigGame::ConfigCampaign> _configCampaign;
    ConfigPtr<MSConfigGame::ConfigPackTypes> _configPacks;
    ConfigPtr<MSConfigGame::ConfigNewsTypes> _configNewsTypes;
    ConfigPtr<MSConfigGame::ConfigAdsTypes> _configAdsTypes;
    ConfigPtr<MSConfigGame::ConfigChestTypes> _configChestTypes;
    ConfigPtr<MSConfigGame::ConfigLevelTypes> _configLevelTypes;
    ConfigPtr<MSConfigGame::ConfigCategoriesTypes> _configCategoriesTypes;
    ConfigPtr<MSConfigGame::ConfigStreakTypes> _configStreakTypes;
    ConfigPtr<MSConfigGame::ConfigFeaturedMatches> _configFeaturedTypes;
    ConfigPtr<MSConfigGame::ConfigChestsForProgress> _configChestsForProgress;
    ConfigPtr<MSConfigGame::ConfigLocalPushNotifications> _configLocalPushNotifications;
    ConfigPtr<MSConfigGame::ConfigRewardedChain> _configRewardedChain;
    ConfigPtr<MSConfigGame::ConfigHog> _configHog;
    ConfigPtr<MSConfigGame::ConfigTokenTypes> _tokens;
    ConfigPtr<MSConfigGame::ConfigGlobal> _globalSettings;
    ConfigMap<MSConfigGame::LotType> _tradeLots;

    mutable ConfigMap<MSConfigGame::MatchType> _matchTypesDict;
    mutable IdMap _tokenTypeIDToMatchType;
    mutable IdMap _contentIdToMatchType;
    mutable IdMap _tokenTypeIDToChestType;
    mutable std::optional<ConfigMap<MSConfigGame::ConstantSet>> _cachedConfigConstants;
    mutable std::optional<ConfigMap<MSConfigGame::HogDailyType, int>> _cachedHogDaily;
    mutable std::optional<ConfigMap<MSConfigGame::HogProgressType, int>> _cachedHogProgress;
    mutable std::optional<ConfigMap<MSConfigGame::LevelType, std::uint32_t>> _cachedHogLevels;
    mutable std::optional<HogMatchPools> _cachedDailyMatchPools;
    mutable std::optional<HogConsumablePools> _cachedHogDailyConsPools;
};

}  // namespace Orvane
