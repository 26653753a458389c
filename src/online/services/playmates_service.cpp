/*
 * Sends the player's friend and recent-player operations to the backend. Most put all their input
 * into one request. Adding, removing and blocking by user id go through CallForEach instead,
 * because those requests hold a single user: it sends one request per user, each after the answer
 * to the one before. Either way the caller's callback gets one final answer.
 */
#include "online/services/playmates_service.h"

#include "playmates/playmates.pb.h"
#include "protocol/utf8_repair.h"

namespace Orvane {

using namespace MSPlaymates;

PlaymatesService::PlaymatesService(const ServiceContext& context)
    : ServiceAbstract(context, Engine::Logger{"PlaymatesService"}) {}

// Sends the first user and, on success, calls itself with the rest. For a, b and c it sends a,
// then b, then c, and the callback gets the response for c alone. If b fails, the callback gets a
// null response with b's code, c is never sent, and a stays done, because nothing is rolled back.
template <class Request, class Response>
void PlaymatesService::CallForEach(const Operation& operation, std::vector<std::string> users,
                                   ResponseCallback<Response> callback) {
    Request request;
    // An empty list still sends one request, with no user set, so the callback is answered in that
    // case too.
    if (!users.empty()) {
        request.mutable_user()->set_userid(users.front());
        users.erase(users.begin());
    }
    // The operation, the remaining users and the callback are captured by copy, since this call
    // has returned by the time the answer comes.
    Call<Response>(operation, request, [=, this](int code, const Response* response) {
        if (response && !users.empty()) return CallForEach<Request>(operation, users, callback);
        if (callback) callback(code, response);
    });
}

void PlaymatesService::FriendsAddFromNetworks(const std::string& socialType,
                                              const std::vector<std::string>& friends,
                                              ResponseCallback<FriendsAddResponse> callback) {
    // All ids travel in one request under one social type, unlike FriendsAdd, which needs a
    // request for each user.
    FriendsAddFromNetworksRequest request;
    request.set_socialtype(socialType);
    for (const std::string& id : friends) request.add_socialids(RepairUtf8(id));
    // Set on each call, and the caller has no say in it.
    request.set_force(true);
    Call({.request = {.MethodPath = FriendsAddFromNetworksMethod},
          .debug = "playmates add from networks",
          .running = "playmates add from networks is already running"},
         request, std::move(callback));
}

void PlaymatesService::FriendsAddByInviteCodes(const std::vector<std::string>& inviteCodes,
                                               ResponseCallback<FriendsAddByInviteCodesResponse> callback) {
    FriendsAddByInviteCodesRequest request;
    // The codes are text from outside the protocol, so each is repaired to valid UTF-8, as
    // protobuf strings require.
    for (const std::string& code : inviteCodes) request.add_invitecodes(RepairUtf8(code));
    Call({.request = {.MethodPath = FriendsAddByInviteCodesMethod},
          .debug = "playmates add by invite code",
          .running = "playmates add by invite codes is already running"},
         request, std::move(callback));
}

void PlaymatesService::FriendsAdd(const std::vector<std::string>& friends,
                                  ResponseCallback<FriendsAddResponse> callback) {
    // Only the request type is named, as the response type is deduced from the callback. The list
    // is copied, so the caller's own stays whole while users are taken off the front.
    CallForEach<FriendsAddRequest>({.request = {.MethodPath = FriendsAddMethod},
                                    .debug = "playmates add",
                                    .running = "playmates add is already running"},
                                   friends, std::move(callback));
}

void PlaymatesService::FriendsRemove(const std::vector<std::string>& friends,
                                     ResponseCallback<FriendsRemoveResponse> callback) {
    CallForEach<FriendsRemoveRequest>({.request = {.MethodPath = FriendsRemoveMethod},
                                       .debug = "playmates remove",
                                       .running = "playmates remove is already running"},
                                      friends, std::move(callback));
}

void PlaymatesService::FriendsBlock(const std::vector<std::string>& friends,
                                    ResponseCallback<FriendsBlockResponse> callback) {
    // A null response doesn't mean that nobody was blocked: users ahead of the failed one already
    // are. Load the list again to learn the real state.
    CallForEach<FriendsBlockRequest>({.request = {.MethodPath = FriendsBlockMethod},
                                      .debug = "playmates block",
                                      .running = "playmates block is already running"},
                                     friends, std::move(callback));
}

void PlaymatesService::FriendsList(bool inDetails, ResponseCallback<FriendsListResponse> callback) {
    FriendsListRequest request;
    request.set_indetails(inDetails);
    Call({.request = {.MethodPath = FriendsListMethod},
          .debug = "playmates list",
          .running = "playmates list is already running"},
         request, std::move(callback));
}

void PlaymatesService::RecentsRemove(const std::vector<std::string>& recentIDs,
                                     ResponseCallback<RecentsRemoveResponse> callback) {
    RecentsRemoveRequest request;
    // Copies the ids as they are, in order and with any duplicates, into a single request.
    request.mutable_recentids()->Assign(recentIDs.begin(), recentIDs.end());
    Call({.request = {.MethodPath = RecentsRemoveMethod},
          .debug = "recents remove",
          .running = "recents remove is already running"},
         request, std::move(callback));
}

void PlaymatesService::RecentsList(ResponseCallback<RecentsListResponse> callback) {
    Call({.request = {.MethodPath = RecentsListMethod},
          .debug = "recents list",
          .running = "recents list is already running"},
         RecentsListRequest(), std::move(callback));
}

}  // namespace Orvane
