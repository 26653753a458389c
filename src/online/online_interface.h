// The online core, as the rest of the game reaches it through the locator.
#pragma once

#include <memory>

#include "engine/core/event.h"

namespace Orvane {

class IAdsService;
class IChatsService;
class IConfigsService;
class IDiruService;
class IGeodataService;
class IInvitesService;
class IInvoicesManager;
class IInvoicesService;
class ILadderManager;
class ILadderService;
class ILocService;
class ILoginService;
class ILogzService;
class INotificationsManager;
class INotificationsService;
class IPlaymatesManager;
class IPlaymatesService;
class IProfileService;
class ISession;
class ISocialService;
class ISocialServiceForceLinkDelegate;

// A restart replaces the hub and all its clients, so keep no reference to either.
class IOnline {
public:
    virtual ~IOnline() = default;

    // No call is sent or answered any more.
    virtual bool IsOfflineMode() const = 0;
    virtual bool IsStarted() const = 0;
    // The sign-in provider, if there is one, has answered.
    virtual bool IsInitialized() const = 0;
    virtual bool IsSessionTokenObtained() const = 0;
    // The shared profile, the game base and the wallet have all come from the server.
    virtual bool IsReady() const = 0;

    virtual ILoginService& LoginService() = 0;
    virtual ISession& SessionService() = 0;
    virtual IProfileService& ProfileService() = 0;
    virtual IConfigsService& ConfigsService() = 0;
    virtual ILocService& LocService() = 0;
    virtual IInvitesService& InvitesService() = 0;
    virtual IInvoicesService& InvoicesService() = 0;
    virtual IDiruService& DiruService() = 0;
    virtual IAdsService& AdsService() = 0;
    virtual ISocialService& SocialService() = 0;
    virtual ILogzService& LogzService() = 0;
    virtual INotificationsService& NotificationsService() = 0;
    virtual IPlaymatesService& PlaymatesService() = 0;
    virtual IChatsService& ChatsService() = 0;
    virtual IGeodataService& GeodataService() = 0;
    virtual ILadderService& LadderService() = 0;

    // Null until the hub is ready, and so always with the offline transport.
    virtual IInvoicesManager* InvoicesManager() = 0;
    virtual IPlaymatesManager* PlaymatesManager() = 0;
    // Null: the game has no screen for either, so the hub makes neither.
    virtual ILadderManager* LadderManager() { return nullptr; }
    virtual INotificationsManager* NotificationsManager() { return nullptr; }

    // Signs in.
    virtual void StartUp(std::shared_ptr<ISocialServiceForceLinkDelegate> forceLinkDelegate) = 0;
    virtual void InitManagers() = 0;
    // Once a frame.
    virtual void Update() = 0;
    virtual void SetOfflineMode() = 0;

    Engine::Event<int> OnInitSessionFailed;
    // Once, just before IsReady turns true and the managers are built.
    Engine::Event<> OnIsReady;
    // Another device plays on this profile.
    Engine::Event<> OnDisconnectRequest;
};

}  // namespace Orvane
