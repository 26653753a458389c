/*
 * Drives the local notifications manager on a fake device with a hand-moved clock and checks
 * texts, delivery times, badges, permission and the saved queue. With a queue, notifications wait
 * in the manager while the game has focus, go to the platform when focus is lost and are withdrawn
 * when it returns. Without one they go to the platform at once. Deliveries, expiries and late
 * permission answers are noticed as frames pass, so tests step frames after moving the clock.
 */
#include <gmock/gmock.h>

#include "config_game/config_local_notifications.pb.h"
#include "data/notifications/local_push_notifications_manager.h"
#include "engine/storage/files.h"
#include "frame/storage/app_storage.h"
#include "protocol/message_json.h"
#include "support/frame_fixture.h"

namespace Testing {
namespace {

using namespace Orvane;
using namespace std::chrono;
using namespace std::string_literals;
using testing::ElementsAre;

// The fake device starts at noon.
constexpr LocalDateTime cToday = local_days(2025y / January / 15);

// A phone whose question stays open: asking does nothing, and the permission is pending until a
// test changes it by hand.
struct AskingPhone final : Platform::DesktopNotifications {
    Platform::NotificationPermission Permission() const override { return permission; }
    void RequestPermission() override {}

    Platform::NotificationPermission permission = Platform::NotificationPermission::Pending;
};

class LocalNotificationsTest : public FrameFixture {
protected:
    // Creates and initializes a manager, which must happen before it is used. The last one
    // launched is the one the helpers work on.
    LocalPushNotificationsManager& Launch(OperatingMode mode = OperatingMode::QueueClearAndReschedule) {
        manager = &Engine::Object::Create("Notifications").Add<LocalPushNotificationsManager>(mode);
        manager->Initialize();
        return *manager;
    }

    // Of an event with the id 7, three texts and a period of an hour.
    void ScheduleEvent(const std::string& moreFields = "") {
        // The extra fields are pasted in behind the texts, so they have to start with a comma. A
        // later field such as ExactTime overrides nothing here, since the base entry does not set
        // it.
        const auto entry = MessageFromJson<MSConfigGame::LocalPushNotification>(
            R"({"ID":7,"IsEnabled":true,"PeriodInSeconds":3600,"Texts":[{"Title":"a"},{"Title":"b"},{"Title":"c"}])" +
            moreFields + "}");
        manager->ScheduleSpecificNotification(
            "event", {{"event", std::make_shared<MSConfigGame::LocalPushNotification>(entry.value())}});
    }

    std::string PendingTitles() const {
        std::string titles;
        // Each title in these tests is one letter, so "abca" shows both the number of pending
        // notifications and their order.
        for (const auto& each : manager->PendingNotifications()) titles += each.Notification.Title;
        return titles;
    }

    std::filesystem::path File() const { return platform.folders.data / "notifications.bin"; }

    // Null until Launch; the helpers dereference it without a check.
    LocalPushNotificationsManager* manager = nullptr;
};

TEST_F(LocalNotificationsTest, TextsTakeTurnsAndDuplicatesFollowTheirRule) {
    Launch();
    // Three texts and four calls: the fourth starts over with "a". Without a rule for duplicates,
    // all four stay pending.
    for (int time = 0; time < 4; ++time) ScheduleEvent();
    EXPECT_EQ(PendingTitles(), "abca");
    // Cancelling empties the queue but leaves the turn where it was, so the next text is "b".
    manager->CancelAllNotifications();

    ScheduleEvent(R"(,"BadgeBehaviour":1)");
    // With behaviour 1 the pending notification stays and this one is skipped, yet it still uses
    // up the turn of "c".
    ScheduleEvent(R"(,"BadgeBehaviour":1)");
    EXPECT_EQ(PendingTitles(), "b");
    // Behaviour 2 replaces what is pending, so "b" goes and one "a" remains.
    ScheduleEvent(R"(,"BadgeBehaviour":2)");
    EXPECT_EQ(PendingTitles(), "a") << "the skipped one had its turn";

    // The turn is kept in storage and may hold anything. Values beyond the three texts, below zero
    // or at the edge of int all lead back to the first text.
    for (const int stored : {5, -4, INT_MAX}) {
        AppStorage::Add("localPushNotificationKeyevent", stored);
        ScheduleEvent(R"(,"BadgeBehaviour":2)");
        EXPECT_EQ(PendingTitles(), "a");
    }
}

TEST_F(LocalNotificationsTest, AnExactTimeIsTheNextOneAtLeastAMinuteAhead) {
    // Noon plus the offset makes the local time 14:00, from which the cases below are counted.
    platform.clock.SetUtcOffset(2h);
    Launch();
    // 14:01 is exactly a minute ahead and still counts for today, while 14:00:59 is a second too
    // close and moves to tomorrow, 24h + 14h = 38h. An empty, malformed or out-of-range time falls
    // back to the period: 14:00 plus 3600 seconds is 15:00. Single digits are accepted.
    const std::pair<std::string, seconds> cases[] = {
        {"21:00:00", 21h}, {"14:1:0", 14h + 1min}, {"14:00:59", 38h + 59s}, {"", 15h},       {"21:00", 15h},
        {"8h:00:00", 15h}, {"24:00:00", 15h},      {"1:60:00", 15h},        {"1:00:-1", 15h}};
    for (const auto& [exactTime, expected] : cases) {
        ScheduleEvent(R"(,"ExactTime":")" + exactTime + "\"");
        // Without a rule for duplicates the queue grows with each case, so the newest is at the
        // back.
        EXPECT_EQ(manager->PendingNotifications().back().DeliveryTime, cToday + expected) << exactTime;
    }
}

TEST_F(LocalNotificationsTest, RemindersAreShownOnlyWhileThePlayerIsAway) {
    Launch();
    bool isGranted = false;
    manager->AskForNotificationPermission([&](bool answer) { isGranted = answer; });
    EXPECT_TRUE(isGranted);

    ScheduleEvent(R"(,"IsRepeated":true)");
    // While the game has focus the notification waits in the queue and the platform knows nothing
    // of it.
    EXPECT_TRUE(platform.notifications.Scheduled().empty());
    runtime.SetFocused(false);
    EXPECT_EQ(platform.notifications.Scheduled().at(7).badge, 1);
    EXPECT_EQ(platform.notifications.Scheduled().at(7).channelId, "palvo_notifications");

    // The waits add up to 59, 61 and 361 minutes. The first delivery is due after 60. The last
    // wait passes five more hourly ones, yet only one more notification is shown, so missed
    // repeats do not pile up.
    for (const auto& [wait, shown] : {std::pair{59min, 0U}, {2min, 1U}, {300min, 2U}}) {
        platform.clock.Advance(wait);
        StepFrames(3);
        EXPECT_EQ(platform.notificationDisplay.shown.size(), shown);
    }
    // Coming back withdraws what was scheduled, but what is already on display stays until it is
    // dismissed by id.
    runtime.SetFocused(true);
    EXPECT_TRUE(platform.notifications.Scheduled().empty());
    EXPECT_EQ(PendingTitles(), "");
    manager->DismissNotification(7);
    EXPECT_TRUE(platform.notificationDisplay.shown.empty());
}

TEST_F(LocalNotificationsTest, NothingIsShownWithoutPermission) {
    // Asking is answered with a refusal, and scheduling afterwards must not fail. Two hours are
    // well past the period of one, so a notification would have been shown by then.
    platform.notificationDisplay.isAvailable = false;
    Launch().AskForNotificationPermission([](bool isGranted) { EXPECT_FALSE(isGranted); });
    ScheduleEvent();
    runtime.SetFocused(false);
    platform.clock.Advance(2h);
    StepFrames(1);
    EXPECT_TRUE(platform.notificationDisplay.shown.empty());
}

TEST_F(LocalNotificationsTest, BadgesFollowTheOrderOfDeliveryAndLateOnesAreDropped) {
    Launch();
    std::vector<int> expired;
    const auto listening = manager->LocalNotificationExpired.Subscribe(
        [&](const auto& each) { expired.push_back(*each.Notification.Id); });
    // 11:00 has passed on a device that stands at noon, so the next frame drops it and reports its
    // id.
    manager->ScheduleNotification({.Id = 9}, cToday + 11h, false, {});
    StepFrames(1);
    EXPECT_THAT(expired, ElementsAre(9));

    for (const int hour : {18, 13, 15})
        manager->ScheduleNotification({.Id = hour}, cToday + hours(hour), false, {});
    // A notification without an id is given one that is not negative. It is due in one second.
    EXPECT_GE(manager->ScheduleNotification({}, cToday + 12h + 1s, false, {}).Notification.Id.value(), 0);
    runtime.SetFocused(false);
    std::vector<int> badges;
    // The ids equal the hours, so going through them by id is also going through them by delivery
    // time. Four were queued, but only three reach the platform: the one due within a second is
    // left out.
    for (const auto& [id, each] : platform.notifications.Scheduled()) badges.push_back(each.badge);
    EXPECT_THAT(badges, ElementsAre(1, 2, 3));
    EXPECT_EQ(manager->PendingNotifications().front().Notification.BadgeNumber, 0);
}

TEST_F(LocalNotificationsTest, SavedOnesComeBackWhileTheyAreAheadOrRepeat) {
    // Written before Launch, since the queue is read as the manager starts. At noon "p" and "r"
    // are both past due; "p" is dropped, "r" stays because it repeats daily, and "f" is still
    // ahead.
    DefaultSerializer(File()).Serialize({{{.Id = 1, .Title = "p"}, cToday + 1h},
                                         {{.Id = 2, .Title = "r"}, cToday + 1h, true, 24h},
                                         {{.Id = 3, .Title = "f"}, cToday + 20h}});
    Launch();
    ScheduleEvent();
    EXPECT_EQ(PendingTitles(), "rfa");
    // Leaving and returning drops the event's "a", while the two that came from the file stay
    // pending.
    runtime.SetFocused(false);
    runtime.SetFocused(true);
    EXPECT_EQ(PendingTitles(), "rf");
}

TEST_F(LocalNotificationsTest, WithoutAQueueOneIsScheduledAtOnceAndItsDeliveryReported) {
    // Added but not initialized, so using it must throw.
    auto& early = Engine::Object::Create("Early").Add<LocalPushNotificationsManager>();
    EXPECT_THROW(early.CancelAllNotifications(), std::logic_error);

    // The permission question may be asked without a callback.
    Launch(OperatingMode::NoQueue).AskForNotificationPermission(nullptr);
    int delivered = 0;
    const auto listening = manager->LocalNotificationDelivered.Subscribe([&](const auto&) { ++delivered; });
    // No loss of focus is needed in this mode: the result is already marked as scheduled.
    EXPECT_TRUE(manager->ScheduleNotification({}, cToday + 12h + 1s, false, {}).Scheduled);
    Advance(2s);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(manager->PendingNotifications().empty());
}

TEST_F(LocalNotificationsTest, AnAnswerThatTookTimeIsReported) {
    using enum Platform::NotificationPermission;
    auto& phone = platform.adapters.Install<Platform::ILocalNotifications, AskingPhone>();
    const auto& analytics = RecordAnalytics();
    std::vector<bool> answers;
    Launch();
    const auto ask = [&] {
        manager->AskForNotificationPermission([&](bool isGranted) { answers.push_back(isGranted); });
    };
    // The question is still open, so no answer may be given, however many frames pass.
    ask();
    StepFrames(3);
    EXPECT_TRUE(answers.empty());
    phone.permission = Granted;
    // The permission is looked at again in each frame, so one is enough to deliver the waiting
    // answer. The second question is then answered at once, and only the first, which took time,
    // is recorded.
    StepFrames(1);
    ask();
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_EQ(analytics.events.size(), 1U);
}

TEST_F(LocalNotificationsTest, TheQueueFileHasItsLayoutAndADamagedOneIsEmpty) {
    // The id 258 does not fit in one byte, so the comparison below also pins the byte order.
    const std::vector<PendingNotification> one{
        {{.Id = 258, .Title = "Hi", .Data = "d", .BadgeNumber = 1}, LocalDateTime{}, true, 24h}};
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    const std::string head = "\1\0\0\0\1\2\1\0\0\2Hi\0"s;
    const std::string tail = "\1\0\0\0\x00\x80\xb5\xf7\xf5\x7f\x9f\x08\1\x80\x51\1\0\0\0\0\0"s;
    // The leading byte is the version. The data text sits between head and tail and exists only
    // from version 1 on.
    const std::string bytes = "\1" + head + "\1d" + tail;
    DefaultSerializer serializer(File());
    const auto read = [&](const std::string& contents) {
        Engine::WriteFile(File(), contents, Engine::Durability::CacheOnly);
        return serializer.Deserialize();
    };
    serializer.Serialize(one);
    // Queues already on players' devices have this layout, so a change to it needs a new version
    // byte and a reader for the old one.
    EXPECT_EQ(Engine::ReadFile(File()), bytes);
    EXPECT_EQ(serializer.Deserialize(), one);
    EXPECT_EQ(read('\0' + head + tail).at(0).Notification.BadgeNumber, 1) << "the first version has no data";

    // A file cut off at any length, zero included, gives an empty queue and not a partly read one.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_TRUE(read(bytes.substr(0, length)).empty()) << length;
    // Counts and lengths far beyond the few bytes present must give an empty queue too.
    for (const std::string& bad :
         {"\1\xff\xff\xff\xff"s, "\1\xff\xff\xff\x7f"s, "\1\1\0\0\0\0\xff\xff\xff\xff\x07"s})
        EXPECT_TRUE(read(bad).empty());
}

}  // namespace
}  // namespace Testing
