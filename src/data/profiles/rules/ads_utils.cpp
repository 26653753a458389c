/*
 * Counts in the wallet how often each ad type comes up, and uses that count to decide whether a
 * placement may show its ad. A check finds the placement, counts the occasion for its ad type,
 * then applies the rule of its category. The counter belongs to the ad type, so placements that
 * share a type advance one another's count.
 */
#include "data/profiles/rules/ads_utils.h"

#include "config_game/config_ads_types.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/rules/profiles_container.h"
#include "frame/time/time_data.h"
#include "frame/utils/standard_containers_extension.h"
#include "pdata/pdata_wallet.pb.h"

namespace Orvane {
namespace {

// In 64 bits, since the largest tolerances overflow 32.
bool CheckCommonAdsConditions(std::chrono::seconds timeFromSessionStart, std::uint64_t initialTolerance,
                              std::uint64_t repeatTolerance, std::uint64_t currentCount) {
    if (currentCount <= initialTolerance) return false;
    const std::chrono::milliseconds session{TimeData::GetSessionDurationMs()};
    if (timeFromSessionStart.count() != 0 && session < timeFromSessionStart) return false;
    // With an initial tolerance of 2 and a repeat tolerance of 1, counts 4, 6 and 8 pass, while 3
    // does not. In 32 bits the largest repeat tolerance plus one would be 0, and the remainder
    // would divide by zero.
    return (currentCount - initialTolerance) % (repeatTolerance + 1) == 0;
}

template <class Type>
bool IsDue(const ConfigList<Type>& types, const std::string& id, std::uint32_t count) {
    const auto type = FindAdsType(types, id);
    return type && CheckCommonAdsConditions(std::chrono::seconds(type->timefromstartsession()),
                                            type->initialtolerance(), type->repeattolerance(), count);
}

}  // namespace

bool AdsUtilsImpl::CanShowAds(const std::string& placementName, bool increaseCountOnCheck) {
    const auto configs = GameConfigsAccessor::Instance();
    const auto adsType = StandardContainersExtension::TryFind(configs->ConfigAdsTypes(), placementName);
    // An unknown or disabled placement leaves before the count, so it uses up no occasion.
    if (!adsType || !adsType->isenabled()) return false;

    const std::string& id = adsType->adstypeid();
    const std::string& category = adsType->category();
    const std::uint32_t count = CountOccasion(id, increaseCountOnCheck);
    if (category == "interstitial") return IsDue(configs->ConfigInterstitialAdsTypes(), id, count);
    if (category == "banner") return IsDue(configs->ConfigBannerAdsTypes(), id, count);
    if (category == "rewarded") return IsDue(configs->ConfigRewardedAdsTypes(), id, count);
    // A chain ignores the count and needs only a configured type, yet its occasion has already
    // been counted above.
    return category == "rewarded_chain" && FindAdsType(configs->ConfigRewardedAdsTypes(), id);
}

std::uint32_t AdsUtilsImpl::CountOccasion(const std::string& adsTypeID, bool increaseCount) {
    auto& counters = *_container.MutableWallet().mutable_adsinfo()->mutable_adstypeinfo();
    MSPData::AdsTypeInfo* counter = FindEntry(counters, &MSPData::AdsTypeInfo::adstypeid, adsTypeID);
    if (!counter) {
        counter = counters.Add();
        counter->set_adstypeid(adsTypeID);
        counter->set_currentcount(1);
        counter->set_startedat(TimeData::ServerUnixTimeNow());
    } else if (increaseCount) {
        counter->set_currentcount(AddCounts(counter->currentcount(), 1));
    }
    return counter->currentcount();
}

}  // namespace Orvane
