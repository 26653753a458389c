/*
 * Listens to one format's events from the service and raises them again as impression records.
 * Each record bears the transaction id that was set when the ad was loaded, which links it to that
 * ad.
 */
#include "ads_analytics/ads/ads_viewers.h"

namespace Orvane {

using namespace Platform;

AdsViewer::AdsViewer(std::string adsId, const AdEvents& ads) : AdsCore(std::move(adsId), "") {
    Forward(ads.OnDisplayed, AdsIsShown);
    Forward(ads.OnHidden, AdsIsHidden);
    Forward(ads.OnRevenuePaid, AdsRevenuePaid);
}

std::string AdsViewer::CustomData(const std::string& adsTypeID) const {
    // Gives a JSON object, such as {"transaction_id":"T1","ads_type_id":"A"} for ad T1 shown as
    // type A.
    return nlohmann::ordered_json{{"transaction_id", _transactionID}, {"ads_type_id", adsTypeID}}.dump();
}

void AdsViewer::Forward(const Engine::Event<const AdInfo&>& from, RecordEvent& to) {
    // The id is read when the event arrives, not when subscribing. The target is captured by
    // reference, so it must live as long as the subscription, as the viewer's own events do.
    Keep(from.Subscribe(
        [this, &to](const AdInfo& adInfo) { to.Raise(BuildAdInfoContainer(_transactionID, adInfo)); }));
}

AdsViewerBanner::AdsViewerBanner(std::string adsId) : AdsViewer(std::move(adsId), Get<IAdsSdk>().Banner()) {}

AdsViewerFullScreen::AdsViewerFullScreen(std::string adsId, const IFullScreenAds& ads)
    : AdsViewer(std::move(adsId), ads) {
    // This event carries an error as well, so it cannot go through Forward.
    Keep(ads.OnDisplayFailed.Subscribe([this](const AdError& error, const AdInfo& adInfo) {
        AdsIsShowFailed.Raise(error.code, BuildAdInfoContainer(TransactionID(), adInfo));
    }));
}

AdsViewerInterstitial::AdsViewerInterstitial(std::string adsId)
    : AdsViewerFullScreen(std::move(adsId), Get<IAdsSdk>().Interstitial()) {}

AdsViewerRewarded::AdsViewerRewarded(std::string adsId)
    : AdsViewerFullScreen(std::move(adsId), Get<IAdsSdk>().Rewarded()) {
    Forward(Get<IAdsSdk>().Rewarded().OnRewardReceived, AdsIsReceivedReward);
}

}  // namespace Orvane
