/*
 * Plays the start of the game against a local server and checks what it asks for, what it keeps on
 * the device and what the player ends up owning. A typical test changes the server's content or
 * injects failing answers, launches, waits for an answer, a popup or the main scene, and then
 * reads the server's record of requests. Launching clears that record, so counts belong to the
 * latest launch, while the device's files and the server's profiles carry over. The last test
 * needs no server and checks the offline labels by themselves.
 */
#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "app/online/offline_labels.h"
#include "app/start_up_fixture.h"
#include "backend/routes.h"
#include "config_common/config_initial_data.pb.h"
#include "config_game/config_constants.pb.h"
#include "config_game/config_reward.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/downloader/bundle_requester.h"
#include "data/downloader/downloader_interface.h"
#include "diru/diru.pb.h"
#include "engine/ui/popup/popups.h"
#include "frame/app/connection_state.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/signals/reload_meta_signal.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "frame/time/time_data.h"
#include "invoices/invoices.pb.h"
#include "online/transport/session_id.h"
#include "support/data/game_data.h"
#include "support/data/online_fixture.h"
#include "support/data/player_data.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

const std::string cRegister = "/login/register";
const std::string cAuthenticate = "/login/authenticate";
const std::string cSocket = "/gw_subscribe";
const std::string cUpload = "/diru/UpdateProfileCS";
// What a fresh wallet holds. Tests add to it, so that a kept wallet can be told from one granted
// anew.
constexpr std::uint32_t cStartingHints = 5;

TEST_F(StartUpTest, OfflineItOpensNoConnectionAndGrantsTheStartingTokensOnce) {
    // The second launch finds the files of the first. If the starting tokens were granted again,
    // it would show 10 instead of 5.
    for (int launch = 0; launch < 2; ++launch) {
        Play(eTransportTypes::Offline);
        EXPECT_EQ(Hints(), cStartingHints);
        EXPECT_TRUE(Hub().IsOfflineMode() && !Hub().IsStarted());
        EXPECT_THAT(CurrentAppData().Labels(), Contains("less_8h_after_install_0"));
    }
    EXPECT_THAT(platform->webSockets.sockets, IsEmpty());
    // Offline content still passes through the HTTP client, so the list of calls need not be
    // empty; it is the scheme that shows nothing left the device.
    for (const auto& call : platform->http.calls)
        EXPECT_THAT(call.request.url, testing::StartsWith("builtin://"));
}

TEST_F(StartUpTest, TheWalletFollowsTheDeviceTokenAndNoTokenIsLeftInTheClear) {
    Play();
    std::vector<std::string> paths = server.Paths();
    std::erase(paths, cSocket);  // it runs beside the queue
    // Later calls are not compared. A list shorter than six is padded with empty strings, which
    // makes the comparison fail.
    paths.resize(6);
    EXPECT_THAT(paths, ElementsAre(cRegister, "/configs/GetMetadata", "/loc/GetMetadata",
                                   "/profiles/GetProfile", "/diru/GetProfile", "/diru/GetProfileCS"));
    AwaitAnswers(cSocket, 1);
    const std::string deviceToken = Hub().SessionService().DeviceToken();
    const std::string sessionToken = Hub().SessionService().SessionToken();
    // The session token is sent as it is, with no scheme in front. Headers beyond those listed are
    // allowed.
    EXPECT_THAT(server.To(cSocket)[0].headers,
                testing::IsSupersetOf(HttpHeaders{{"Custom-User-Agent", "tindra.linux/1.2.3"},
                                                  {"Accept-Language", "EN"},
                                                  {"Authorization", sessionToken},
                                                  {"X-Device-ID", CurrentAppData().DeviceID()},
                                                  {"X-Session-ID", SessionID::Current()},
                                                  {"X-UTC-Offset", "0"}}));
    EXPECT_EQ(Hints(), cStartingHints);
    GiveTokens("cons_hint", 2);
    SavePlayerData();
    // The upload runs in the background and has to succeed before the next Play() takes the game
    // down: the new device at the end of this test can get its 5 + 2 = 7 hints from nowhere but
    // the server.
    ASSERT_TRUE(Eventually([&] { return log.Contains("saved wallet profile on backend"); }));
    Wait(1s);

    Play();
    // A device token kept from the first launch turns the registration into an authentication.
    EXPECT_EQ(server.Paths().front(), cAuthenticate);
    EXPECT_EQ(Hints(), cStartingHints + 2);
    EXPECT_THAT(log.Messages(LogLevel::Error), IsEmpty());
    // The session token is read a second time because the relaunch may have been given another
    // one.
    for (const std::string& secret : {deviceToken, sessionToken, Hub().SessionService().SessionToken()}) {
        EXPECT_FALSE(log.Contains(secret));
        // The raw bytes of each file under the platform's root are searched, so a token stored
        // readably is found whichever component wrote it.
        for (const auto& file : std::filesystem::recursive_directory_iterator(platform->root.Path())) {
            if (file.is_regular_file()) EXPECT_EQ(ReadFile(file)->find(secret), std::string::npos) << file;
        }
    }

    // The new platform comes with empty folders. The device token, written after the swap and
    // before the launch, is then the one link to the old account.
    UseNewDevice();
    Platform::Get<Platform::IProtectedStorage>().Write(PlayerPrefsKeys::KeyDeviceToken, deviceToken);
    Play();
    EXPECT_EQ(Hints(), cStartingHints + 2);
}

TEST_F(StartUpTest, AChangedTableAloneIsDownloadedAndKeptAndPicturesComeFromTheServer) {
    Play();
    // With no table fetched by the first launch, the request seen after PublishConstant() can be
    // put down to the changed table.
    EXPECT_EQ(server.Count("/configs/GetConfig") + server.Count("/loc/GetTranslations"), 0u);
    const auto bundle = std::make_shared<BundleRequester>(PictureId("mystery"), 1);
    auto download = DI::Get<IDownloaderFeature>()->GetObject(bundle);
    AwaitAnswers("/bundles-v1/" + PictureId("mystery") + "/bundleAndroid", 1);
    // This covers the answers of the whole launch, not just the picture's.
    EXPECT_THAT(server.answered, testing::Each(testing::Field(&TestServer::Answered::code, 200)));
    // Lets go of the download before the next Play() destroys the services behind it.
    download = {};

    PublishConstant("init_wallet_tokens", "cons_hint,9");
    Play();
    // The metadata names one table with a new checksum, so the request must list a single item and
    // not the full set.
    EXPECT_THAT(server.To("/configs/GetConfig").at(0).QueryValues("items"), ElementsAre("23"));
    // Nothing is fetched this time, yet the new value is in force, so it was read from what the
    // previous launch stored.
    Play();
    EXPECT_EQ(server.Count("/configs/GetConfig"), 0u);
    EXPECT_EQ(GameConfigsAccessor::GetStringConstant("init_wallet_tokens"), "cons_hint,9");
}

TEST_F(StartUpTest, AnInvoiceIsGrantedOnceThoughItsConfirmationIsLost) {
    const std::string confirm = "/invoices/ConfirmInvoice";
    MSConfigGame::Reward reward;
    reward.add_tokens()->set_tokentypeid("cons_hint");
    reward.mutable_tokens(0)->set_count(10);
    MSInvoices::Invoice invoice;
    invoice.set_invoiceid("gift");
    invoice.set_reward(MessageToBytes(reward));

    Play();
    AwaitAnswers(cSocket, 1);
    // Has to be in place before the invoice is granted, because the game confirms by itself as
    // soon as the invoice arrives. The refusal leaves the server believing that the reward is
    // still owed.
    server->Inject(confirm, {.code = 403});
    GrantInvoice(*server, CurrentAppData().UserID(), invoice);
    AwaitAnswers(confirm, 1);
    EXPECT_TRUE(server.To(confirm)[0].isFrame);
    EXPECT_EQ(Hints(), cStartingHints + 10);

    // The first relaunch confirms the invoice again and gets through, the second has nothing left
    // to confirm. The hints stay at 5 + 10 = 15 in both; a repeated grant would show as 25.
    for (const std::size_t confirmations : {1u, 0u}) {
        Play();
        Wait(1s);
        EXPECT_EQ(server.Count(confirm), confirmations);
        EXPECT_EQ(Hints(), cStartingHints + 10);
    }
}

TEST_F(StartUpTest, AnImpressionIsStoredAtOnceAndSentUntilTheServerTakesIt) {
    const std::string path = "/ads/OnImpression";
    const auto stored = [] { return AppStorage::Get(PlayerPrefsKeys::KeyAdsInterstitial, ""); };
    PublishConstant("ads_send_data_to_server", "1");
    // Played twice because the first launch downloads the constant and the second is the one that
    // runs with it.
    Play();
    Play();
    platform->ads.interstitial.network = "paying_network";
    auto& ads = *DI::Get<IAdvertisementManager>();
    ads.PrepareInterstitial();
    ASSERT_TRUE(Eventually([&] { return ads.IsInterstitialAdsReady().Value(); }));
    // From here on no answer can arrive, so the impression has to survive through the device's own
    // storage.
    server.isFrozen = true;
    ads.TryShowInterstitial("interstitial_start_match", AlwaysShowAd, {},
                            GameConfigsAccessor::Instance()->ConfigInterstitialAdsTypes(), true);
    StepFrames(2);
    // Opens the file a second time while the game is still running, and so sees what a killed
    // process would leave behind. After Quit() the check would also pass if the impression were
    // saved just on the way out.
    const Platform::Preferences afterAKill(platform->folders.data / "preferences.db");
    ASSERT_THAT(afterAKill.GetString(PlayerPrefsKeys::KeyAdsInterstitial).value_or(""),
                HasSubstr("paying_network"));
    Quit();
    server.Stop();
    server.Start();
    server.isFrozen = false;

    // Two refusals and one acceptance make three calls. The further second shows that no fourth
    // follows, and the stored entry must be gone once the server has taken it.
    server->Inject(path, {.code = 403}, 2);
    Play();
    AwaitAnswers(path, 3);
    Wait(1s);
    EXPECT_EQ(server.Count(path), 3u);
    EXPECT_THAT(stored(), testing::Not(HasSubstr("paying_network")));
}

TEST_F(StartUpTest, AServerThatComesUpLateAndFailsAtFirstLetsTheGameIn) {
    server.Stop();
    platform->reachability.Set(false);
    Launch();
    Wait(1s);
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::NoInternet);
    platform->reachability.Set(true);
    // The network is back but the server is still stopped: the connection state follows
    // reachability, not whether the server answers.
    Wait(15s);
    EXPECT_EQ(CurrentConnectionState(), ConnectionState::InternedConnectionEstablished);

    server.Start();
    // Each of the two calls fails twice and passes on the third attempt, hence the counts of 3
    // below. The attempts must also be spaced out, by at least 3 s between the first two
    // registrations.
    server->Inject(cRegister, {.code = 403}, 2);
    server->Inject("/configs/GetMetadata", {.code = 404}, 2);
    AwaitMainScene();
    EXPECT_GE(server.To(cRegister).at(1).time - server.To(cRegister).at(0).time, 3s);
    EXPECT_EQ(server.Count(cRegister), 3u);
    EXPECT_EQ(server.Count("/configs/GetMetadata"), 3u);
    EXPECT_THAT(PopupsOpened(), IsEmpty());
}

TEST_F(StartUpTest, AnOutageIsToldOnceWhileTheSignInIsRetried) {
    // Three refusals bring up the popup. Pressing its button starts the retries that use up the
    // other three, with no second popup, and the seventh request gets through.
    server->Inject(cRegister, {.code = 503}, 6);
    Launch();
    AwaitPopup("popup_break");
    EXPECT_EQ(server.Count(cRegister), 3u);
    PressPopupButton();
    AwaitMainScene();
    EXPECT_FALSE(Popups::Current().IsAnyOnShow());
    EXPECT_THAT(PopupsOpened(), testing::SizeIs(1));
}

TEST_F(StartUpTest, ABanOrADemandForAnUpdateStopsAllCalls) {
    // Both rounds use the same device. The refused registration leaves no token behind, so the
    // second launch registers again instead of authenticating.
    for (const auto& [code, popup] : {std::pair{602, "popup_ban"}, {412, "popup_update"}}) {
        server->Inject(cRegister, {.code = code});
        Launch();
        AwaitPopup(popup);
        // Longer than the pause of about 3 s between sign-in attempts, so a retry would show up in
        // the record.
        Wait(7s);
        // Log uploads are no part of the sign-in and would upset the exact comparison.
        std::erase_if(server.answered, [](const auto& each) { return each.path == Backend::cLogUploadPath; });
        EXPECT_THAT(server.Paths(), ElementsAre(cRegister));
    }
}

TEST_F(StartUpTest, ARestartLeavesOneSocketOverWhichAnotherDeviceCanTakeOver) {
    Play();
    AwaitAnswers(cSocket, 1);
    DI::Get<ISignalTower>()->FireSignal(ReloadMetaSignal{});
    // The restart happens inside the running game and not through Launch(), so the record is not
    // cleared and the new socket counts as the second.
    AwaitAnswers(cSocket, 2);
    AwaitMainScene();
    // The old socket may close a little later than the new one opens, so the number is awaited and
    // not read at once.
    ASSERT_TRUE(Eventually([&] { return server->OpenSockets() == 1; }));
    EXPECT_EQ(Hints(), cStartingHints);

    server->Push(CurrentAppData().UserID(), MSEvents::ETDisconnect, CurrentAppData().DeviceID());
    AwaitPopup("popup_other_device");
    EXPECT_TRUE(Hub().IsOfflineMode());
}

TEST_F(StartUpTest, AWalletThatCannotBeReadFailsTheStartAndIsNotReplaced) {
    MSDiru::GetProfileResponse damaged;
    (*damaged.mutable_profiles())[MSDiru::ProfileTypeWallet].set_payload("not gzip");
    // Injected three times so that a repeated request meets the same unreadable wallet.
    server->Inject("/diru/GetProfileCS", {.body = MessageToBytes(damaged)}, 3);
    Launch();
    ASSERT_TRUE(Eventually([] { return Shown("FailureScreen"); }));
    Wait(25s);
    // Quitting comes before the count because closing the game is one more moment at which an
    // empty wallet could be sent over the player's real one.
    Quit();
    EXPECT_EQ(server.Count(cUpload), 0u);
}

TEST_F(StartUpTest, ANewerPolicyIsAcceptedOnceAndAnOldVersionGoesNoFurther) {
    PublishConstant("privacy_policy_version", "2");
    // Equal to the app's own version, as seen in the user agent, and so must not hold the player
    // back.
    PublishConstant("min_app_version", "1.2.3");
    Play();
    Launch();
    AwaitPopup("privacy_policy_update");
    EXPECT_FALSE(IsInMainScene());
    PressPopupButton();
    AwaitMainScene();

    // Each constant takes effect one launch after its download. The unreadable version is fetched
    // by the first Play() and met by the second, which logs one error and still lets the player
    // in. That second launch fetches 1.10, which stops the third. Versions are compared part by
    // part: 1.10 is above 1.2.3 because 10 > 2, whereas a comparison as text would put it below.
    PublishConstant("min_app_version", "not a version");
    Play();
    PublishConstant("min_app_version", "1.10");
    Play();
    EXPECT_THAT(log.Messages(LogLevel::Error), ElementsAre(HasSubstr("not a version")));
    Launch();
    AwaitPopup("popup_update");
    Wait(3s);
    EXPECT_FALSE(IsInMainScene());
}

struct OfflineLabelsTest : FrameFixture {
    OfflineLabelsTest() : FrameFixture(BuiltContent()) {}
};

TEST_F(OfflineLabelsTest, FollowTheAccountsAgeAndTokens) {
    LoadGameData();
    const IProfilesManager& profiles = LoadPlayerData();
    const auto labelsAt = [&](const std::string& createdAt) {
        AppStorage::Add(PlayerPrefsKeys::KeyAccountCreationTimestamp, createdAt);
        return CreateOfflineLabels(profiles);
    };
    // The limits are 8 hours (28,800 s) and 7 days (604,800 s), and reaching a limit already
    // counts as past it: 28,799 s still gives 5 labels, 28,800 s gives 4. An age of -5 is an
    // account created in the future, as after a clock change, and is treated as new.
    for (const auto& [age, count] :
         {std::pair{-5, 5u}, {28'799, 5u}, {28'800, 4u}, {604'799, 1u}, {604'800, 0u}})
        EXPECT_EQ(labelsAt(std::to_string(TimeData::LocalTimestampSec() - age)).size(), count) << age;

    // Nine of each token earn no label; the tenth wand and the no_ads token then bring two. The
    // creation times used here are not numbers and must give no age labels instead of failing.
    GiveTokens("cons_hint", 9);
    GiveTokens("cons_wand", 9);
    EXPECT_THAT(labelsAt("long ago"), IsEmpty());
    GiveTokens("cons_wand", 1);
    GiveTokens("no_ads", 1);
    EXPECT_THAT(labelsAt(""), ElementsAre("no_ads_users_0", "high_currency_users_0"));
}

}  // namespace
