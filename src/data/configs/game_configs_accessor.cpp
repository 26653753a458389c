// The registry of tables, and the views that depend on the player's labels.
#include "data/configs/game_configs_accessor.h"

#include "config_common/config_initial_data.pb.h"
#include "config_game/config_ads_types.pb.h"
#include "config_game/config_campaign_map.pb.h"
#include "config_game/config_categories_catalog.pb.h"
#include "config_game/config_chest_types.pb.h"
#include "config_game/config_chests_for_progress.pb.h"
#include "config_game/config_constants.pb.h"
#include "config_game/config_featured_catalog.pb.h"
#include "config_game/config_global.pb.h"
#include "config_game/config_hog.pb.h"
#include "config_game/config_levels.pb.h"
#include "config_game/config_local_notifications.pb.h"
#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_matches_extras.pb.h"
#include "config_game/config_matches_mystery.pb.h"
#include "config_game/config_matches_paid_info.pb.h"
#include "config_game/config_news_types.pb.h"
#include "config_game/config_packs.pb.h"
#include "config_game/config_rewarded_chain_catalog.pb.h"
#include "config_game/config_shop.pb.h"
#include "config_game/config_streaks_catalog.pb.h"
#include "config_game/config_token_types.pb.h"
#include "frame/app/app_data.h"

namespace Orvane {
namespace {

namespace Tables = MSConfigGame;

// Works for any record that has both segment lists. With labels {a, b}, a record that asks for {a}
// and excludes {c} matches, while one that asks for {a, c} or excludes {b} does not. A record with
// two empty lists matches everyone.
bool IsForPlayer(const auto& record, const std::vector<std::string>& labels) {
    return GameConfigsAccessor::IsMatchByLabels(labels, record.segments(), record.notcontainsegments());
}

// A default variant is stored under `defaultKey(set, variant)`, a matching one under the set's key.
template <class Table, class Sets, class Set, class Variants>
auto ChooseVariants(const ConfigPtr<Table>& table, const Sets& sets, FieldGetter<Set, Variants> variantsOf,
                    auto keyOf, auto defaultKey) {
    using Key = std::decay_t<std::invoke_result_t<decltype(keyOf), const Set&>>;
    // Read at each call, so two calls can choose differently if the labels changed in between.
    const auto& labels = CurrentAppData().Labels();
    ConfigMap<typename Variants::value_type, Key> chosen;
    // A set with neither a default nor a matching variant leaves no entry, so readers must expect
    // missing keys. If two sets share a key, what the later one stores replaces the earlier
    // choice, even a match with a default.
    for (const Set& set : sets) {
        // Table order decides. Take the variants A (default), B (asks for "x") and C (default),
        // all stored under one key. A player with label "x" gets A, then B in its place, and the
        // loop ends before C. A player without it gets A, then C in its place.
        for (const auto& variant : (set.*variantsOf)()) {
            // A default is taken without looking at its segments, so labels listed on it have no
            // effect here.
            if (variant.isdefault()) {
                // The pointer leads to the variant but shares ownership of the whole table. This
                // is valid only because the variant lives inside `table`, so `sets` must always
                // come from that same table.
                chosen.insert_or_assign(defaultKey(set, variant), {table, &variant});
            } else if (IsForPlayer(variant, labels)) {
                chosen.insert_or_assign((set.*keyOf)(), {table, &variant});
                // Without this stop, a default further down would overwrite the match, and a later
                // match would win over the first. It also means that a variant which matches
                // everyone hides those behind it.
                break;
            }
        }
    }
    return chosen;
}

// The usual form, in which defaults and matches share the key of their set. A match then replaces
// the default found before it, and a set gives at most one entry.
template <class Table, class Sets, class Set, class Variants>
auto ChooseVariants(const ConfigPtr<Table>& table, const Sets& sets, FieldGetter<Set, Variants> variantsOf,
                    auto keyOf) {
    return ChooseVariants(table, sets, variantsOf, keyOf,
                          [keyOf](const Set& set, const auto&) { return (set.*keyOf)(); });
}

}  // namespace

// Descriptors keep references to the members, so a later load writes straight into them. Until
// then each whole table is an empty message and not null, which lets the views below run before
// any data has arrived. The order of these calls is also the order in which ConfigsStore loads the
// tables.
GameConfigsAccessor::GameConfigsAccessor() {
    using namespace ConfigCommon;
    RegisterSingleConfig(ConfigDataTypeMatchTypesMysteryInfoExtras, "matches_mystery_info",
                         _matchTypesMysteryInfoExtras);
    RegisterSingleConfig(ConfigDataTypeMatchTypesPaidInfoExtras, "matches_paid_info",
                         _matchTypesPaidInfoExtras);
    RegisterSingleConfig(ConfigDataTypeMatchTypesExtras, "matches_extras", _matchTypesExtras);
    RegisterSingleConfig(ConfigDataTypeMatchesTypes, "matches", _matchTypes);
    RegisterSingleConfig(ConfigDataTypeConstants, "constants", _configConstants);
    RegisterSingleConfig(ConfigDataTypeCampaignMap, "campaign_map", _configCampaign);
    RegisterSingleConfig(ConfigDataTypePacks, "packs", _configPacks);
    RegisterSingleConfig(ConfigDataTypeNewsTypes, "news", _configNewsTypes);
    RegisterSingleConfig(ConfigDataTypeAdsTypes, "ads", _configAdsTypes);
    RegisterSingleConfig(ConfigDataTypeChestTypes, "chests", _configChestTypes);
    RegisterSingleConfig(ConfigDataTypeLevelTypes, "levels", _configLevelTypes);
    RegisterSingleConfig(ConfigDataTypeCategoriesTypes, "categories", _configCategoriesTypes);
    RegisterSingleConfig(ConfigDataTypeStreakTypes, "streaks", _configStreakTypes);
    RegisterSingleConfig(ConfigDataTypeFeaturedTypes, "featured", _configFeaturedTypes);
    RegisterSingleConfig(ConfigDataTypeChestsForProgressTypes, "chests_for_progress",
                         _configChestsForProgress);
    RegisterSingleConfig(ConfigDataTypeLocalPushNotifications, "local_push_notifications",
                         _configLocalPushNotifications);
    RegisterSingleConfig(ConfigDataTypeRewardedChainTypes, "rewarded_chain", _configRewardedChain);
    RegisterSingleConfig(ConfigDataTypeHogTypes, "hog", _configHog);
    RegisterSingleConfig(ConfigDataTypeTokenTypes, "tokens", _tokens);
    RegisterSingleConfig(ConfigDataTypeGlobal, "global", _globalSettings);
    // The shop is one table with two lists. Both calls use the same id and name: the first creates
    // the entry, and the second only adds another descriptor to it. The two lists end up in one
    // map keyed by lot id, so views of the shop don't tell internal lots from external ones.
    RegisterConfig(ConfigDataTypeShop, "shop", &Tables::ConfigShop::internallottypes,
                   &Tables::LotType::lottypeid, _tradeLots);
    RegisterConfig(ConfigDataTypeShop, "shop", &Tables::ConfigShop::externallottypes,
                   &Tables::LotType::lottypeid, _tradeLots);
}

ConfigMap<Tables::CampaignSet> GameConfigsAccessor::GetFilteredByLabelsCampaignMap() const {
    return ChooseVariants(_configCampaign, _configCampaign->campaigns(), &Tables::Campaign::sets,
                          &Tables::Campaign::name);
}

ConfigMap<Tables::PackType> GameConfigsAccessor::GetFilteredByLabelsPacks() const {
    return ChooseVariants(_configPacks, _configPacks->packtypes(), &Tables::PackTypeSet::packtypeset,
                          &Tables::PackTypeSet::name);
}

ConfigMap<Tables::CategoryType> GameConfigsAccessor::GetFilteredByLabelsCategoriesTypes() const {
    return ChooseVariants(_configCategoriesTypes, _configCategoriesTypes->categorytypes(),
                          &Tables::CategoryTypeSet::categorytypeset, &Tables::CategoryTypeSet::name);
}

// The same field name occurs at two levels: the table's newstypeset lists the sets, and the
// newstypeset of a set lists its variants.
ConfigMap<Tables::NewsType> GameConfigsAccessor::GetFilteredByLabelsNewsTypes() const {
    return ChooseVariants(_configNewsTypes, _configNewsTypes->newstypeset(),
                          &Tables::NewsTypeSet::newstypeset, &Tables::NewsTypeSet::name);
}

// The key is the picture's id and not a set name, so the result can be looked up directly with an
// id from the picture catalogue. The paid and mystery views below are keyed in the same way.
ConfigMap<Tables::MatchTypeExtraSet> GameConfigsAccessor::GetFilteredByLabelsMatchesTypesExtras() const {
    return ChooseVariants(_matchTypesExtras, _matchTypesExtras->matchtypeextras(),
                          &Tables::MatchTypeExtra::sets, &Tables::MatchTypeExtra::matchtypeid);
}

ConfigMap<Tables::MatchTypePaidInfoSet> GameConfigsAccessor::GetFilteredByLabelsMatchesTypesPaidInfo() const {
    return ChooseVariants(_matchTypesPaidInfoExtras, _matchTypesPaidInfoExtras->matchtypepaidinfoextras(),
                          &Tables::MatchTypePaidInfoExtra::sets,
                          &Tables::MatchTypePaidInfoExtra::matchtypeid);
}

ConfigMap<Tables::MatchTypeMysteryInfoSet> GameConfigsAccessor::GetFilteredByLabelsMatchesTypesMysteryInfo()
    const {
    return ChooseVariants(
        _matchTypesMysteryInfoExtras, _matchTypesMysteryInfoExtras->matchtypemysteryinfoextras(),
        &Tables::MatchTypeMysteryInfoExtra::sets, &Tables::MatchTypeMysteryInfoExtra::matchtypeid);
}

// Placements and the chain triggers below come from the same ads table, so holding a record from
// either view keeps that whole table in memory.
ConfigMap<Tables::AdsType> GameConfigsAccessor::GetFilteredByLabelsPlacementsTypes() const {
    return ChooseVariants(_configAdsTypes, _configAdsTypes->adsplacements(),
                          &Tables::AdsPlacement::adstypesset, &Tables::AdsPlacement::placementname);
}

ConfigMap<Tables::RewardedChainTriggerSet> GameConfigsAccessor::GetFilteredByLabelsRewardedChainTriggers()
    const {
    return ChooseVariants(_configAdsTypes, _configAdsTypes->rewardedchaintriggers(),
                          &Tables::RewardedChainTrigger::sets, &Tables::RewardedChainTrigger::triggerid);
}

ConfigMap<Tables::StreakType> GameConfigsAccessor::GetFilteredByLabelsStreakTypes() const {
    return ChooseVariants(_configStreakTypes, _configStreakTypes->streaktypes(),
                          &Tables::StreakTypeSet::streaktypeset, &Tables::StreakTypeSet::name);
}

ConfigMap<Tables::FeaturedMatchesType> GameConfigsAccessor::GetFilteredByLabelsFeaturedTypes() const {
    return ChooseVariants(_configFeaturedTypes, _configFeaturedTypes->featuredmatchestypes(),
                          &Tables::FeaturedMatchesTypeSet::featuredmatchestypeset,
                          &Tables::FeaturedMatchesTypeSet::name);
}

ConfigMap<Tables::ChestsForProgressType> GameConfigsAccessor::GetFilteredByLabelsChestsForProgress() const {
    return ChooseVariants(_configChestsForProgress, _configChestsForProgress->chestsforprogresstypes(),
                          &Tables::ChestsForProgressTypeSet::chestsforprogresstypeset,
                          &Tables::ChestsForProgressTypeSet::name);
}

ConfigMap<Tables::RewardedChainType> GameConfigsAccessor::GetFilteredByLabelsRewardedChainTypes() const {
    return ChooseVariants(_configRewardedChain, _configRewardedChain->rewardedchaintypes(),
                          &Tables::RewardedChainTypeSet::rewardedchaintypeset,
                          &Tables::RewardedChainTypeSet::name);
}

// Defaults are stored under their own name and not under the set's, so one set can give several
// entries. A set "s" with defaults "p" and "q" followed by a matching variant gives "p", "q" and
// "s". The match replaces a default only if that default has the same name as the set.
ConfigMap<Tables::LocalPushNotification> GameConfigsAccessor::GetFilteredByLabelsLocalPushNotificationsTypes()
    const {
    return ChooseVariants(_configLocalPushNotifications, _configLocalPushNotifications->notifications(),
                          &Tables::LocalPushNotificationSet::localpushnotificationset,
                          &Tables::LocalPushNotificationSet::name,
                          [](const auto&, const auto& variant) { return variant.name(); });
}

// Lots have no variants and no defaults: one that does not match the labels is simply absent. The
// copied pointers share the stored records.
ConfigMap<Tables::LotType> GameConfigsAccessor::GetFilteredByLabelsTradeLots() const {
    const auto& labels = CurrentAppData().Labels();
    ConfigMap<Tables::LotType> lots;
    for (const auto& [id, lot] : _tradeLots) {
        if (IsForPlayer(*lot, labels)) lots.try_emplace(id, lot);
    }
    return lots;
}

ConfigMap<Tables::ConstantSet> GameConfigsAccessor::GetFilteredByLabelsConstantsTypes() const {
    return ChooseVariants(_configConstants, _configConstants->constants(), &Tables::Constant::sets,
                          &Tables::Constant::name);
}

// The optional tells "not computed yet" apart from "computed and empty", so an empty result is
// kept too. A first read before the tables are loaded would therefore fix an empty map for the
// life of this accessor; load first.
const ConfigMap<Tables::ConstantSet>& GameConfigsAccessor::GetConstants() const {
    if (!_cachedConfigConstants) _cachedConfigConstants = GetFilteredByLabelsConstantsTypes();
    return *_cachedConfigConstants;
}

// Defaults go under the day of the variant, and a match under the day of the set. In a set for day
// 3 with defaults for days 3 and 4 and then a match, day 3 holds the match and day 4 keeps its
// default.
ConfigMap<Tables::HogDailyType, int> GameConfigsAccessor::GetFilteredByLabelsHogDailyConfig() const {
    return ChooseVariants(_configHog, _configHog->dailytypes(), &Tables::HogDailyTypeSet::dailytypeset,
                          &Tables::HogDailyTypeSet::day,
                          [](const auto&, const auto& variant) { return variant.day(); });
}

// The cached records share ownership of the table they were chosen from, so they stay valid, with
// their old values, after a reload replaces _configHog.
const ConfigMap<Tables::HogDailyType, int>& GameConfigsAccessor::GetHogDaily() const {
    if (!_cachedHogDaily) _cachedHogDaily = GetFilteredByLabelsHogDailyConfig();
    return *_cachedHogDaily;
}

// Keyed like the daily view, with the index in place of the day: each default is stored under its
// own index, and a match under the index of its set.
ConfigMap<Tables::HogProgressType, int> GameConfigsAccessor::GetHogFilteredProgress() const {
    return ChooseVariants(_configHog, _configHog->progress(), &Tables::HogProgressTypeSet::progresstypeset,
                          &Tables::HogProgressTypeSet::index,
                          [](const auto&, const auto& variant) { return variant.index(); });
}

const ConfigMap<Tables::HogProgressType, int>& GameConfigsAccessor::GetHogProgress() const {
    if (!_cachedHogProgress) _cachedHogProgress = GetHogFilteredProgress();
    return *_cachedHogProgress;
}

// Unlike the daily and progress views, defaults here use the set's level, so a level has one entry
// at most, and a matching variant replaces the default.
ConfigMap<Tables::LevelType, std::uint32_t> GameConfigsAccessor::GetFilteredByLabelsLevelsTypes() const {
    return ChooseVariants(_configLevelTypes, _configLevelTypes->leveltypes(),
                          &Tables::LevelTypeSet::leveltypeset, &Tables::LevelTypeSet::level);
}

// Callers get a reference into this accessor, so it must not be kept beyond the accessor's life.
// Copy the pointer of a record to hold it longer.
const ConfigMap<Tables::LevelType, std::uint32_t>& GameConfigsAccessor::GetHogLevels() const {
    if (!_cachedHogLevels) _cachedHogLevels = GetFilteredByLabelsLevelsTypes();
    return *_cachedHogLevels;
}

}  // namespace Orvane
