// Rewarded ads, whose caller learns on closing whether the reward was earned.
#pragma once

#include "ads_analytics/ads/ads_full_screen.h"

namespace Orvane {

// Adds a reward flag to the shared full-screen cycle. The flag lives for one showing: cleared at
// its start, set by the reward event and read at closing.
class AdsRewarded final : public AdsFullScreen {
public:
    using Type = MSConfigGame::RewardedAdsType;
    using ChainType = MSConfigGame::RewardedChainAdsType;

    AdsRewarded(const std::string& adsId, const AdsConfigs& adsConfigs, bool sendAdsDataToServer);

    // Null for a refusal.
    ConfigPtr<Type> CanShow(const std::string& placementName, const CanShowAd& fnCanShow,
                            const ConfigList<Type>& rewardedAdsTypes) const;
    // For chains, where the caller names the type to show by its id.
    ConfigPtr<ChainType> CanShow(const std::string& placementName, const std::string& adsTypeID,
                                 const CanShowAd& fnCanShow,
                                 const ConfigList<ChainType>& rewardedChainAdsTypes) const;

private:
    void OnShowing() override { _giveReward = false; }
    // A failed showing is reported as unrewarded, whatever the flag says.
    void OnShowFailed() override { Finish(false); }
    void OnHidden() override;
    void OnRewardReceived();
    void Finish(bool isRewarded);

    // The base keeps plain pointers to these two, handed over through Attach.
    AdsLoaderRewarded _adsLoaderRewarded;
    AdsViewerRewarded _adsViewerRewarded;
    bool _giveReward = false;
};

}  // namespace Orvane
