// The services that the game has clients but no screens for. This server keeps no friends, chats, ratings or
// inbox: it checks the session and the message, and answers as to a player who has none.
#include "backend/routes.h"
#include "chats/chats.pb.h"
#include "geodata/geodata.pb.h"
#include "ladder/ladder.pb.h"
#include "logz/logz.pb.h"
#include "notifications/notifications.pb.h"
#include "playmates/playmates.pb.h"
#include "referrals/referrals.pb.h"

namespace Tindra::Backend {
namespace {

// Fits any pair of message types: it reads neither argument and returns a default-built response,
// which in protobuf means empty lists, zeros and empty strings. Response appears in no parameter
// and so cannot be deduced, which is why the routes below spell out both types.
template <class Message, class Response>
Response Empty(const Call&, const Message&) {
    return {};
}

// Adding, removing or blocking changes nothing that is kept, so FriendsList stays empty even after
// a FriendsAdd that was answered without an error.
void AddPlaymates(Router& router) {
    using namespace playmates;
    router.Add("/playmates/FriendsAddFromNetworks", Empty<FriendsAddFromNetworksRequest, FriendsAddResponse>);
    router.Add("/playmates/FriendsAdd", Empty<FriendsAddRequest, FriendsAddResponse>);
    router.Add("/playmates/FriendsAddByInviteCodes",
               Empty<FriendsAddByInviteCodesRequest, FriendsAddByInviteCodesResponse>);
    router.Add("/playmates/FriendsRemove", Empty<FriendsRemoveRequest, FriendsRemoveResponse>);
    router.Add("/playmates/FriendsBlock", Empty<FriendsBlockRequest, FriendsBlockResponse>);
    router.Add("/playmates/FriendsList", Empty<FriendsListRequest, FriendsListResponse>);
    router.Add("/playmates/RecentsRemove", Empty<RecentsRemoveRequest, RecentsRemoveResponse>);
    router.Add("/playmates/RecentsList", Empty<RecentsListRequest, RecentsListResponse>);
}

void AddNotifications(Router& router) {
    using namespace notifications;
    // The token is dropped, not stored with the player.
    router.Add("/notifications/SetPushToken", Empty<SetPushTokenRequest, SetPushTokenResponse>);
    router.Add("/notifications/GetNotifications", Empty<GetNotificationsRequest, NotificationsResponse>);
    router.Add("/notifications/ConfirmNotification",
               Empty<ConfirmNotificationRequest, ConfirmNotificationResponse>);
}

// Joining a topic or sending a message leaves no trace: TopicsList and MessagesList answer with
// empty lists afterwards.
void AddChats(Router& router) {
    using namespace chats;
    router.Add("/chats/TopicsJoin", Empty<TopicsJoinRequest, TopicsJoinResponse>);
    router.Add("/chats/TopicsList", Empty<TopicsListRequest, TopicsListResponse>);
    router.Add("/chats/TopicsLeave", Empty<TopicsLeaveRequest, TopicsLeaveResponse>);
    router.Add("/chats/MessageSend", Empty<TopicMessageSendRequest, TopicMessageSendResponse>);
    router.Add("/chats/MessagesList", Empty<TopicMessagesListRequest, TopicMessagesListResponse>);
    router.Add("/chats/GetPresences", Empty<GetPresencesRequest, GetPresencesResponse>);
}

// Four of these routes share GetRecordsResponse, so a change to that message reaches the plain,
// division, haystack and friends' records alike.
void AddLadder(Router& router) {
    using namespace ladder;
    router.Add("/ladder/GetRatingDistribution",
               Empty<GetRatingDistributionRequest, GetRatingDistributionResponse>);
    router.Add("/ladder/GetRatingRecords", Empty<GetRecordsRequest, GetRecordsResponse>);
    router.Add("/ladder/GetRatingRecordsForDivision",
               Empty<GetRecordsForDivisionRequest, GetRecordsResponse>);
    router.Add("/ladder/GetRatingRecordsHaystack", Empty<GetRecordsHaystackRequest, GetRecordsResponse>);
    router.Add("/ladder/GetFriendsRatingRecords", Empty<GetFriendsRatingRecordsRequest, GetRecordsResponse>);
    router.Add("/ladder/GetBoardOverview", Empty<GetBoardOverviewRequest, GetBoardOverviewResponse>);
    router.Add("/ladder/GetUserLastBoards", Empty<GetUserLastBoardsRequest, GetUserLastBoardsResponse>);
    router.Add("/ladder/GetRoomRecords", Empty<GetRoomRecordsRequest, GetRoomRecordsResponse>);
}

// The loopback address lies nowhere.
geodata::GetGeoDataByIPResponse GetGeoData(const Call&, const geodata::GetGeoDataByIPRequest&) {
    // Only the address is filled in. The other fields keep their defaults, so the answer names no
    // place.
    geodata::GetGeoDataByIPResponse response;
    response.set_ip("127.0.0.1");
    return response;
}

}  // namespace

// Each helper opens its package's namespace in its own scope, so a message name that two packages
// share would not become ambiguous. The last three services have a single route each and are
// qualified in place.
void AddAcknowledgedRoutes(Router& router) {
    AddPlaymates(router);
    AddNotifications(router);
    AddChats(router);
    AddLadder(router);
    // The only route here that is added as Open, the access that registering and signing in also
    // use, where a client has no session yet.
    router.Add("/geodata/GetGeoDataByIP", GetGeoData, Router::Access::Open);
    // The log is acknowledged and then forgotten.
    router.Add("/logz/SaveFinLog", Empty<logz::SaveFinLogRequest, logz::SaveFinLogResponse>);
    router.Add("/referrals/RegisterADID",
               Empty<referrals::RegisterADIDRequest, referrals::RegisterADIDResponse>);
}

}  // namespace Tindra::Backend
