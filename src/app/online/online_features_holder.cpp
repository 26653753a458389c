/*
 * Takes the game from nothing loaded to playable: assets and the ads SDK, then the hub, then
 * configuration, profiles and texts, then two checks that may show a popup. After that the
 * transport decides. Offline, the player's labels are worked out on the device; online, the
 * start-up waits for a session, refreshed tables and the player's profiles. Changes from the
 * server reach the profiles manager through subscriptions. Later steps read configuration that
 * earlier ones load, so their order matters. DestroyAsync takes the hub and the subscriptions down
 * again.
 */
#include "app/online/online_features_holder.h"

#include "ads_analytics/ads/ads_sdk_holder.h"
#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "ads_analytics/trackers/attribution_analytics_tracker.h"
#include "app/online/offline_labels.h"
#include "app/online/social_service_force_link_delegate.h"
#include "app/online/start_up_gates.h"
#include "data/assets/assets_manager_interface.h"
#include "data/configs/config_loader_repository.h"
#include "data/configs/game_configs_accessor.h"
#include "data/localization/i18n_loader_repository.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/log/log_appender.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_data.h"
#include "frame/app/app_settings.h"
#include "frame/app/connection_state.h"
#include "frame/scenes/scene_names.h"
#include "online/online.h"
#include "online/transport/network_info.h"
#include "pdata/pdata_game_base.pb.h"
#include "pdata/pdata_shared.pb.h"
#include "pdata/pdata_wallet.pb.h"
#include "platform/device.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"OnlineFeaturesHolder"};

// The pause between two looks at the network while there is none, so a restored connection is
// noticed within about a fifth of a second.
constexpr Seconds cNetworkPollPeriod = 200ms;
constexpr int cHighQualityMemoryMegabytes = 3072;
constexpr int cMostUnreadableLoads = 3;

bool IsOnlineTransport() {
    return AppSettings::Instance().TransportType == eTransportTypes::Online;
}

bool IsBootstrapScene() {
    return Scenes::Current().ActiveName() == cSceneBootstrap;
}

// The funnel counts launches, not restarts.
void TechLoading(const char* step) {
    if (IsBootstrapScene()) OrvaneAnalytics::TechLoading(step);
}

// The server type serves as an index into the names, so the two must keep the same order.
void LogServerType() {
    const auto serverNames = AppNetConfig::GetServerNames();
    WriteToConsole(LogLevel::Info,
                   fmt::format("Server type : {0}, transport type : {1}",
                               serverNames.at(static_cast<std::size_t>(AppSettings::Instance().ServerType)),
                               IsOnlineTransport() ? "Online" : "Offline"));
}

// Reads its threshold from the configuration and falls back to 3072 megabytes, so it belongs after
// the tables are loaded. A device with exactly the threshold counts as high quality.
void InitDeviceQuality() {
    const int threshold =
        GameConfigsAccessor::GetIntConstant("high_quality_device_memory_size", cHighQualityMemoryMegabytes);
    CurrentAppData().SetHighQualityDevice(Platform::Get<Platform::IDevice>().Facts().memoryMegabytes >=
                                          threshold);
}

// Copies the identifiers and labels as they are at this moment, so whatever sets them has to run
// first, as StartOfflineAsync does with the labels.
void InitAnalyticsFields() {
    const IAppData& app = CurrentAppData();
    OrvaneAnalytics::SetProperties(app.UserID(), app.DeviceID(), app.Labels());
}

// Init gets the completion source and the returned task waits for it. Cancelling the token ends
// only the wait; the SDK is not told.
Task<> InitializeAdsSdk(CancellationToken token) {
    const CompletionSource<> initialized;
    AdsSdkHolder::Instance().Init(initialized);
    return WithCancellation(initialized.GetTask(), token);
}

// The manager is optional: with none bound no ads start, yet the breadcrumb is left all the same.
// The ad types come from the configuration, which must be loaded by now.
void InitAds() {
    if (auto* ads = DI::Get<IAdvertisementManager>())
        ads->StartUp(GameConfigsAccessor::Instance()->ConfigAdsTypes());
    AnalyticsManager::LeaveBreadcrumb("OnlineFeaturesHolder_AdsStart");
}

// Holds the offline start until the network is reachable, reporting the lack of it once. With a
// network from the start it finishes without waiting a frame.
Task<> WaitForInternetConnection(CancellationToken token) {
    if (!NetworkInfo::IsNetworkReachable()) {
        OrvaneAnalytics::LogError(BAErrorReason::reason_no_internet_on_start);
        cLog.Warn("No internet, waiting for internet connection to restore");
        CurrentConnectionState() = ConnectionState::NoInternet;
        while (!NetworkInfo::IsNetworkReachable()) co_await Delay(cNetworkPollPeriod, token);
        co_await NextFrame(token);
    }
    CurrentConnectionState() = ConnectionState::ConnectedToInternet;
}

}  // namespace

Task<> OnlineFeaturesHolder::InitializeInternal(CancellationToken token) {
    co_await _services.assetsManager->InitializeAsync();
    co_await InitializeAdsSdk(token);
    AnalyticsManager::Initialize(/*isAttAuthorized=*/true);
    AnalyticsManager::LeaveBreadcrumb("OnlineFeaturesHolder_GdprFinish");

    LogServerType();
    // The hub must exist before the start-up goes on: both transports need the IOnline binding and
    // the server watch, and the online path waits on the hub's state.
    CreateHub();
    // The three loads run side by side, and nothing below starts until they have all finished.
    co_await WhenAll(_services.configRepo->LoadAsync(token), _services.profilesManager->LoadAsync(token),
                     _services.i18NRepo->LoadAsync(token));
    TechLoading(BATechLoadingStep::step_2_1_1_load_local_data);
    AnalyticsManager::LeaveBreadcrumb("OnlineFeaturesHolder_LoadConfigAndProfileFromDiskFinish");

    // Both checks read their version numbers from the configuration, so they follow the loads.
    // With the online transport the hub has already been started by then, and goes on while a
    // popup is open.
    co_await CheckMinAppVersion(_services.popupFactory, token);
    co_await ShowPrivacyPolicyUpdateIfNeeded(_services.popupFactory, token);
    co_await (IsOnlineTransport() ? StartOnlineAsync(token) : StartOfflineAsync(token));
    SetAttributionData();
}

// Goes from the users of the hub to the hub itself. The subscriptions go first, so that no handler
// runs during the teardown; the watch goes next, because it holds a plain reference to the hub.
// Moving the pointer out leaves the member empty, so a second call disposes of nothing, and a
// start-up that failed before CreateHub is no trouble either.
Task<> OnlineFeaturesHolder::DestroyAsync(CancellationToken) {
    _subscriptions.Clear();
    _serverWatch.reset();
    if (const auto online = std::move(_online)) online->Dispose();
    DI::Unbind<IOnline>();
    return {};
}

// Needs no server, but still waits for the internet before it starts the ads.
Task<> OnlineFeaturesHolder::StartOfflineAsync(CancellationToken token) {
    cLog.Warn("Offline mode enabled");
    StopOnlineUpdates();
    InitDeviceQuality();
    // Comes before the labels, because CreateOfflineLabels reads token counts from the same
    // profiles manager.
    _services.profilesManager->InitNewWalletPDataFromConfig();
    CurrentAppData().SetLabels(CreateOfflineLabels(*_services.profilesManager));
    InitAnalyticsFields();
    co_await WaitForInternetConnection(token);
    InitAds();
    _services.profilesManager->OnTick();
}

// Each wait provides what the next steps read: the session comes before the tables, the refreshed
// tables before device quality and ads, and the profiles before the wallet is set up from the
// configuration.
Task<> OnlineFeaturesHolder::StartOnlineAsync(CancellationToken token) {
    co_await WaitForSessionAsync(token);
    TechLoading(BATechLoadingStep::step_3_1_1_session_init);

    co_await RefreshTablesAndTextsAsync(token);
    InitDeviceQuality();
    InitAnalyticsFields();
    AnalyticsManager::LeaveBreadcrumb("OnlineFeaturesHolder_LoadConfigFromInternetFinish");
    InitAds();

    co_await WaitForProfilesAsync(token);
    AnalyticsManager::LeaveBreadcrumb("OnlineFeaturesHolder_OnlineReady");
    _services.profilesManager->InitNewWalletPDataFromConfig();
    _services.profilesManager->OnTick();
    TechLoading(BATechLoadingStep::step_4_1_1_online_ready);
}

// Looks every frame while the network is reachable and every 200 ms while it is not. The
// connection state changes with each look, so it can go back and forth until the token arrives.
Task<> OnlineFeaturesHolder::WaitForSessionAsync(CancellationToken token) {
    bool wasNetworkLost = false;
    while (!_online->IsSessionTokenObtained()) {
        if (NetworkInfo::IsNetworkReachable()) {
            // Once the network has been lost, its return is shown as a restored connection instead
            // of a first contact with the server.
            CurrentConnectionState() = wasNetworkLost ? ConnectionState::InternedConnectionEstablished
                                                      : ConnectionState::EstablishingConnectionWithServer;
            co_await NextFrame(token);
            continue;
        }
        CurrentConnectionState() = ConnectionState::NoInternet;
        // The exchange sets the flag and returns its old value, so the warning and the error are
        // sent for the first loss only, however often the network drops.
        if (!std::exchange(wasNetworkLost, true)) {
            cLog.Warn("No internet, waiting for internet connection restore");
            OrvaneAnalytics::LogError(BAErrorReason::reason_no_internet_on_start);
        }
        co_await Delay(cNetworkPollPeriod, token);
    }
    CurrentConnectionState() = ConnectionState::ConnectedToServer;
}

// Asks for the tables and the texts together, then repeats the tables alone, with a pause of three
// seconds, until the hub has its metadata. There is no limit on the attempts; only the token ends
// them early.
Task<> OnlineFeaturesHolder::RefreshTablesAndTextsAsync(CancellationToken token) {
    co_await WhenAll(_services.configRepo->SaveAsync(token), _services.i18NRepo->SaveAsync(token));
    // The hub asks for the profiles only once it has the metadata.
    while (!_online->IsMetadataLoaded()) {
        co_await DelayUnscaled(ServerWatch::cRetryPause, token);
        co_await _services.configRepo->SaveAsync(token);
    }
}

// Waits frame by frame until the hub is ready, but gives up with an exception at the third
// unreadable load in a row, since waiting longer would leave the player at the loading screen.
Task<> OnlineFeaturesHolder::WaitForProfilesAsync(CancellationToken token) {
    while (!_online->IsReady()) {
        if (_online->DiruService().UnreadableLoadsInARow() >= cMostUnreadableLoads)
            throw std::runtime_error("The player data on the server cannot be read");
        co_await NextFrame(token);
    }
}

// Makes and binds the hub for both transports, but calls StartUp only for the online one. Code
// that asks the locator for IOnline therefore finds a hub offline too.
void OnlineFeaturesHolder::CreateHub() {
    _online = OnlineFactory::CreateOnline();
    if (IsOnlineTransport()) {
        _online->StartUp(std::make_shared<SocialServiceForceLinkDelegate>());
        AnalyticsManager::LeaveBreadcrumb("OnlineFeaturesHolder_OnlineStartUp");
    }
    DI::Bind<IOnline>(_online);
    // The watch keeps plain references to the hub and the popup factory. Both are held by this
    // feature's shared pointers, so the watch must be reset before the hub is let go.
    _serverWatch.emplace(*_online, *_services.popupFactory);
    ForwardServerProfiles();
}

// Gives the profiles manager its own copy of every message, so it does not depend on how long the
// hub keeps the original. The handlers hold the manager by reference, which _services keeps alive.
void OnlineFeaturesHolder::ForwardServerProfiles() {
    using namespace MSPData;
    IProfilesManager& profiles = *_services.profilesManager;
    _subscriptions += _online->ProfileService().OnPDataSharedChanged.Subscribe(
        [&profiles](const PDataShared& shared, auto) {
            profiles.ApplyServerSharedPdata(std::make_shared<PDataShared>(shared));
        });
    _subscriptions +=
        _online->DiruService().OnPDataWalletChanged.Subscribe([&profiles](const PDataWallet* wallet, auto) {
            // The wallet comes as a pointer and can be null; the null is passed on, and the
            // manager has to accept it.
            profiles.ApplyServerWalletPdata(wallet ? std::make_shared<PDataWallet>(*wallet) : nullptr);
        });
    _subscriptions += _online->DiruService().OnPDataGameBaseChanged.Subscribe(
        [&profiles](const PDataGameBase& gameBase, auto) {
            profiles.ApplyServerGameBasePdata(std::make_shared<PDataGameBase>(gameBase));
        });
}

// Without an attribution tracker there is nothing to copy. Otherwise it subscribes first and then
// copies at once, which covers attributes that arrived before this call as well as those still to
// come.
void OnlineFeaturesHolder::SetAttributionData() {
    auto* tracker = AnalyticsManager::GetTracker<AttributionAnalyticsTracker>();
    if (!tracker) return;
    const auto copyToProfile = [this, tracker] {
        // Empty until the tracker has its attributes, in which case the profile is left as it is.
        if (const auto& found = tracker->Attributes())
            _services.profilesManager->SetAttributionData(found->network, found->campaign, found->adgroup,
                                                          found->creative);
    };
    _subscriptions += tracker->OnGetAttributes.Subscribe([copyToProfile](const auto&) { copyToProfile(); });
    copyToProfile();
}

}  // namespace Tindra
