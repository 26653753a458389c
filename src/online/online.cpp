#include "online/online.h"

#include "config_common/custom_errors.pb.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/online_analytics_tracker.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_single_point.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "online/logging/online_log_manager.h"
#include "online/services/invoices_manager.h"
#include "online/social/games_platform_social_provider.h"
#include "online/social/playmates_manager.h"
#include "online/social/social_network_social_provider.h"
#include "online/transport/session_id.h"
#include "pdata/pdata_invites.pb.h"
#include "pdata/pdata_shared.pb.h"

namespace Orvane {
namespace {

using Engine::Time;

const Engine::Logger cLog{"Online"};

constexpr Engine::Seconds cProfileRetryDelay{1};

}  // namespace

Online::Online()
    : _webSocket(AppSinglePoint::Instance().NetworkFactory().CreateWebSocket<OnlineWebSocket>()),
      _pushOwners{
          {MSEvents::ETProfilesPDataDiff, &_profileService},
          {MSEvents::ETNotifications, &_notificationsService},
          {MSEvents::ETGlobalNotifications, &_notificationsService},
          {MSEvents::ETChatMessage, &_chatsService},
          {MSEvents::ETChatPresence, &_chatsService},
          {MSEvents::ETChatStatus, &_chatsService},
          {MSEvents::ETGLPDataDiff, &_diruService},
          {MSEvents::ETInvoices, &_invoicesService},
          {MSEvents::ETGlobalInvoices, &_invoicesService},
          {MSEvents::ETGlobalOffers, &_configsService},
          {MSEvents::ETAdsPDataDiff, &_adsService},
          {MSEvents::ETLadderRoomScores, &_ladderService},
      } {
    SessionID::Renew();
    OnlineLogManager::SetOptions(
        {.ListenerUrl = AppSinglePoint::Instance().NetworkFactory().LogUploadAddress(),
         .UserAgent = CurrentAppData().UserAgent(),
         .Lang = CurrentAppData().Language()});
    _socialService.AddSocialDataProvider(std::make_unique<SocialNetworkSocialProvider>());
    _socialService.AddSocialDataProvider(std::make_unique<GamesPlatformSocialProvider>());
    _sessionService.SetAuth(_loginService);
    _sessionService.SetSocial(_socialService);
    _socialService.SetAuth(_loginService);
    _socialService.SetProfiles(_profileService);
    Subscribe();
}

void Online::Subscribe() {
    _subscriptions += _webSocket->OnMessage.Subscribe([this](const MSEvents::Event& event) {
        if (!_isOfflineMode) _webSocketQueue.push_back(event);
    });
    _subscriptions += _sessionService.OnSocialDataInfoResult.Subscribe(
        [this](const SocialData&) { _isInitialized = true; });
    _subscriptions +=
        _sessionService.OnSessionInfoResult.Subscribe(std::bind_front(&Online::OnSessionTokenResult, this));
    _subscriptions +=
        _configsService.OnGetMetadataResult.Subscribe([this](int, const auto&) { OnMetadataResult(); });
    _subscriptions += _invitesService.OnPDataInvitesChanged.Subscribe([](const auto& profile, const auto*) {
        CurrentAppData().SetInviteCode(profile.invites().invitecode());
    });
    Await(_profileService.OnPDataLoaded, "Online_Profile", [this] { _profileService.GetProfiles(); });
    Await(_diruService.OnPDataLoaded, "Online_DIRU", [this] { _diruService.GetProfiles(); });
    Await(_diruService.OnPDataWalletLoaded, "Online_Wallet", [this] { _diruService.GetProfileCS(); });
}

void Online::Await(Engine::Event<bool>& onLoaded, std::string breadcrumb, std::function<void()> request) {
    _profileLoads.push_back({.breadcrumb = std::move(breadcrumb), .request = std::move(request)});
    _subscriptions +=
        onLoaded.Subscribe(std::bind_front(&Online::OnProfileResult, this, std::ref(_profileLoads.back())));
}

void Online::StartUp(std::shared_ptr<ISocialServiceForceLinkDelegate> forceLinkDelegate) {
    _isStarted = true;
    _sessionService.InitSession(_socialService.MainSocialDataProvider(), std::move(forceLinkDelegate),
                                /*forceRegistration=*/false);
}

void Online::InitManagers() {
    _playmatesManager = std::make_unique<Orvane::PlaymatesManager>(_playmatesService, _notificationsService);
    _playmatesSync.emplace(_playmatesService, _socialService);
    _invoicesManager = std::make_unique<Orvane::InvoicesManager>(_invoicesService);
    _playmatesManager->Init();
    _playmatesSync->Init();
    _invoicesManager->Init();
}

void Online::Update() {
    const auto keptAlive = weak_from_this().lock();  // a callback may drop the last other owner
    _webSocket->Update();
    _requestsWorker.Update();
    for (ProfileLoad& load : _profileLoads) {
        if (!load.retryTime || *load.retryTime > Time::Real()) continue;
        load.retryTime.reset();
        load.request();
    }
    if (_webSocketQueue.empty()) return;
    const MSEvents::Event event = std::move(_webSocketQueue.front());
    _webSocketQueue.pop_front();
    Route(event);
    _socialService.Update();
}

void Online::Route(const MSEvents::Event& event) {
    switch (event.type()) {
        case MSEvents::ETTest:
        case MSEvents::ETRequest:
        case MSEvents::ETResponse: return;  // the call that waited has taken it
        case MSEvents::ETDisconnect:
            if (event.payload() == CurrentAppData().DeviceID()) OnDisconnectRequest.Raise();
            return;
        default:
            if (!_pushOwners.contains(event.type())) return LogUnsupportedEvent(cLog, event);
            _pushOwners.at(event.type())->Notify(event);
    }
}

void Online::OnSessionTokenResult(const std::string& socialMethod, bool success, int code) {
    // A 601 to the registration itself is a failure like any other, or it would be sent again at once for
    // ever.
    const bool wasRegistering = std::exchange(_isRegisteringAnew, false);
    if (success) {
        _isSessionTokenObtained = true;
        OrvaneAnalytics::Login(socialMethod.empty() ? "device_token" : socialMethod);
        if (_isMetadataLoaded) Reconnect();
    } else if (code == MSConfigCommon::LoginUserNotFound && socialMethod.empty() && !wasRegistering) {
        _isRegisteringAnew = true;
        _sessionService.InitSession(_socialService.MainSocialDataProvider(), nullptr,
                                    /*forceRegistration=*/true);
    } else {
        OnInitSessionFailed.Raise(code);
    }
}

void Online::OnMetadataResult() {
    Reconnect();
    _isMetadataLoaded = true;
    if (_isReady) return;
    for (const ProfileLoad& load : _profileLoads) load.request();
}

void Online::OnProfileResult(ProfileLoad& load, bool success) {
    if (!success) {
        AnalyticsManager::LeaveBreadcrumb(load.breadcrumb + "Error");
        load.retryTime = Time::Real() + cProfileRetryDelay;
        return;
    }
    load.hasSucceeded = true;
    load.retryTime.reset();
    if (std::ranges::all_of(_profileLoads, &ProfileLoad::hasSucceeded)) {
        ProcessIsReady();
        _isReady = true;
        AnalyticsManager::LeaveBreadcrumb("Online_ProfilesReady");
    }
    AnalyticsManager::LeaveBreadcrumb(load.breadcrumb + "Success");
}

void Online::ProcessIsReady() {
    const MSPData::PDataShared* shared = _profileService.PDataShared();
    const std::string name = shared ? shared->settings().namedata().name() : "";
    OnlineLogManager::SetPersistentValue(PlayerPrefsKeys::KeyUserID, CurrentAppData().UserID());
    OnlineLogManager::SetPersistentValue(PlayerPrefsKeys::KeyUserName, name);
    OnlineLogManager::SetPersistentValue(PlayerPrefsKeys::KeyDeviceId, CurrentAppData().DeviceID());
    AppStorage::Add(PlayerPrefsKeys::KeyUserName, name);
    if (_isReady) return;
    OnIsReady.Raise();
    _invitesService.GetProfile();
    InitManagers();
}

void Online::Reconnect() {
    _webSocket->Dispose();
    _webSocket->Connect(_sessionService);
}

void Online::Dispose() {
    _isStarted = _isInitialized = _isSessionTokenObtained = _isReady = false;
    _webSocket->Dispose();
    _requestsWorker.Dispose();
    _subscriptions.Clear();
    _webSocketQueue.clear();
    for (ProfileLoad& load : _profileLoads) load.retryTime.reset();
    if (_playmatesSync) _playmatesSync->Dispose();
    for (const auto& client : _clients) client->Dispose();
    if (auto* tracker = AnalyticsManager::GetTracker<OnlineAnalyticsTracker>()) tracker->Reset();
    _sessionService.Dispose();
    if (_playmatesManager) _playmatesManager->Dispose();
    if (_invoicesManager) _invoicesManager->Dispose();
}

}  // namespace Orvane
