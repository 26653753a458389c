// What interstitials and rewarded ads share: one ad kept loaded, and one showing at a time.
#pragma once

#include "ads_analytics/ads/ads_loaders.h"
#include "ads_analytics/ads/ads_unit.h"
#include "ads_analytics/ads/ads_viewers.h"

namespace Orvane {

template <class T>
concept FullScreenAdsType = requires(const T& type) {
    type.adstypeid();
    type.ismuted();
};

class AdsFullScreen : public AdsUnit {
public:
    void Prepare();

    // Refused at once while an earlier showing has not told its caller how it went.
    void Show(const std::string& placementName, const FullScreenAdsType auto& type,
              AdDoneCallback doneCallback) {
        BeginShowing({placementName, type.adstypeid()}, type.ismuted(), std::move(doneCallback));
    }

protected:
    struct Format {
        Platform::IFullScreenAds& ads;
        const char* unitName;
        const char* shortName;
        const char* actionType;
        const char* impressionFormat;
    };

    AdsFullScreen(const Format& format, std::string adsId, const AdsConfigs& adsConfigs);

    // From the subclass's constructor, which owns the two.
    void Attach(AdsLoaderFullScreen& loader, AdsViewerFullScreen& viewer);

    virtual void OnShowing() {}
    virtual void OnDisplayed() {}
    virtual void OnShowFailed() = 0;
    virtual void OnHidden() = 0;

    // Null unless an ad is loaded and the placement is enabled.
    const MSConfigGame::AdsType* FindReadyPlacement(const std::string& placementName) const;
    void SendAdAction(const std::string& action) const;
    void Complete(bool result);
    void Reload() { _loader->LoadAdsOnTheSameThread(); }

private:
    AdsCore& Loader() final { return *_loader; }
    void BeginShowing(Showing showing, bool isMuted, AdDoneCallback doneCallback);

    Format _format;
    std::string _adsId;
    AdsLoaderFullScreen* _loader = nullptr;
    AdsViewerFullScreen* _viewer = nullptr;
    bool _isAwaitingOutcome = false;
    AdDoneCallback _doneCallback;
};

}  // namespace Orvane
