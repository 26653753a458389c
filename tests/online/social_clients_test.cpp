#include <gmock/gmock.h>

#include "chats/chats.pb.h"
#include "config_common/config_ratings.pb.h"
#include "frame/storage/app_storage.h"
#include "geodata/geodata.pb.h"
#include "logz/logz.pb.h"
#include "online/services/notifications_manager.h"
#include "online/services/referrals_service.h"
#include "online/social/ladder_manager.h"
#include "playmates/playmates.pb.h"
#include "protocol/message_json.h"
#include "referrals/referrals.pb.h"
#include "support/data/online_fixture.h"

namespace Testing {
namespace {

using namespace Orvane;
using testing::ElementsAre;

template <class Message>
std::string Bytes(const std::string& json) {
    return MessageToBytes(MessageFromJson<Message>(json).value());
}

class SocialClientsTest : public OnlineFixture {
protected:
    // Makes the call twice at once. The first is repeated after two 500s, and the second refused.
    template <class Request>
    void ExpectCall(const std::string& path, const std::string& json, auto call, bool isFrame = true) {
        SCOPED_TRACE(path + " " + json);
        server.answered.clear();
        server->Inject(path, {.code = 500}, 2);
        std::vector<int> codes;
        const auto note = [&](int code, const auto* response) {
            EXPECT_EQ(response != nullptr, code == 200);
            codes.push_back(code);
        };
        call(note);
        call(note);
        ASSERT_TRUE(Eventually([&] { return codes.size() == 2; }));
        EXPECT_THAT(codes, ElementsAre(ResponseCode::RUNNING, 200));
        ASSERT_EQ(server.Count(path), 3U);
        EXPECT_EQ(server.To(path).back().body, Bytes<Request>(json));
        EXPECT_EQ(server.To(path).back().isFrame, isFrame);
    }

    std::vector<std::string> heard;
    Engine::Subscriptions listening;
};

TEST_F(SocialClientsTest, PlaymatesCalls) {
    using namespace MSPlaymates;
    GetReady();
    auto& client = online->PlaymatesService();
    ExpectCall<FriendsAddFromNetworksRequest>(
        "/playmates/FriendsAddFromNetworks", R"({"SocialIDs":["1","2"],"SocialType":"steam","Force":true})",
        [&](auto done) { client.FriendsAddFromNetworks("steam", {"1", "2"}, done); });
    ExpectCall<FriendsAddRequest>("/playmates/FriendsAdd", R"({"User":{"UserID":"a"}})",
                                  [&](auto done) { client.FriendsAdd({"a"}, done); });
    ExpectCall<FriendsRemoveRequest>("/playmates/FriendsRemove", R"({"User":{"UserID":"b"}})",
                                     [&](auto done) { client.FriendsRemove({"b"}, done); });
    ExpectCall<FriendsBlockRequest>("/playmates/FriendsBlock", "{}",
                                    [&](auto done) { client.FriendsBlock({}, done); });
    ExpectCall<FriendsAddByInviteCodesRequest>(
        "/playmates/FriendsAddByInviteCodes", R"({"InviteCodes":["X"]})",
        [&](auto done) { client.FriendsAddByInviteCodes({"X"}, done); });
    ExpectCall<FriendsListRequest>("/playmates/FriendsList", R"({"InDetails":true})",
                                   [&](auto done) { client.FriendsList(true, done); });
    ExpectCall<RecentsRemoveRequest>("/playmates/RecentsRemove", R"({"RecentIDs":["r"]})",
                                     [&](auto done) { client.RecentsRemove({"r"}, done); });
    ExpectCall<RecentsListRequest>("/playmates/RecentsList", "{}",
                                   [&](auto done) { client.RecentsList(done); });

    Reply<FriendsAddResponse> several;
    client.FriendsAdd({"a", "b"}, several.Callback());
    EXPECT_EQ(several.Await(), 200);
    EXPECT_EQ(server.Count("/playmates/FriendsAdd"), 2U);
}

TEST_F(SocialClientsTest, ChatCallsAndPushes) {
    using namespace MSChats;
    GetReady();
    auto& client = online->ChatsService();
    Reply<TopicsJoinResponse> nowhere;
    client.TopicsJoin("", "", "", nowhere.Callback());
    EXPECT_EQ(nowhere.code, ResponseCode::RUNNING);

    ExpectCall<TopicsJoinRequest>("/chats/TopicsJoin", R"({"Topics":[{"GroupID":"g","UserID":"u"}]})",
                                  [&](auto done) { client.TopicsJoin("g", "u", "", done); });
    ExpectCall<TopicsJoinRequest>("/chats/TopicsJoin", R"({"Topics":[{"GroupID":"g","Name":"r","Type":2}]})",
                                  [&](auto done) { client.TopicsJoin("g", "", "r", done); });
    ExpectCall<TopicsJoinRequest>("/chats/TopicsJoin", R"({"Topics":[{"Name":"r","Type":1}]})",
                                  [&](auto done) { client.TopicsJoin("", "", "r", done); });
    ExpectCall<TopicsLeaveRequest>("/chats/TopicsLeave", R"({"Topics":[{"TopicID":"t"}]})",
                                   [&](auto done) { client.TopicsLeave("t", done); });
    ExpectCall<TopicsListRequest>("/chats/TopicsList", "{}", [&](auto done) { client.TopicsList(done); });
    ExpectCall<TopicMessageSendRequest>("/chats/MessageSend", R"({"TopicID":"t","Data":"hi"})",
                                        [&](auto done) { client.TopicMessageSend("t", "hi", done); });
    ExpectCall<TopicMessagesListRequest>("/chats/MessagesList", R"({"TopicID":"t"})",
                                         [&](auto done) { client.TopicMessagesList("t", done); });
    GetPresencesRequest::Entry user;
    user.set_userid("u");
    ExpectCall<GetPresencesRequest>("/chats/GetPresences", R"({"Users":[{"UserID":"u"}]})",
                                    [&](auto done) { client.GetPresences({user}, done); });

    listening +=
        client.OnNewTopicMessage.Subscribe([&](const auto& message) { heard.push_back(message.data()); });
    listening +=
        client.OnNewTopicPresence.Subscribe([&](const auto& change) { heard.push_back(change.topicid()); });
    listening +=
        client.OnNewStatusInfo.Subscribe([&](const auto& status) { heard.push_back(status.userid()); });
    MSEvents::TopicStatus status;
    status.set_statusinfo(Bytes<StatusInfo>(R"({"UserID":"status"})"));
    Push(MSEvents::ETChatMessage, "\xff");
    Push(MSEvents::ETChatMessage, Bytes<TopicMessage>(R"({"Data":"message"})"));
    Push(MSEvents::ETChatPresence, Bytes<TopicPresence>(R"({"TopicID":"presence"})"));
    Push(MSEvents::ETChatStatus, MessageToBytes(status));
    Settle();
    EXPECT_THAT(heard, ElementsAre("message", "presence", "status"));
}

TEST_F(SocialClientsTest, LadderCallsAndPushes) {
    using namespace MSLadder;
    GetReady();
    auto& client = online->LadderService();
    const std::string weekly = R"({"RatingType":2,"Region":"SE")";
    ExpectCall<GetRatingDistributionRequest>("/ladder/GetRatingDistribution", weekly + "}",
                                             [&](auto done) { client.GetRatingDistribution(2, "SE", done); });
    ExpectCall<GetRecordsRequest>("/ladder/GetRatingRecords",
                                  weekly + R"(,"SkipRecords":5,"Limit":10,"PrevResultsOnly":true})",
                                  [&](auto done) { client.GetRatingRecords(2, 5, 10, "SE", done, true); });
    ExpectCall<GetRecordsForDivisionRequest>(
        "/ladder/GetRatingRecordsForDivision", weekly + R"(,"Division":3,"Limit":10})",
        [&](auto done) { client.GetRecordsForDivision(2, 3, 10, "SE", done); });
    ExpectCall<GetRecordsHaystackRequest>(
        "/ladder/GetRatingRecordsHaystack",
        weekly + R"(,"Limit":10,"UserID":")" + CurrentAppData().UserID() + "\"}",
        [&](auto done) { client.GetRecordsHaystack(2, 10, "SE", done, false); });
    ExpectCall<GetFriendsRatingRecordsRequest>(
        "/ladder/GetFriendsRatingRecords", weekly + R"(,"SocialType":"steam","SocialIDs":["1"]})",
        [&](auto done) { client.GetFriendsRatingsRecords(2, "SE", "steam", {"1"}, done); });
    ExpectCall<GetBoardOverviewRequest>("/ladder/GetBoardOverview",
                                        R"({"BoardID":"b","Limit":10,"Offset":4,"SkipDynamicBoards":true})",
                                        [&](auto done) { client.GetBoardOverview("b", 10, 4, true, done); });
    ExpectCall<GetUserLastBoardsRequest>("/ladder/GetUserLastBoards", R"({"Limit":5,"Offset":1})",
                                         [&](auto done) { client.GetUserLastBoards(5, 1, done); });
    ExpectCall<GetRoomRecordsRequest>("/ladder/GetRoomRecords", R"({"Room":7,"StartedAt":9})",
                                      [&](auto done) { client.GetRoomRecords(7, 9, done); });

    listening += client.OnRoomScoresUpdated.Subscribe(
        [&](const auto& scores) { heard.push_back(std::to_string(scores.room())); });
    Push(MSEvents::ETLadderRoomScores, Bytes<RoomScoresInfo>(R"({"Room":7})"));
    Settle();
    EXPECT_THAT(heard, ElementsAre("7"));
}

TEST_F(SocialClientsTest, NotificationAndGeodataCalls) {
    using namespace MSNotifications;
    const auto locate = [&](auto done) { online->GeodataService().GetGeoIP(done); };
    ExpectCall<MSGeodata::GetGeoDataByIPRequest>("/geodata/GetGeoDataByIP", "{}", locate, /*isFrame=*/false);
    GetReady();
    ExpectCall<MSGeodata::GetGeoDataByIPRequest>("/geodata/GetGeoDataByIP", "{}", locate, /*isFrame=*/false);

    auto& client = online->NotificationsService();
    ExpectCall<SetPushTokenRequest>("/notifications/SetPushToken",
                                    R"({"DeviceID":"test-device","PushToken":"p"})",
                                    [&](auto done) { client.SetPushToken("p", done); });
    ExpectCall<GetNotificationsRequest>("/notifications/GetNotifications", "{}",
                                        [&](auto done) { client.GetNotifications(done); });
    ExpectCall<ConfirmNotificationRequest>("/notifications/ConfirmNotification",
                                           R"({"NotificationID":"n","IsGlobal":true})",
                                           [&](auto done) { client.ConfirmNotification("n", true, done); });
}

TEST_F(SocialClientsTest, TheFinancialLogKeepsItsOrder) {
    using namespace MSLogz;
    GetReady();
    const auto batch = [](const std::string& name) {
        return MessageFromJson<SaveFinLogRequest>(R"({"Events":[{"EventType":")" + name + "\"}]}").value();
    };
    auto& client = online->LogzService();
    const auto note = [&](int code, const auto*) { heard.push_back(std::to_string(code)); };
    server->Inject(LogzService::SaveFinLogMethod, {.code = 404});
    client.SaveFinLog(batch("1"), [&](int code, const auto* response) {
        note(code, response);
        client.SaveFinLog(batch("4"), note);
    });
    client.SaveFinLog(batch("2"), nullptr);
    client.SaveFinLog(batch("3"), note);
    ASSERT_TRUE(Eventually([&] { return heard.size() == 3; }));
    EXPECT_THAT(heard, ElementsAre("404", "200", "200"));

    std::string order;
    for (const auto& sent : server.To(LogzService::SaveFinLogMethod)) {
        order += MessageFromBytes<SaveFinLogRequest>(sent.body)->events(0).eventtype();
        EXPECT_FALSE(sent.isFrame);
    }
    EXPECT_EQ(order, "1234");
}

TEST_F(SocialClientsTest, AnAttributionIdIsRegisteredOnce) {
    struct Attribution final : RecordingTracker, IAttributionSource {
        std::optional<std::string> AttributionToken() const override { return {}; }
        std::string AttributionAdid() const override { return "first"; }
    };
    Engine::Object::Create("Analytics")
        .Add<AnalyticsManager>(
            AnalyticsManager::Settings{.trackers = {[] { return std::make_unique<Attribution>(); }}});
    AnalyticsManager::Initialize(true);
    GetReady();
    RequestsWorker requests(10);
    ReferralsService referrals(
        {const_cast<IWebSocket&>(online->Socket()), requests, online->SessionService(), 0});
    const auto awaitLog = [&](const char* text) {
        EXPECT_TRUE(Eventually([&] { return requests.Update(), log.Contains(text); })) << text;
        log.Clear();
    };
    auto& reported = AnalyticsManager::GetTracker<Attribution>()->OnGetAdid;

    awaitLog("referrals register adid success");
    EXPECT_EQ(server.To("/referrals/RegisterADID").at(0).body,
              Bytes<MSReferrals::RegisterADIDRequest>(R"({"Adid":"first"})"));
    reported.Raise("first");
    awaitLog("already registered");

    server->Inject("/referrals/RegisterADID", {.code = 404});
    reported.Raise("second");
    awaitLog("failed to register adid 404");
    EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeyAttributionAdId, ""), "first");
}

TEST_F(SocialClientsTest, TheInboxFollowsPushesAndConfirmations) {
    using namespace MSNotifications;
    GetReady();
    NotificationsManager inbox(online->NotificationsService());
    listening += inbox.OnNotificationListUpdated.Subscribe([&] { heard.emplace_back("personal"); });
    listening += inbox.OnGlobalNotificationListUpdated.Subscribe([&] { heard.emplace_back("global"); });
    listening += inbox.OnNotificationsConfirmed.Subscribe(
        [&](const auto& id, bool) { heard.push_back("confirmed " + id); });
    listening += inbox.OnNotificationManagerError.Subscribe(
        [&](int, const auto& message) { heard.push_back(message); });
    listening += inbox.RegisterNotificationListener(
        11, [&](const auto& each) { heard.push_back(each.notificationid()); });

    server->Inject("/notifications/GetNotifications",
                   {.body = Bytes<NotificationsResponse>(R"({"GlobalNotifications":[{"Code":11}]})")});
    inbox.Init();
    Settle();
    Push(MSEvents::ETGlobalNotifications,
         Bytes<NotificationsResponse>(
             R"({"Notifications":[{"NotificationID":"a","Code":11},{"NotificationID":"a"}]})"));
    Settle();
    inbox.ConfirmNotification("a", false);
    inbox.ConfirmNotification("a", false);
    Settle();
    EXPECT_THAT(heard, ElementsAre("global", "personal", "a", "personal",
                                   "failed to confirm notification code: -3", "personal", "confirmed a"));
    EXPECT_EQ(inbox.Notifications().size(), 1U);
    EXPECT_EQ(inbox.GlobalNotifications().size(), 1U);
}

TEST_F(SocialClientsTest, TheFriendsAreFetchedOnceForAPushAndKeptAfterAFailure) {
    using MSNotifications::NotificationsResponse;
    GetReady();
    IPlaymatesManager& friends = *online->PlaymatesManager();
    listening += friends.OnFriendsAddByInviteCodeDone.Subscribe([&] { heard.emplace_back("invited"); });
    listening += friends.OnFriendsManagerError.Subscribe(
        [&](auto, int, const auto& message) { heard.push_back(message); });

    server->Inject("/playmates/FriendsList",
                   {.body = Bytes<MSPlaymates::FriendsListResponse>(R"({"Friends":[{"UserID":"a"}]})")});
    Push(MSEvents::ETNotifications,
         Bytes<NotificationsResponse>(R"({"Notifications":[{"Code":2},{"Code":8}]})"));
    Settle();
    Push(
        MSEvents::ETNotifications,
        Bytes<NotificationsResponse>(R"({"Notifications":[{"Code":1}],"GlobalNotifications":[{"Code":2}]})"));
    Settle();
    EXPECT_EQ(server.Count("/playmates/FriendsList"), 1U);

    server->Inject("/playmates/FriendsList", {.code = 404});
    friends.FriendsAddByInviteCode("X");
    Settle();
    EXPECT_THAT(heard, ElementsAre("invited", "error while getting playmates. code 404"));
    EXPECT_EQ(friends.Friends().size(), 1U);
}

TEST_F(SocialClientsTest, TheLadderCacheKeepsPeriodsApartAndQueuesBoards) {
    using namespace MSLadder;
    constexpr auto cWeekly = MSConfigCommon::LadderTypeWeeklyType;
    GetReady();
    LadderManager ladder(online->LadderService());
    ladder.Init();
    listening += ladder.OnBoardUpdated.Subscribe([&](const auto& id, bool) { heard.push_back(id); });
    listening +=
        ladder.OnBoardUpdateFailed.Subscribe([&](const auto& id, bool) { heard.push_back("failed " + id); });

    const auto rows =
        Bytes<GetRecordsResponse>(R"({"RatingRecordItems":[{"UserID":"x"},{"Rating":5,"UserID":")" +
                                  CurrentAppData().UserID() + "\"}]}");
    server->Inject("/ladder/GetRatingRecords", {.body = rows});
    server->Inject("/ladder/GetRatingRecordsHaystack", {.body = rows});
    ladder.LoadLadder(cWeekly, 0, 10, true);
    ladder.LoadUserRating(cWeekly, false);
    Settle();
    EXPECT_EQ(ladder.GetPrevLadder(cWeekly)->size(), 2U);
    EXPECT_EQ(ladder.GetLadder(cWeekly), nullptr);
    EXPECT_EQ(ladder.GetUserRating(cWeekly)->rating(), 5);
    ladder.LoadUserRating(cWeekly, false);
    Settle();
    EXPECT_EQ(ladder.GetUserRating(cWeekly), nullptr);

    server->Inject(
        "/ladder/GetBoardOverview",
        {.body = Bytes<GetBoardOverviewResponse>(R"({"Me":{"Place":3},"EndTime":9,"IsCalculated":true})")});
    server->Inject("/ladder/GetBoardOverview", {.code = 404});
    for (const char* board : {"a", "b", "b", "c"}) ladder.LoadBoard(board, 10, 0, false);
    Settle();
    Settle();
    EXPECT_THAT(heard, ElementsAre("a", "failed b", "c"));
    EXPECT_EQ(ladder.GetUserRecord("a")->place(), 3U);
    EXPECT_EQ(ladder.TryGetBoardCalculationStartTime("a"), 9);
    EXPECT_TRUE(ladder.IsBoardCalculated("a"));

    server->Inject("/ladder/GetUserLastBoards",
                   {.body = Bytes<GetUserLastBoardsResponse>(R"({"Boards":[{"BoardID":"z"}]})")});
    ladder.LoadUserBoardsStatuses(5, 0);
    Settle();
    EXPECT_THAT(ladder.GetUserBoards(), ElementsAre("z"));
    EXPECT_FALSE(ladder.IsBoardCalculated("a"));
}

}  // namespace
}  // namespace Testing
