#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "login/login.pb.h"
#include "support/data/online_fixture.h"
#include "support/fake_social_provider.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;

namespace {

const std::string cRegister = "/login/register";
const std::string cAuthenticate = "/login/authenticate";
const std::string cSocket = "/gw_subscribe";

struct SessionTest : OnlineFixture {
    static std::string StoredDeviceToken() { return AppStorage::Get(PlayerPrefsKeys::KeyDeviceToken, ""); }

    int AwaitFailure() {
        std::optional<int> failure;
        const auto subscription = online->OnInitSessionFailed.Subscribe([&](int code) { failure = code; });
        EXPECT_TRUE(Eventually([&] { return failure.has_value(); }));
        return failure.value_or(-1);
    }

    void AwaitSockets(std::size_t handshakes) {
        ASSERT_TRUE(Eventually([&] { return server.Count(cSocket) == handshakes && IsSocketOpen(); }));
    }
};

TEST_F(SessionTest, RegistersThenAuthenticatesAndRegistersAgainWhenTheTokenIsUnknown) {
    SignIn();
    const std::string userId = CurrentAppData().UserID();
    const auto registration = MessageFromBytes<MSLogin::RegisterRequest>(server.answered.at(0).body).value();
    EXPECT_EQ(registration.region(), "US");
    EXPECT_EQ(registration.deviceinfo().deviceinfo_size(), 19);
    EXPECT_FALSE(registration.has_idfa() || FindHeader(server.answered[0].headers, "x-config-version"));

    RenewHub();
    SignIn();
    EXPECT_EQ(CurrentAppData().UserID(), userId);

    AppStorage::Add(PlayerPrefsKeys::KeyDeviceToken, "unknown");
    RenewHub();
    SignIn();
    EXPECT_THAT(server.Paths(), ElementsAre(cRegister, cAuthenticate, cAuthenticate, cRegister));
    EXPECT_NE(CurrentAppData().UserID(), userId);
    EXPECT_EQ(server->Players().UserOfDevice(StoredDeviceToken()), CurrentAppData().UserID());
}

TEST_F(SessionTest, ARefusedSignInIsReportedNotRepeated) {
    for (const int code : {401, 601, 602}) {
        server.answered.clear();
        server->Inject(cRegister, {.code = code}, code == 601 ? 2 : 1);
        online->StartUp(nullptr);
        EXPECT_EQ(AwaitFailure(), code);
        Advance(3s);
        EXPECT_EQ(server.answered.size(), code == 601 ? 2u : 1u);
    }
}

TEST_F(SessionTest, AnUnknownSocialIdentityLeavesTheAccountAlone) {
    SignIn();
    const std::string deviceToken = StoredDeviceToken();
    // The device's sign-in overtakes the social one, and must not be taken for it.
    server->Inject(cAuthenticate, {});
    server->Inject(cAuthenticate, {.code = 601});
    online->LoginService().Authenticate(
        "", {.SocialType = "facebook", .SocialUserID = "7", .SocialToken = "secret"});
    online->SessionService().RefreshSession();
    EXPECT_EQ(AwaitFailure(), 601);
    Settle();

    EXPECT_THAT(server.Paths(), ElementsAre(cRegister, cAuthenticate, cAuthenticate));
    EXPECT_EQ(online->SessionService().DeviceToken(), deviceToken);
    EXPECT_EQ(online->SessionService().SocialType(), "");
    EXPECT_FALSE(log.Contains("secret"));
}

TEST_F(SessionTest, AProvidersIdentityDecidesHowToSignIn) {
    FakeSocialProvider provider;
    struct Case {
        const char* type;
        const char* userId;
        bool isLinkedHere;  // as the server tells a link flow
        bool isSentAsSocial;
        const char* typeAfter;
    };
    SignIn();
    auto& session = online->SessionService();
    MSLogin::GetSocialInfoResponse owner;
    owner.set_userid(session.UserID());
    for (const Case& each : {Case{"facebook", "1", false, false, ""},
                             {"facebook", "1", true, false, "facebook"},
                             {"facebook", "1", false, false, "facebook"},
                             {"facebook", "2", false, true, "facebook"}}) {
        provider.identity = {.SocialType = each.type, .SocialUserID = each.userId};
        if (each.isLinkedHere)
            server->Inject(LoginService::GetSocialInfoMethod, {.body = MessageToBytes(owner)});
        session.InitSession(&provider, nullptr, false);
        Settle();
        const auto sent =
            MessageFromBytes<MSLogin::AuthRequest>(server.To(cAuthenticate).back().body).value();
        EXPECT_EQ(sent.has_social(), each.isSentAsSocial);
        EXPECT_NE(sent.has_device(), each.isSentAsSocial);
        EXPECT_EQ(AppStorage::Get(PlayerPrefsKeys::KeySocialType, ""), each.typeAfter);
    }
}

TEST_F(SessionTest, OneLinkOrUnlinkRunsAtATime) {
    SignIn();
    auto& login = online->LoginService();
    server->Inject("/login/LinkSocial", {.code = 200});
    server->Inject("/login/UnlinkSocial", {.code = 200}, 2);
    login.LinkSocial({.SocialType = "facebook", .SocialUserID = "1"}, false);
    login.UnlinkSocial("facebook");
    Settle();
    login.UnlinkSocial("steam");
    Settle();
    EXPECT_EQ(online->SessionService().SocialUserID(), "1");
    login.UnlinkSocial("facebook");
    Settle();
    EXPECT_EQ(online->SessionService().SocialUserID(), "");
    EXPECT_EQ(server.Count("/login/UnlinkSocial"), 2u);
}

TEST_F(SessionTest, ALostSocketComesBackAtOnceOrAfterThreeSecondsWithoutANetwork) {
    GetReady();
    for (const bool isReachable : {true, false}) {
        server.answered.clear();
        platform.reachability.Set(isReachable);
        server->CutSockets();
        ASSERT_TRUE(Eventually([&] { return !IsSocketOpen(); }));
        const Seconds lost = Time::Real();
        AwaitSockets(1);
        EXPECT_NEAR((server.answered[0].time - lost).count(), isReachable ? 0 : 3, 0.1);
    }
}

TEST_F(SessionTest, AfterARestartOfTheServerTheRefusedHandshakeRefreshesTheSession) {
    GetReady();
    server.Stop();
    ASSERT_TRUE(Eventually([&] { return log.Contains("websocket error description"); }));
    server.Start();
    AwaitSockets(2);
    EXPECT_THAT(server.Paths(), ElementsAre(cSocket, cAuthenticate, cSocket));
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(SessionTest, AHandshakeThatDemandsAnUpdateIsReportedOnceAndNotRepeated) {
    GetReady();
    int demands = 0;
    const auto subscription = AppSinglePoint::Instance().OnNeedUpdateEvent.Subscribe([&] { ++demands; });
    server->Inject(cSocket, {.code = 412});
    server->CutSockets();
    ASSERT_TRUE(Eventually([&] { return demands > 0; }));
    Settle();
    EXPECT_EQ(demands, 1);
    EXPECT_EQ(server.Count(cSocket), 1u);
}

}  // namespace
