/*
 * Carries the friend ids of three networks to the playmates client and remembers in app storage
 * what was sent. Init routes each provider's list, whether already loaded or announced later, to
 * OnFriendsReceived, which passes the first one to Sync. Sync checks it against the stored
 * snapshot, sends it, and writes the snapshot back when the answer comes.
 */
#include "online/social/playmates_sync.h"

#include "engine/core/json.h"
#include "engine/log/logger.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"

namespace Orvane {
namespace {

using Json = nlohmann::ordered_json;
using Ids = std::vector<std::string>;

const Engine::Logger cLog{"PlaymatesSync"};

// The ids last sent, and the server's time of the last attempt.
struct JsonSocialNetworkFriends {
    std::optional<Ids> friends;
    std::uint32_t unixLastUpdate = 0;

    // Order does not matter: stored [a, b] holds [b, a] but not [a, c]. A snapshot without ids or
    // with a zero time holds nothing, not even an empty list.
    bool Holds(const Ids& ids) const {
        const auto isKnown = [this](const std::string& id) { return std::ranges::count(*friends, id) > 0; };
        return unixLastUpdate != 0 && friends && friends->size() == ids.size() &&
               std::ranges::all_of(ids, isKnown);
    }

    std::string ToJson() const {
        // Absent ids are written as null, which ReadSnapshot turns back into nullopt. The replace
        // handler keeps dump from throwing on ids that are not valid UTF-8.
        return Json{{"friends", friends ? Json(*friends) : Json()}, {"unixLastUpdate", unixLastUpdate}}.dump(
            -1, ' ', false, Json::error_handler_t::replace);
    }
};

// Missing, malformed or wrongly typed data gives an empty snapshot, whose zero time lets the next
// list be sent at once.
JsonSocialNetworkFriends ReadSnapshot(const char* key) {
    try {
        const Json json = Json::parse(AppStorage::Get(key, "{}"));
        const Json friends = json.value("friends", Json());
        return {friends.is_null() ? std::nullopt : std::optional(friends.get<Ids>()),
                json.value("unixLastUpdate", 0U)};
    } catch (const Json::exception&) {
        return {};
    }
}

}  // namespace

void PlaymatesSync::Init() {
    for (Network& network : _networks) {
        ISocialDataProvider* provider = _socialService.GetSocialDataProvider(network.socialType);
        if (!provider) continue;
        const auto onReceived = [this, &network, provider] { OnFriendsReceived(network, *provider); };
        // Handles a list loaded before the subscription, for which no event would come.
        onReceived();
        _subscriptions += provider->OnFriendsListUpdated.Subscribe(onReceived);
        provider->GetFriends();
    }
}

void PlaymatesSync::Dispose() {
    _subscriptions.Clear();
    _callbacks.EndAll();
}

void PlaymatesSync::OnFriendsReceived(Network& network, const ISocialDataProvider& provider) {
    // The list is tested first, so an event without a list does not use up the run's one turn.
    if (provider.FriendsList() && !std::exchange(network.hasReceivedFriends, true))
        Sync(network, *provider.FriendsList());
}

void PlaymatesSync::Sync(const Network& network, const Ids& friends) {
    JsonSocialNetworkFriends snapshot = ReadSnapshot(network.snapshotKey);
    if (snapshot.Holds(friends)) return;
    const std::uint32_t now = TimeData::ServerUnixTimeNow();
    // The distance counts both ways, so a stored time far ahead of the clock does not block. With
    // 10000 stored, 12000 is ignored and 13600 goes through.
    if (std::abs(std::int64_t{now} - snapshot.unixLastUpdate) < REFRESH_FRIENDS_TIMEOUT) {
        return cLog.Warn("ignore {0} friends update by timeout: {1}s, prev update at {2}", network.socialType,
                         REFRESH_FRIENDS_TIMEOUT, snapshot.unixLastUpdate);
    }
    cLog.Info("update {0} friends: {1}", network.socialType, friends.size());
    if (friends.empty()) return;

    // This time is stored even when the request fails, so a retry also waits out the timeout.
    snapshot.unixLastUpdate = now;
    _playmatesService.FriendsAddFromNetworks(
        network.socialType, friends,
        _callbacks.Guard([network, snapshot, friends](int code, const auto*) mutable {
            // After a failure the old ids stay, so that a later run sends the new ones again.
            if (code == cSuccessResCode) {
                snapshot.friends = friends;
            } else {
                cLog.Warn("failed to add friends from {0}: {1}", network.socialType, code);
            }
            const std::string json = snapshot.ToJson();
            cLog.Info("save friends from {0} into storage: {1}", network.socialType, json);
            AppStorage::Add(network.snapshotKey, json);
        }));
}

}  // namespace Orvane
