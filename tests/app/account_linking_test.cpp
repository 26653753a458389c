/*
 * Plays linking, switching and unlinking of accounts through the real main scene, with taps on
 * named objects and a fake server that knows which user owns an identity. A sign-in either links
 * at once or, if the identity belongs to another user, asks which game to keep. Waiting helpers
 * watch the server's requests and the log to learn when a restart or a link is done. The reminder
 * test uses the same set-up for local notifications.
 */
#include "app/start_up_fixture.h"
#include "data/localization/localization_manager.h"
#include "engine/ui/button.h"
#include "frame/storage/app_storage.h"
#include "game/shared/inventory/player_inventory.h"
#include "game/shared/views/view_manager.h"
#include "online/social/social_type.h"
#include "platform/desktop/sign_in/desktop_sign_in.h"
#include "support/data/player_data.h"

namespace Testing {
namespace {

using namespace PlayerPrefsKeys;

struct AccountLinkingTest : StartUpTest {
    AccountLinkingTest() { hasRealMainScene = true; }

    // Each new device signs in with the same test identity, so a second one meets the account that
    // the first has linked. The preparation has to be finished before Play starts the game.
    void PlayOnNewDevice() {
        UseNewDevice();
        Platform::InstallDesktopSignIn(platform->adapters, /*hasTestIdentity=*/true);
        platform->notifications.RequestPermission();  // or the game would offer to ask
        AppStorage::Add(KeyHogEntered, true);         // or it would invite the player there
        Play();
        Wait(1s);
    }

    static void Tap(std::string_view name) {
        // A failed ASSERT leaves only this helper and the test goes on, so the first failure
        // reported is the one to look at.
        ASSERT_TRUE(Eventually([&] { return Shown(name) != nullptr; })) << name;
        Wait(0.6s);
        TapShown(name);
        Wait(0.6s);
    }

    static void SignInWith(std::string_view service) {
        Tap("my_work");
        Tap("Avatar");
        Tap(service);
        Tap("Accept");
    }

    void AwaitRestart() {
        // A restart is recognised by a fresh metadata request. The tests clear server.answered
        // beforehand, or the request from the game's own start would end the wait at once.
        ASSERT_TRUE(Eventually([this] { return server.Count("/configs/GetMetadata") > 0; }));
        AwaitMainScene();
        Wait(1s);
    }

    void AwaitResult(const std::string& result) {
        // The text names facebook, so results of other services can't be awaited this way.
        // Clearing the log keeps a later wait from matching this result again, and limits later
        // log checks to what follows.
        ASSERT_TRUE(Eventually([&] { return log.Contains("Link ResultCallback: facebook " + result); }))
            << result;
        log.Clear();
    }

    static std::string User() { return Hub().SessionService().UserID(); }
    std::string Owner(const char* socialType = SocialType::Facebook) {
        return server->Players().OwnerOf({socialType, Platform::TestIdentity::cUserId}).value_or("");
    }
};

// The answers to the question which game to keep: the one being played, the other account's, or
// none, which cancels the link.
constexpr const char* cThisGame = "Button1";
constexpr const char* cSavedGame = "Button2";
constexpr const char* cNeither = "Close";

TEST_F(AccountLinkingTest, SwitchingBringsTheOtherAccountsDataAndKeepsTheInstallations) {
    PlayOnNewDevice();
    const std::string first = User();
    const std::string name = DI::Get<IProfilesManager>()->GetAccountName();
    GiveTokens("cons_hint", 20);
    SavePlayerData();
    const auto firstHints = Hints();
    SignInWith("SocialNetwork");
    AwaitResult("LinkedToThisAccount");

    PlayOnNewDevice();
    // This file and the selected shading belong to the installation and not to the account, so
    // they must outlast the switch.
    const auto petsFile = platform->folders.data / "HogProgress";
    const auto pets = ReadFile(petsFile);
    AppStorage::Add(KeySelectedShading, 1);
    SignInWith("SocialNetwork");
    Tap(cNeither);
    AwaitResult("Canceled");
    EXPECT_NE(User(), first);

    SignInWith("SocialNetwork");
    Wait(1s);
    GiveTokens("cons_hint", 1);  // not saved yet, and not to be saved over the other account's
    server.answered.clear();
    Tap(cSavedGame);
    AwaitRestart();
    EXPECT_EQ(User(), first);
    EXPECT_EQ(DI::Get<IProfilesManager>()->GetAccountName(), name);
    EXPECT_EQ(Hints(), firstHints);
    EXPECT_EQ(
        std::dynamic_pointer_cast<StackableItem>(PlayerInventory::Instance()->GetInventoryItem("cons_hint"))
            ->Amount(),
        firstHints);
    // value() throws if the file is gone, so a file missing both before and after can't count as
    // unchanged.
    EXPECT_EQ(ReadFile(petsFile).value(), pets);
    EXPECT_EQ(AppStorage::Get(KeySelectedShading, 0), 1);

    // A further start on the same device shows that the switch was stored and not just held in
    // memory.
    Play();
    EXPECT_EQ(User(), first);
    EXPECT_EQ(Hints(), firstHints);
    EXPECT_FALSE(log.Contains(Platform::TestIdentity::cTokenPrefix));
}

TEST_F(AccountLinkingTest, KeepingThisGameTakesTheIdentityOverAndUnlinkingRestarts) {
    // A stranger already owns the Facebook identity, which brings up the question on sign-in. The
    // other service has no owner, so linking it below needs no answer.
    server->Players().SetOwner({SocialType::Facebook, Platform::TestIdentity::cUserId},
                               server->Players().AddUser());
    PlayOnNewDevice();
    const std::string me = User();
    server.answered.clear();
    SignInWith("SocialNetwork");
    Tap(cThisGame);
    AwaitResult("LinkedToThisAccount");
    SignInWith("GamesPlatform");
    Wait(1s);
    EXPECT_EQ(Owner(), me);
    EXPECT_EQ(Owner(SocialType::GooglePlay), me);
    EXPECT_EQ(server.Count("/configs/GetMetadata"), 0U) << "a link is no restart";

    Play();
    Tap("my_work");
    EXPECT_FALSE(Seen("Avatar").Get<Button>().IsInteractable()) << "nothing is left to link";
    server.answered.clear();
    Tap("Settings");
    Tap("UnlinkSocialNetwork");
    AwaitRestart();
    EXPECT_EQ(User(), me);
    EXPECT_EQ(Owner(), "");

    server.answered.clear();
    // Opened directly, as only one link is left; the service that was unlinked must no longer be
    // offered.
    ViewManager::Instance()->StackView(ViewData::Unlink);
    Wait(1s);
    SaveShot("unlink_view");
    EXPECT_FALSE(Shown("SocialNetwork"));
    Tap("GamesPlatform");
    AwaitRestart();
    EXPECT_EQ(Owner(SocialType::GooglePlay), "");
}

using RemindersTest = AccountLinkingTest;

TEST_F(RemindersTest, TheMainScreenQueuesThemAndTheDeviceHasThemWhileThePlayerIsAway) {
    const auto& scheduled = platform->notifications.Scheduled();
    platform->notifications.RequestPermission();
    // The texts change from one start to the next: first "comeback" and "daily", then "pets" and
    // "unwind", under the same ids 1 and 2. They are scheduled only when the focus is lost and
    // withdrawn when it returns.
    for (const auto& [login, reminder] : {std::pair{"comeback", "daily"}, {"pets", "unwind"}}) {
        Play(eTransportTypes::Offline);
        Wait(3s);
        EXPECT_TRUE(scheduled.empty());

        Runtime::Current().SetFocused(false);
        ASSERT_EQ(scheduled.size(), 2U);
        for (const auto& [id, text] : {std::pair{1, login}, {2, reminder}}) {
            EXPECT_EQ(scheduled.at(id).title,
                      LocalizationManager::GetText(fmt::format("notification_{}_title", text)));
            // A body beginning like this would be a bare text key instead of a translation.
            EXPECT_THAT(scheduled.at(id).body, testing::Not(testing::StartsWith("notification_")));
            EXPECT_EQ(scheduled.at(id).badge, 1);
        }
        Runtime::Current().SetFocused(true);
        EXPECT_TRUE(scheduled.empty());
    }
    for (const auto& call : platform->http.calls)
        EXPECT_FALSE(call.request.url.ends_with(Backend::cLogUploadPath));
}

}  // namespace
}  // namespace Testing
