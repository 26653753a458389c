/*
 * Exercises linking a game account to an outside identity, the providers that sign in to the
 * outside platforms, and the sending of friends lists to the server. The service tests start a
 * flow through the social service, wait for its callback, and then compare three views that must
 * agree: the owner held by the server, the player's own profile, and the sign-in state of the fake
 * platform. The provider tests call a provider directly and step frames until it answers. Flows
 * run over several frames, so results are read only after waiting.
 */
#include <gmock/gmock.h>

#include "engine/core/json.h"
#include "engine/render/image_codec.h"
#include "frame/storage/app_storage.h"
#include "frame/time/time_data.h"
#include "online/social/games_platform_social_provider.h"
#include "online/social/playmates_sync.h"
#include "online/social/social_network_social_provider.h"
#include "pdata/pdata_shared.pb.h"
#include "platform/social_network_sdk.h"
#include "profiles/profiles.pb.h"
#include "support/data/online_fixture.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace PlayerPrefsKeys;
using namespace std::chrono_literals;
using enum LinkUnlinkResult;
using testing::ElementsAre;

constexpr const char* cGames = SocialType::GooglePlay;

// Plays the player who is asked what to do when the identity already belongs to another account.
// It gives the answer fixed at construction and records both user ids, the current one first.
struct Answering final : ISocialServiceForceLinkDelegate {
    explicit Answering(ForceLinkResult answer) : answer(answer) {}
    void OnForceLinkToThisAccount(const std::string&, const User& current, const User& other,
                                  std::function<void(ForceLinkResult)> action) override {
        users = {current.userid(), other.userid()};
        action(answer);
        // If this second answer were obeyed, the chosen outcome would turn into a cancellation, or
        // the link callback would run twice and trip the check in Await.
        action(ForceLinkResult::Cancel);  // only the first counts
    }

    ForceLinkResult answer;
    std::vector<std::string> users;
};

class SocialServiceTest : public OnlineFixture {
protected:
    // Runs one link or unlink flow to its end and returns its result. The callback must come
    // exactly once. If it never comes, value() throws and ends the test instead of returning a
    // made-up result.
    LinkUnlinkResult Await(const std::function<void(ISocialService::LinkCallback)>& start) {
        std::optional<LinkUnlinkResult> outcome;
        start([&](const SocialData&, LinkUnlinkResult result) {
            EXPECT_FALSE(outcome) << "answered twice";
            outcome = result;
        });
        EXPECT_TRUE(Eventually([&] { return outcome.has_value(); }));
        // The callback refers to the local outcome, so the test keeps running here while that
        // variable still exists. A late second answer is then caught.
        Settle();
        return outcome.value();
    }

    // Without a delegate there is nobody to ask, so this default suits identities that are free or
    // already ours. For an identity owned by someone else it ends in Canceled.
    LinkUnlinkResult Link(ISocialService::ForceLinkDelegate delegate = nullptr) {
        return Await([&](auto callback) { online->SocialService().Link(cGames, delegate, callback, false); });
    }

    // Creates a fresh server user and makes it the owner of the games identity, replacing whoever
    // owned it before. That lets a loop set up the same conflict again for each case.
    std::string GiveIdentityToAnother() {
        const std::string other = server->Players().AddUser();
        server->Players().SetOwner({cGames, "games-player"}, other);
        return other;
    }

    // An identity without an owner gives an empty string.
    std::string Owner() { return server->Players().OwnerOf({cGames, "games-player"}).value_or(""); }
    std::string Me() const { return online->SessionService().UserID(); }
    // Reads the link from the client's copy of the profile, not from the server's table of owners,
    // so a test can tell that both sides were updated.
    std::string LinkedId() const {
        return online->ProfileService()
            .PDataShared()
            ->settings()
            .linkstosocialnetworksdata()
            .googleplayerid();
    }
};

TEST_F(SocialServiceTest, LinksAFreeIdentityAndUnlinksIt) {
    GetReady();
    EXPECT_EQ(Link(), LinkedToThisAccount);
    EXPECT_EQ(LinkedId(), "games-player");
    // The repeated link is answered from what the client already knows: the request count checked
    // next is still one.
    EXPECT_EQ(Link(), AlreadyLinkedToThisAccount);
    EXPECT_EQ(server.Count(LoginService::LinkSocialMethod), 1U);
    EXPECT_TRUE(platform.games.isSignedIn);

    EXPECT_EQ(Await([&](auto callback) { online->SocialService().Unlink(cGames, callback); }), Unlinked);
    EXPECT_EQ(LinkedId(), "");
    EXPECT_EQ(Owner(), "");
    EXPECT_FALSE(platform.games.isSignedIn);
    // Checked last so that it covers the whole round of linking, linking again and unlinking: the
    // sign-in token must not show up in the log at any step.
    EXPECT_FALSE(log.Contains(TestTokenOf("games-player")));
}

// Runs the same conflict once for each possible answer and checks who owns the identity, which
// account is in use and whether the platform stays signed in. Only the two answers that end in a
// link keep the platform session.
TEST_F(SocialServiceTest, EachAnswerAboutAnotherAccountDoesWhatItSays) {
    struct Case {
        ForceLinkResult answer;
        LinkUnlinkResult result;
        bool staysSignedIn;
    };
    GetReady();
    // Taken once before the loop, so the case that switches to the other account has to come last.
    // After it, this id is no longer the account in use.
    const std::string me = Me();
    for (const Case& each : {Case{ForceLinkResult::Cancel, Canceled, false},
                             {ForceLinkResult{9}, Failed, false},
                             {ForceLinkResult::LinkOrLoadAccount, Failed, false},  // the server wants force
                             {ForceLinkResult::LinkToThisAccount, LinkedToThisAccount, true},
                             {ForceLinkResult::LoginToOtherAccount, LinkedToOtherAccount, true}}) {
        const std::string other = GiveIdentityToAnother();
        const auto delegate = std::make_shared<Answering>(each.answer);
        EXPECT_EQ(Link(delegate), each.result);
        EXPECT_THAT(delegate->users, ElementsAre(me, other));
        // The identity changes hands only when it is linked to this account. Logging in to the
        // other account moves the player instead, and leaves the owner as it was.
        EXPECT_EQ(Owner(), each.result == LinkedToThisAccount ? me : other);
        EXPECT_EQ(Me(), each.result == LinkedToOtherAccount ? other : me);
        EXPECT_EQ(platform.games.isSignedIn, each.staysSignedIn);
    }

    // A new sign-in must arrive at the account chosen in the last case, which shows that the
    // switch outlasts the session in which it was made.
    RenewHub();
    SignIn();
    EXPECT_EQ(Me(), Owner()) << "the device now belongs to the other account";
}

// Breaks the flow at one step after another: the lookup of the identity, the settings of the two
// users, the authentication and finally the platform's own sign-in. Each time the caller must get
// an answer and the account in use must stay the same.
TEST_F(SocialServiceTest, EveryFailureEndsTheFlow) {
    GetReady();
    // Once is enough for the whole test, because no attempt below takes the identity away from
    // that user.
    GiveIdentityToAnother();
    EXPECT_EQ(Link(), Canceled) << "nobody can be asked";

    // This answer leads the flow furthest, through to authentication as the other user, so the
    // last fault in the table is reached too.
    const auto delegate = std::make_shared<Answering>(ForceLinkResult::LoginToOtherAccount);
    const std::string me = Me();
    const std::pair<const char*, Tindra::Backend::Fault> faults[] = {
        {LoginService::GetSocialInfoMethod, {.code = 604}},
        {LoginService::GetSocialInfoMethod, {.body = "\xff"}},
        {"/profiles/GetUsersSettings", {.code = 404}},
        {"/profiles/GetUsersSettings", {.body = ""}},  // without the two users
        {LoginService::AuthenticateMethod, {.code = 601}},
    };
    for (const auto& [path, fault] : faults) {
        server->Inject(path, fault);
        EXPECT_EQ(Link(delegate), Failed) << path;
        EXPECT_EQ(Me(), me);
    }
    // With no player on the device the platform sign-in itself cannot succeed.
    platform.games.player.reset();
    EXPECT_EQ(Link(delegate), Failed);
}

// While one flow runs, any other link or unlink is refused, whichever network it names. The first
// flow must still reach its own result.
TEST_F(SocialServiceTest, ARefusedFlowLeavesTheRunningOneAlone) {
    GetReady();
    auto& social = online->SocialService();
    std::vector<LinkUnlinkResult> refusals;
    const auto note = [&](const SocialData&, LinkUnlinkResult result) { refusals.push_back(result); };
    EXPECT_EQ(Await([&](auto callback) {
                  social.Link(cGames, nullptr, callback, false);
                  social.Link(SocialType::Facebook, "token", "id", nullptr, note);
                  social.Link(SocialType::Steam, nullptr, note, false);
                  social.Unlink(cGames, note);
                  // This is checked inside the starting function, before any waiting, so the
                  // refusals have to be delivered during the calls themselves.
                  EXPECT_THAT(refusals, ElementsAre(Failed, Failed, Failed));
              }),
              LinkedToThisAccount);
}

// Covers the list of providers: a second provider of a type is not taken in, and the main provider
// can only be one that is present.
TEST_F(SocialServiceTest, KeepsOneProviderOfEachType) {
    auto& social = online->SocialService();
    const auto* first = social.GetSocialDataProvider(cGames);
    social.AddSocialDataProvider(std::make_unique<GamesPlatformSocialProvider>());
    social.SetSocialDataProviderAsMain(cGames);
    social.SetSocialDataProviderAsMain(SocialType::Steam);
    // The pointers are compared, so this fails if the added duplicate took the place of the first
    // provider. It also shows that naming Steam as main changed nothing.
    EXPECT_EQ(social.MainSocialDataProvider(), first);

    social.RemoveSocialDataProvider(cGames);
    // Removing the main provider leaves no main type; the provider that remains is not promoted.
    EXPECT_EQ(social.MainSocialType(), "");
    EXPECT_EQ(social.GetAvailableSocialDataProviders().size(), 1U);

    // Numbers without a word of their own, such as 0 and 22 here, give "undefined" rather than a
    // null pointer, which EXPECT_STREQ would tell apart.
    for (const auto& [value, word] :
         {std::pair{0, "undefined"}, {3, "facebook"}, {4, "google"}, {19, "google_play"}, {22, "undefined"}})
        EXPECT_STREQ(SocialType::GetSocialTypeControlDefinition(MonoSocialTypeEnum{value}), word);
}

// Drives the providers on their own, with the fake platform but without the social service around
// them.
class SocialProviderTest : public FrameFixture {
protected:
    // None after a failure.
    static std::optional<SocialData> Login(ISocialDataProvider& provider, bool silent = false) {
        std::optional<std::pair<SocialData, bool>> answer;
        provider.Login([&](const SocialData& data, bool success) { answer = {data, success}; }, silent);
        // When the first sign-in is still running, a second one is started on top of it, and its
        // callback must never be called. If the first has already answered, a second would be a
        // proper sign-in of its own, so it is left out.
        if (!answer)
            provider.Login([](auto&&...) { ADD_FAILURE() << "a second sign-in was answered"; }, silent);
        EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
        return answer->second ? std::optional(answer->first) : std::nullopt;
    }

    // The network provider refuses to sign in before its SDK is initialised. The frame lets the
    // initialisation finish.
    static void InitializeNetwork() {
        Platform::Get<Platform::ISocialNetworkSdk>().Init([] {}, [](bool) {});
        StepFrames(1);
    }
};

TEST_F(SocialProviderTest, TheSocialNetworkSignsInWithOrWithoutAvatarAndSecret) {
    SocialNetworkSocialProvider provider;
    auto& network = platform.socialNetwork;
    EXPECT_FALSE(Login(provider)) << "not initialised";
    InitializeNetwork();

    const auto plain = Login(provider).value();
    EXPECT_EQ(plain.SocialUserID, "network-player");
    // Neither a missing picture nor a missing app secret fails the sign-in. The icon is simply
    // absent, and no exchange for a longer-lived token is attempted.
    EXPECT_FALSE(plain.Icon);
    EXPECT_FALSE(network.queries.contains("/oauth/access_token"));

    // The picture is served as JPEG but must come out with the PNG signature, so the provider
    // converts it rather than passing the bytes on.
    network.graph["/me/picture?type=small"].body =
        Engine::EncodeJpeg(Engine::Bitmap({4, 4}, Engine::PixelFormat::Rgba));
    EXPECT_TRUE(Login(provider).value().Icon.value().starts_with("\x89PNG"));
    // Two successful logins opened a single dialog, so the second one used the session that was
    // already there. All three permissions are asked for together.
    EXPECT_THAT(network.dialogs, ElementsAre(ElementsAre("gaming_profile", "email", "gaming_user_picture")));

    provider.Logout();
    network.player.reset();
    EXPECT_FALSE(Login(provider));
}

// Follows the long-lived token from the exchange to its expiry. Login hands out the token of the
// session, while the long-lived one goes to protected storage and only its expiry time to ordinary
// app storage.
TEST_F(SocialProviderTest, TheSocialNetworksLongLivedTokenIsKeptSecretAndRenewed) {
    SocialNetworkSocialProvider provider;
    auto& network = platform.socialNetwork;
    InitializeNetwork();
    AppSettings::Instance().SocialNetworkAppSecret = "app-secret";
    network.graph["/oauth/access_token"].body = R"({"access_token":"long-lived","expires_in":100})";

    EXPECT_EQ(Login(provider).value().SocialToken, TestTokenOf("network-player"));
    // The login may answer before the exchange is done, so one more frame runs before its results
    // are read.
    StepFrames(1);
    EXPECT_THAT(network.queries["/oauth/access_token"],
                testing::Contains(testing::Pair("client_secret", "app-secret")));
    EXPECT_EQ(platform.protectedStorage.values.at(KeyFacebookAccessToken), "long-lived");
    EXPECT_EQ(AppStorage::Get(KeyFacebookAccessTokenExpiredAt, ""),
              std::to_string(TimeData::UnixTimeNow() + 100));
    EXPECT_FALSE(log.Contains("app-secret") || log.Contains("long-lived"));

    // The stored expiry is 100 seconds after the login, and a day of grace follows it. At exactly
    // 100 s + 24 h the token still serves and the dialog count stays at one; one second later
    // asking for friends opens a second dialog.
    platform.clock.Advance(100s + 24h);
    provider.GetFriends();
    EXPECT_EQ(network.dialogs.size(), 1U);
    platform.clock.Advance(1s);
    provider.GetFriends();
    EXPECT_EQ(network.dialogs.size(), 2U);

    // Only the ids are kept, so the entry without a name counts as well.
    const Engine::HttpResponse page{.status = 200, .body = R"({"data":[{"id":"7","name":"Bo"},{"id":"8"}]})"};
    provider.OnFriendsReceived(&page);
    EXPECT_THAT(provider.FriendsList().value(), ElementsAre("7", "8"));
    // A missing response replaces the earlier list with an empty one; the old friends are not
    // kept.
    provider.OnFriendsReceived(nullptr);
    EXPECT_TRUE(provider.FriendsList().value().empty());
}

TEST_F(SocialProviderTest, TheGamesPlatformUsesEachCodeOnce) {
    using enum Platform::SignInInteractivity;
    GamesPlatformSocialProvider provider;
    auto& games = platform.games;
    games.anotherCode = "second";
    games.player->avatarUrl = "https://example.com/ann.png";
    // Asked before any sign-in, this must have no effect: the list is still absent, not empty,
    // when it is checked after the first login.
    provider.GetFriends();

    const auto first = Login(provider, /*silent=*/true).value();
    EXPECT_EQ(first.SocialToken, TestTokenOf("games-player"));
    // The silent login succeeds although the avatar has an address but no picture could be
    // fetched, and it brings up no screen.
    EXPECT_FALSE(first.Icon || games.isScreenAskedFor || provider.FriendsList());

    platform.http.server = [](const auto&) { return Engine::HttpResponse{.status = 200, .body = "picture"}; };
    const auto second = Login(provider).value();
    // The first code has been used up, so a further login must fetch a new one. The icon is the
    // downloaded body, unchanged.
    EXPECT_EQ(second.SocialToken, "second");
    EXPECT_EQ(second.Icon, "picture");

    provider.Logout();
    // With no further code to hand out, the login has to fail; the old code must not be offered
    // again.
    games.anotherCode.reset();
    EXPECT_FALSE(Login(provider));
    // Three logins led to only two platform sign-ins. The silent one may prompt once, the other
    // may prompt always.
    EXPECT_THAT(games.signIns, ElementsAre(CanPromptOnce, CanPromptAlways));
    EXPECT_TRUE(games.isScreenAskedFor);

    provider.GetFriends();  // fails
    StepFrames(1);
    EXPECT_TRUE(provider.FriendsList().value().empty());
}

// Checks when a friends list is sent, using the snapshot in app storage that holds the last list
// and its time. Each run starts from the snapshot left by the run before, so the order of the
// table matters.
TEST_F(SocialServiceTest, FriendsAreSentWhenTheyChangeAndAtMostHourly) {
    struct Run {
        const char* what;
        // The age that the stored snapshot is given before the run.
        std::chrono::seconds after;
        std::vector<std::string> friends;
        // Whether a request is expected to reach the server. A refused request counts as sent.
        bool isSent;
        bool isRefused = false;
    };
    GetReady();
    platform.games.isSignedIn = true;
    // An unreadable snapshot must be treated as none. The loop parses without exceptions, so this
    // text yields a value that is not an object and is not moved back.
    AppStorage::Add(KeyGooglePlayFriends, "not json");
    auto& social = online->SocialService();
    const char* path = PlaymatesService::FriendsAddFromNetworksMethod;

    // The same friends in another order are no change. After the refusal the list a, c still
    // counts as unsent: at 59 minutes it is held back by the hourly limit, and at 61 minutes it
    // goes out although the friends are the same as in the refused attempt.
    for (const Run& run : {Run{"nobody", 0s, {}, false},
                           {"the first", 0s, {"a", "b"}, true},
                           {"the same", 2h, {"b", "a"}, false},
                           {"a change, refused", 2h, {"a", "c"}, true, true},
                           {"too soon after it", 59min, {"a", "c"}, false},
                           {"again after the hour", 61min, {"a", "c"}, true}}) {
        SCOPED_TRACE(run.what);
        // Every answer sets the server's clock, so it is the snapshot that is moved back.
        if (auto stored = nlohmann::json::parse(AppStorage::Get(KeyGooglePlayFriends, ""), nullptr, false);
            stored.is_object()) {
            // For example, 59 minutes puts the time 3540 seconds back and 61 minutes 3660, on
            // either side of the 3600 seconds in an hour.
            stored["unixLastUpdate"] = TimeData::ServerUnixTimeNow() - run.after.count();
            AppStorage::Add(KeyGooglePlayFriends, stored.dump());
        }
        // A new provider has no friends from the previous run. It is put in place before the sync
        // is made, so the sync of this run meets this one.
        social.RemoveSocialDataProvider(cGames);
        social.AddSocialDataProvider(std::make_unique<GamesPlatformSocialProvider>());
        platform.games.friends = run.friends;
        // Forgets the requests of earlier runs, so the count below covers this run alone.
        server.answered.clear();
        if (run.isRefused) server->Inject(path, {.code = 404});

        PlaymatesSync sync(online->PlaymatesService(), social);
        sync.Init();
        Settle();
        social.GetSocialDataProvider(cGames)->GetFriends();  // once a run
        Settle();
        EXPECT_EQ(server.Count(path), run.isSent ? 1U : 0U);
    }
    // The accepted list is what the snapshot keeps. The time after it varies, so only the
    // beginning is compared.
    EXPECT_TRUE(
        AppStorage::Get(KeyGooglePlayFriends, "").starts_with(R"({"friends":["a","c"],"unixLastUpdate":)"));
}

}  // namespace
}  // namespace Testing
