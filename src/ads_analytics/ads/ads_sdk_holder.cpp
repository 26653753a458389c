/*
 * Starts the ads service and signals its readiness to whoever waits on the completion source. Init
 * subscribes before it initializes the service, so that an early answer is not missed.
 */
#include "ads_analytics/ads/ads_sdk_holder.h"

#include "frame/analytics/analytics_manager.h"
#include "frame/app/app_data.h"
#include "frame/locator/process_wide.h"
#include "frame/storage/app_storage.h"

namespace Orvane {

using namespace Platform;

AdsSdkHolder& AdsSdkHolder::Instance() {
    return ProcessWide<AdsSdkHolder>();
}

void AdsSdkHolder::Init(Engine::CompletionSource<> initializeCs) {
    _initializeCs = std::move(initializeCs);
    AnalyticsManager::LeaveBreadcrumb("AdvertisementManager_Init");
    auto& sdk = Get<IAdsSdk>();
    _initialized = sdk.OnInitialized.Subscribe(std::bind_front(&AdsSdkHolder::OnSdkInitialized, this));
    sdk.SetUserId(CurrentAppData().DeviceID());
    sdk.Initialize();
}

void AdsSdkHolder::OnDestroy() {
    _initialized.Reset();
    SdkConfiguration.reset();
}

void AdsSdkHolder::OnSdkInitialized(const AdsConfiguration& configuration) {
    // Stored before the source completes, so that those who were waiting find it.
    SdkConfiguration = configuration;
    // Writes the default only when no answer is stored, so an earlier choice survives.
    if (!AppStorage::HasKey(PlayerPrefsKeys::KeyGdprAccepted))
        AppStorage::Add(PlayerPrefsKeys::KeyGdprAccepted, "0");
    _initializeCs.TrySetResult();
    Get<IAdsSdk>().SetHasUserConsent(true);
}

}  // namespace Orvane
