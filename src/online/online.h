// The hub: owns the socket, the queue, the session and every service client, and decides when they are ready.
#pragma once

#include <deque>
#include <map>

#include "online/online_interface.h"
#include "online/services/ads_service.h"
#include "online/services/chats_service.h"
#include "online/services/configs_service.h"
#include "online/services/diru_service.h"
#include "online/services/geodata_service.h"
#include "online/services/invites_service.h"
#include "online/services/invoices_manager_interface.h"
#include "online/services/invoices_service.h"
#include "online/services/ladder_service.h"
#include "online/services/loc_service.h"
#include "online/services/logz_service.h"
#include "online/services/notifications_service.h"
#include "online/services/playmates_service.h"
#include "online/services/profile_service.h"
#include "online/session/login_service.h"
#include "online/session/session_service.h"
#include "online/social/playmates_manager_interface.h"
#include "online/social/playmates_sync.h"
#include "online/social/social_service.h"
#include "online/transport/online_web_socket.h"
#include "online/transport/requests_worker.h"

namespace Orvane {

// A new client is a field, an accessor and, if it owns pushes, a row of the table in the constructor.
class Online final : public IOnline, public std::enable_shared_from_this<Online> {
public:
    // It opens no connection until it is started, or one of its clients is called.
    Online();

    bool IsOfflineMode() const override { return _isOfflineMode; }
    bool IsStarted() const override { return _isStarted; }
    bool IsInitialized() const override { return _isInitialized; }
    bool IsSessionTokenObtained() const override { return _isSessionTokenObtained; }
    bool IsMetadataLoaded() const { return _isMetadataLoaded; }
    bool IsReady() const override { return _isReady; }
    const IWebSocket& Socket() const { return *_webSocket; }

    Orvane::LoginService& LoginService() override { return _loginService; }
    Orvane::SessionService& SessionService() override { return _sessionService; }
    Orvane::ProfileService& ProfileService() override { return _profileService; }
    Orvane::ConfigsService& ConfigsService() override { return _configsService; }
    Orvane::LocService& LocService() override { return _locService; }
    Orvane::InvitesService& InvitesService() override { return _invitesService; }
    Orvane::InvoicesService& InvoicesService() override { return _invoicesService; }
    Orvane::DiruService& DiruService() override { return _diruService; }
    Orvane::AdsService& AdsService() override { return _adsService; }
    Orvane::SocialService& SocialService() override { return _socialService; }
    Orvane::LogzService& LogzService() override { return _logzService; }
    Orvane::NotificationsService& NotificationsService() override { return _notificationsService; }
    Orvane::PlaymatesService& PlaymatesService() override { return _playmatesService; }
    Orvane::ChatsService& ChatsService() override { return _chatsService; }
    Orvane::GeodataService& GeodataService() override { return _geodataService; }
    Orvane::LadderService& LadderService() override { return _ladderService; }
    IPlaymatesManager* PlaymatesManager() override { return _playmatesManager.get(); }
    IInvoicesManager* InvoicesManager() override { return _invoicesManager.get(); }

    void StartUp(std::shared_ptr<ISocialServiceForceLinkDelegate> forceLinkDelegate) override;
    void InitManagers() override;
    void Update() override;
    void SetOfflineMode() override { _isOfflineMode = true; }
    // Closes the socket and ends every call, unanswered. It may be called from a callback.
    void Dispose();

private:
    // One of the three profiles that the hub waits for.
    struct ProfileLoad {
        std::string breadcrumb;
        std::function<void()> request;
        bool hasSucceeded = false;
        std::optional<Engine::Seconds> retryTime;
    };

    static constexpr std::size_t cMaxQueuedRequests = 100;

    // Makes a client that is disposed with the hub.
    template <class Client>
    Client& Add(int groupIndex) {
        auto& client = _clients.emplace_back(std::make_unique<Client>(
            ServiceContext{*_webSocket, _requestsWorker, _sessionService, groupIndex}));
        return static_cast<Client&>(*client);
    }

    void Subscribe();
    void Await(Engine::Event<bool>& onLoaded, std::string breadcrumb, std::function<void()> request);
    void OnSessionTokenResult(const std::string& socialMethod, bool success, int code);
    void OnMetadataResult();
    void OnProfileResult(ProfileLoad& load, bool success);
    void ProcessIsReady();
    void Reconnect();
    void Route(const MSEvents::Event& event);

    bool _isOfflineMode = false;
    bool _isStarted = false;
    bool _isInitialized = false;
    bool _isSessionTokenObtained = false;
    bool _isRegisteringAnew = false;
    bool _isMetadataLoaded = false;
    bool _isReady = false;

    std::unique_ptr<OnlineWebSocket> _webSocket;
    RequestsWorker _requestsWorker{cMaxQueuedRequests};
    Orvane::SessionService _sessionService;

    // By service group: a failed call aborts those of its group that still wait.
    std::vector<std::unique_ptr<ServiceAbstract>> _clients;
    Orvane::LoginService& _loginService = Add<Orvane::LoginService>(0);
    Orvane::ConfigsService& _configsService = Add<Orvane::ConfigsService>(6);
    Orvane::LocService& _locService = Add<Orvane::LocService>(9);
    Orvane::SocialService& _socialService = Add<Orvane::SocialService>(0);
    Orvane::ProfileService& _profileService = Add<Orvane::ProfileService>(1);
    Orvane::InvitesService& _invitesService = Add<Orvane::InvitesService>(12);
    Orvane::LogzService& _logzService = Add<Orvane::LogzService>(7);
    Orvane::NotificationsService& _notificationsService = Add<Orvane::NotificationsService>(14);
    Orvane::InvoicesService& _invoicesService = Add<Orvane::InvoicesService>(13);
    Orvane::PlaymatesService& _playmatesService = Add<Orvane::PlaymatesService>(2);
    Orvane::ChatsService& _chatsService = Add<Orvane::ChatsService>(2);
    Orvane::GeodataService& _geodataService = Add<Orvane::GeodataService>(3);
    Orvane::DiruService& _diruService = Add<Orvane::DiruService>(10);
    Orvane::AdsService& _adsService = Add<Orvane::AdsService>(8);
    Orvane::LadderService& _ladderService = Add<Orvane::LadderService>(15);
    std::unique_ptr<IPlaymatesManager> _playmatesManager;
    std::optional<PlaymatesSync> _playmatesSync;
    std::unique_ptr<IInvoicesManager> _invoicesManager;

    std::map<MSEvents::EventType, IService*> _pushOwners;
    std::deque<MSEvents::Event> _webSocketQueue;
    std::deque<ProfileLoad> _profileLoads;
    Engine::Subscriptions _subscriptions;
};

namespace OnlineFactory {

inline std::shared_ptr<Online> CreateOnline() {
    return std::make_shared<Online>();
}

}  // namespace OnlineFactory

}  // namespace Orvane
