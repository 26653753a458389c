// Starts the ads-mediation service, and keeps the configuration that it reports.
#pragma once

#include <optional>

#include "engine/tasks/completion_source.h"
#include "platform/ads_sdk.h"

namespace Orvane {

class AdsSdkHolder final {
public:
    static constexpr const char* InterstitialAdUnitId = "tindra_interstitial";
    static constexpr const char* RewardedAdUnitId = "tindra_rewarded";
    static constexpr const char* BannerAdUnitId = "tindra_banner";
    static constexpr const char* WeakDeviceInterstitialAdUnitId = "tindra_interstitial_light";
    static constexpr const char* WeakDeviceRewardedAdUnitId = "tindra_rewarded_light";
    static constexpr const char* WeakDeviceBannerAdUnitId = "tindra_banner_light";

    static AdsSdkHolder& Instance();

    // Completes the source when the service is ready, however long that takes.
    void Init(Engine::CompletionSource<> initializeCs);
    void OnDestroy();

    std::optional<Platform::AdsConfiguration> SdkConfiguration;

private:
    void OnSdkInitialized(const Platform::AdsConfiguration& configuration);

    Engine::CompletionSource<> _initializeCs;
    Engine::Subscription _initialized;
};

}  // namespace Orvane
