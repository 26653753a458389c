/*
 * Tracks whether the viewer of a rewarded ad has earned the reward, and passes that on when the ad
 * closes. The reward event only sets a flag; OnHidden reads it and ends the showing through
 * Finish, which a failed showing also uses. The reward therefore has to be reported before the
 * closing for the caller to hear of it.
 */
#include "ads_analytics/ads/ads_rewarded.h"

#include "ads_analytics/trackers/attribution_analytics_tracker.h"
#include "config_game/config_ads_types.pb.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_names.h"
#include "frame/analytics/analytics_values.h"

namespace Orvane {

AdsRewarded::AdsRewarded(const std::string& adsId, const AdsConfigs& adsConfigs, bool sendAdsDataToServer)
    : AdsFullScreen({.ads = Platform::Get<Platform::IAdsSdk>().Rewarded(),
                     .unitName = "AdsRewarded",
                     .shortName = "rewarded",
                     .actionType = "rewarded",
                     .impressionFormat = "reward"},
                    adsId, adsConfigs),
      _adsLoaderRewarded(adsId, adsConfigs, sendAdsDataToServer),
      _adsViewerRewarded(adsId) {
    Attach(_adsLoaderRewarded, _adsViewerRewarded);
    // Subscribed here and not in Attach, because only the rewarded viewer has this event.
    _subscriptions +=
        _adsViewerRewarded.AdsIsReceivedReward.Subscribe([this](const auto&) { OnRewardReceived(); });
}

ConfigPtr<AdsRewarded::Type> AdsRewarded::CanShow(const std::string& placementName,
                                                  const CanShowAd& fnCanShow,
                                                  const ConfigList<Type>& rewardedAdsTypes) const {
    const auto* placement = FindReadyPlacement(placementName);
    if (!placement || !fnCanShow(placementName)) return nullptr;
    return FindAdsType(rewardedAdsTypes, placement->adstypeid());
}

ConfigPtr<AdsRewarded::ChainType> AdsRewarded::CanShow(
    const std::string& placementName, const std::string& adsTypeID, const CanShowAd& fnCanShow,
    const ConfigList<ChainType>& rewardedChainAdsTypes) const {
    if (!FindReadyPlacement(placementName) || !fnCanShow(placementName)) return nullptr;
    // The placement only has to be ready and enabled; the type comes from the caller's id, not
    // from the placement's own setting as in the other overload.
    return FindAdsType(rewardedChainAdsTypes, adsTypeID);
}

void AdsRewarded::OnHidden() {
    // Sent before Finish, which clears the placement name that this action reports.
    SendAdAction(BAAdAction::ad_finished);
    Finish(_giveReward);
}

void AdsRewarded::OnRewardReceived() {
    _giveReward = true;
    // The tracker may be absent, and the reward counts all the same.
    if (auto* attribution = AnalyticsManager::GetTracker<AttributionAnalyticsTracker>()) {
        attribution->LogEvent(BAType::ad_rewarded, nullptr);
    }
}

// The result arrives as a copy, so a showing begun inside the callback can reset the flag without
// changing it. The next load comes after the callback.
void AdsRewarded::Finish(bool isRewarded) {
    // Ahead of the callback, which may begin the next showing.
    _showing.placementName.clear();
    Complete(isRewarded);
    Reload();
}

}  // namespace Orvane
