/*
 * Tests two prompts that appear by themselves after entering the main scene: the request for a
 * rating and the offer to switch on reminders. Each fixture has a helper that enters the scene,
 * waits long enough for its prompt and tells whether it is there. The tests step through
 * cool-downs by moving the platform clock, answer the prompt by taps, and compare the wands held,
 * the addresses opened and the permission.
 */
#include "data/notifications/local_push_notifications_manager.h"
#include "frame/storage/app_storage.h"
#include "game/library/prompts/push_enable_preview_window_controller.h"
#include "game/library/prompts/rate_us_controller.h"
#include "game/library/screens_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using namespace Tindra;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct RateUs : ScreensFixture {
    // One picture of the required two is finished and the scene has been entered once. The next
    // entry is therefore a return from a picture, and one more finished picture makes the prompt
    // due.
    RateUs() {
        OverrideConstant("rate_us_matches_completed", "2");
        OverrideConstant("rate_us_cooldown_seconds", "1000");
        Finish("plain");
        Enter();
    }

    bool AsksOnReturn() {
        Enter();
        Advance(2s);
        return At(ViewData::RateUs) != nullptr;
    }
};

TEST_F(RateUs, AsksOnceEnoughIsFinishedAndNotDuringTheCoolDown) {
    EXPECT_FALSE(AsksOnReturn());
    Finish("tall");
    // A stored time that cannot be read must not count as a running cool-down.
    AppStorage::Add(PlayerPrefsKeys::KeyRateUsLastShow, "not a time");
    ASSERT_TRUE(AsksOnReturn());
    EXPECT_EQ(TextAt("Gift/Reward"), "x3");

    Tap("Question/Later");
    // 990 s plus the few seconds spent on taps and entries stay below the cool-down of 1000; the
    // further 10 s complete it.
    platform.clock.Advance(990s);
    EXPECT_FALSE(AsksOnReturn());
    platform.clock.Advance(10s);
    EXPECT_TRUE(AsksOnReturn());

    OverrideConstant("rate_us_enabled", "0");
    EXPECT_FALSE(AsksOnReturn());
}

TEST_F(RateUs, FourStarsOpenTheStoreAndPayOnce) {
    Finish("tall");
    ASSERT_TRUE(AsksOnReturn());
    Tap("Begin");
    Tap("Star 4");
    Tap("Rate");
    // Asks for the reward a second time by hand; the player must still hold 3 wands and not 6.
    RateUsController::ShareRewards();

    EXPECT_THAT(platform.opener.urls, ElementsAre(AppSettings::Instance().RateURL()));
    EXPECT_EQ(Held(TokenIds::cWand), 3);
    EXPECT_FALSE(AsksOnReturn());
    EXPECT_THAT(log.Messages(LogLevel::Error), IsEmpty());
}

TEST_F(RateUs, ThreeStarsLeadToTheSupportMailWhichPays) {
    Finish("tall");
    ASSERT_TRUE(AsksOnReturn());
    Tap("Begin");
    Tap("Star 3");
    Tap("Rate");
    // Three stars alone pay nothing; the 3 wands come with the mail.
    EXPECT_EQ(Held(TokenIds::cWand), 0);

    Tap("Write");
    EXPECT_THAT(platform.opener.urls, ElementsAre("mailto:support@tindra.example.com?subject=Feedback"));
    EXPECT_EQ(Held(TokenIds::cWand), 3);
}

TEST_F(RateUs, AnEmptyRewardShowsTheEmblem) {
    // A reward with an amount of 0 is shown as no reward at all.
    OverrideConstant("rate_us_rewards", "cons_wand,0");
    Finish("tall");
    ASSERT_TRUE(AsksOnReturn());
    EXPECT_TRUE(At("Gift/No reward"));
    EXPECT_FALSE(At("Gift/Reward"));
}

struct PushPreview : ScreensFixture {
    PushPreview() {
        OverrideConstant("push_enable_preview_window_cooldown_seconds", "1000");
        Object& reminders = Object::Create("Reminders");
        // The tests enter the scene repeatedly, and the manager with its permission and pending
        // reminders has to outlive each load.
        reminders.KeepAcrossScenes();
        manager = reminders.Add<LocalPushNotificationsManager>();
    }

    bool OffersOnEntry() {
        Enter();
        Advance(4.5s);
        return At(ViewData::Notifications) != nullptr;
    }

    Handle<LocalPushNotificationsManager> manager;
};

TEST_F(PushPreview, LaterStartsTheCoolDownAndAllowingPaysOnce) {
    ASSERT_TRUE(OffersOnEntry());
    Tap("Later");
    EXPECT_FALSE(OffersOnEntry());
    platform.clock.Advance(1000s);
    ASSERT_TRUE(OffersOnEntry());
    EXPECT_FALSE(manager->CheckIfPermissionGranted());

    Tap("Allow");
    Advance(0.2s);
    // A repeated call stands for a second tap: the permission is already handled, so the total
    // stays at 3 wands.
    PushEnablePreviewWindowController::OnAllow();
    StepFrames(2);
    EXPECT_TRUE(manager->CheckIfPermissionGranted());
    EXPECT_EQ(Held(TokenIds::cWand), 3);

    // The reminders to come back follow on the next entry.
    const std::size_t pending = manager->PendingNotifications().size();
    EXPECT_FALSE(OffersOnEntry());
    EXPECT_GT(manager->PendingNotifications().size(), pending);
}

TEST_F(PushPreview, ASystemRefusalPaysNothingButEndsTheOffers) {
    platform.notificationDisplay.isAvailable = false;
    ASSERT_TRUE(OffersOnEntry());
    Tap("Allow");
    // Twice the cool-down of 1000 s, so one counted from the tap cannot explain why no further
    // offer comes.
    platform.clock.Advance(2000s);
    Advance(0.2s);
    EXPECT_EQ(Held(TokenIds::cWand), 0);
    EXPECT_FALSE(OffersOnEntry());
}

TEST_F(PushPreview, WithoutTheWindowTheSystemIsAskedAndARefusalCoolsDown) {
    OverrideConstant("push_enable_preview_window_enabled", "0");
    platform.notificationDisplay.isAvailable = false;
    EXPECT_FALSE(OffersOnEntry());

    // The system would now agree, but the refusal a moment ago started the cool-down, so it is not
    // asked. After 1000 s the next entry asks and gets the permission. No window shows at any
    // point, which is why the permission is what tells the steps apart.
    platform.notificationDisplay.isAvailable = true;
    EXPECT_FALSE(OffersOnEntry());
    EXPECT_FALSE(manager->CheckIfPermissionGranted());
    platform.clock.Advance(1000s);
    EXPECT_FALSE(OffersOnEntry());
    EXPECT_TRUE(manager->CheckIfPermissionGranted());
}

}  // namespace
