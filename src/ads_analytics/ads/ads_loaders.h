// The loaders, which get ads from the service and own the stored impressions of their format.
#pragma once

#include <set>

#include "ads_analytics/ads/ads_core.h"
#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "engine/log/logger.h"
#include "engine/tasks/task.h"

namespace Orvane {

class AdsLoaderBanner final : public AdsCore {
public:
    AdsLoaderBanner(std::string adsId, bool sendAdsDataToServer);

    // Creates the banner, which counts as loaded from then on. A failed load is not retried.
    void LoadAdsOnTheSameThread();

    Engine::Event<> AdsIsLoaded;
};

// Retries without end, and passes over the ads of the networks that the placements forbid.
class AdsLoaderFullScreen : public AdsCore {
public:
    void LoadAdsOnTheSameThread(std::chrono::milliseconds delay = {});

    Engine::Event<const std::string&> AdsIsLoaded;   // with a new transaction id
    Engine::Event<const std::string&> AdsRequested;  // with the action's name

protected:
    struct Format {
        Platform::IFullScreenAds& ads;
        const char* loaderName;
        const char* category;
        const char* storageKey;
        const char* errorReason;
    };

    AdsLoaderFullScreen(const Format& format, std::string adsId, const AdsConfigs& adsConfigs,
                        bool sendAdsDataToServer);

private:
    Engine::Task<> LoadAsync(std::chrono::milliseconds delay);
    void OnLoaded(const Platform::AdInfo& adInfo);
    void OnLoadFailed(const Platform::AdError& error);

    Format _format;
    Engine::Logger _log;
    std::set<std::string> _forbiddenNetworks;
    int _retryAttempt = 0;
};

class AdsLoaderInterstitial final : public AdsLoaderFullScreen {
public:
    AdsLoaderInterstitial(std::string adsId, const AdsConfigs& adsConfigs, bool sendAdsDataToServer);
};

class AdsLoaderRewarded final : public AdsLoaderFullScreen {
public:
    AdsLoaderRewarded(std::string adsId, const AdsConfigs& adsConfigs, bool sendAdsDataToServer);
};

}  // namespace Orvane
