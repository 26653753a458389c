// Sends the backend the friends that the sign-in providers find: once a run, if they changed, at most hourly.
#pragma once

#include <array>

#include "engine/tasks/task_scope.h"
#include "frame/storage/player_prefs_keys.h"
#include "online/services/playmates_service_interface.h"
#include "online/session/social_service_interface.h"
#include "online/social/social_type.h"

namespace Orvane {

class PlaymatesSync final {
public:
    static constexpr std::int64_t REFRESH_FRIENDS_TIMEOUT = 3600;  // seconds of the server's clock

    // Both services are kept by reference and must outlive this object.
    PlaymatesSync(IPlaymatesService& playmatesService, ISocialService& socialService)
        : _playmatesService(playmatesService), _socialService(socialService) {}

    // Call it once the providers have been added: one that is missing now is skipped and not
    // looked for again.
    void Init();
    // Ends the subscriptions and the pending answers, whose snapshots are then not stored.
    void Dispose();

private:
    struct Network {
        const char* socialType;
        const char* snapshotKey;
        // Set by the first list that arrives, even if Sync then declines to send it.
        bool hasReceivedFriends = false;
    };

    void OnFriendsReceived(Network& network, const ISocialDataProvider& provider);
    void Sync(const Network& network, const std::vector<std::string>& friends);

    IPlaymatesService& _playmatesService;
    ISocialService& _socialService;
    // Init's callbacks hold references to these elements, so this object must stay in place while
    // subscribed.
    std::array<Network, 3> _networks{{
        {SocialType::Facebook, PlayerPrefsKeys::KeyFacebookFriends},
        {SocialType::GooglePlay, PlayerPrefsKeys::KeyGooglePlayFriends},
        {SocialType::GameCenter, PlayerPrefsKeys::KeyGameCenterFriends},
    }};
    Engine::Subscriptions _subscriptions;
    Engine::TaskScope _callbacks;
};

}  // namespace Orvane
