// The viewers, which turn the service's events about a shown ad into impression records.
#pragma once

#include "ads_analytics/ads/ads_core.h"

namespace Orvane {

class AdsViewer : public AdsCore {
public:
    using RecordEvent = Engine::Event<const ImpressionRecord&>;

    // That of the ad loaded last.
    const std::string& TransactionID() const { return _transactionID; }
    void SetTransactionID(std::string transactionID) { _transactionID = std::move(transactionID); }

    // What the service is told of that ad when it is shown as this type.
    std::string CustomData(const std::string& adsTypeID) const;

    RecordEvent AdsIsShown;
    RecordEvent AdsIsHidden;
    RecordEvent AdsRevenuePaid;

protected:
    AdsViewer(std::string adsId, const Platform::AdEvents& ads);

    void Forward(const Engine::Event<const Platform::AdInfo&>& from, RecordEvent& to);

private:
    std::string _transactionID;
};

class AdsViewerBanner final : public AdsViewer {
public:
    explicit AdsViewerBanner(std::string adsId);
};

class AdsViewerFullScreen : public AdsViewer {
public:
    // With the service's error code.
    Engine::Event<int, const ImpressionRecord&> AdsIsShowFailed;

protected:
    AdsViewerFullScreen(std::string adsId, const Platform::IFullScreenAds& ads);
};

class AdsViewerInterstitial final : public AdsViewerFullScreen {
public:
    explicit AdsViewerInterstitial(std::string adsId);
};

class AdsViewerRewarded final : public AdsViewerFullScreen {
public:
    explicit AdsViewerRewarded(std::string adsId);

    RecordEvent AdsIsReceivedReward;
};

}  // namespace Orvane
