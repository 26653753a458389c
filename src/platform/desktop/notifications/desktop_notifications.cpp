/*
 * Holds scheduled notifications in memory and delivers them from the frame loop. Initialize
 * subscribes to an alarm that fires in the Tasks phase, and each firing delivers at most one due
 * notification. Delivery shows it if need be, keeps the display's ticket under its id for later
 * dismissal, and then tells the listeners.
 */
#include "platform/desktop/notifications/desktop_notifications.h"

#include "engine/core/runtime.h"
#include "engine/log/logger.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace Platform {
namespace {

using namespace Engine;

const Logger cLog{"DesktopNotifications"};

constexpr const char* cGrantedKey = "desktopNotificationsGranted";

struct NotificationAlarm final : System {
    void Tick(Phase phase) override {
        if (phase == Phase::Tasks) OnFrame.Raise();
    }
    Event<> OnFrame;
};

}  // namespace

void DesktopNotifications::Initialize(const NotificationSetup&) {
    _everyFrame = Runtime::Current().Get<NotificationAlarm>().OnFrame.Subscribe([this] { DeliverDue(); });
}

// The grant is saved in the preferences, while a denial lasts only as long as this object; a saved
// grant outweighs a denial.
NotificationPermission DesktopNotifications::Permission() const {
    if (Get<Preferences>().HasKey(cGrantedKey)) return NotificationPermission::Granted;
    return _wasDenied ? NotificationPermission::Denied : NotificationPermission::NotAsked;
}

void DesktopNotifications::RequestPermission() {
    _wasDenied = !Get<INotificationDisplay>().IsAvailable();
    if (_wasDenied) return cLog.Info("This desktop has no notification service");
    Get<Preferences>().SetInt(cGrantedKey, 1);
}

int DesktopNotifications::Schedule(LocalNotification notification) {
    // Ids that are in use are skipped: with 1 and 2 scheduled by the caller and none given yet,
    // the new id is 3. A notification that brings its own id replaces the one scheduled under it.
    while (!notification.id) {
        if (!_scheduled.contains(++_lastGivenId)) notification.id = _lastGivenId;
    }
    const int id = *notification.id;
    _scheduled.insert_or_assign(id, std::move(notification));
    return id;
}

// One id can have several tickets, since a repeating notification adds one each time it is shown.
void DesktopNotifications::DismissDisplayed(int id) {
    while (const auto shown = _displayed.extract(id)) Get<INotificationDisplay>().Close(shown.mapped());
}

void DesktopNotifications::DismissAllDisplayed() {
    while (!_displayed.empty()) DismissDisplayed(_displayed.begin()->first);
}

void DesktopNotifications::ClearBadge() {
    cLog.Debug("A desktop has no badge to clear");
}

// One a frame, since whoever hears of it may change the schedule.
void DesktopNotifications::DeliverDue() {
    if (_scheduled.empty()) return;
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Get<IClock>().LocalNow());
    // The map is ordered by id, so among several due the lowest id goes first, not the earliest
    // time.
    const auto due =
        std::ranges::find_if(_scheduled, [now](const auto& entry) { return entry.second.fireTime <= now; });
    if (due == _scheduled.end()) return;

    // A copy, because the entry is changed or erased before the listeners run.
    const LocalNotification notification = due->second;
    if (const auto interval = notification.repeatInterval.value_or(0s); interval > 0s) {
        // Moves to the first repeat after now and skips missed ones: due at 100 s, every 60 s, at
        // 250 s gives (150 / 60 + 1) * 60 = 180, so 280 s.
        due->second.fireTime += ((now - notification.fireTime) / interval + 1) * interval;
    } else {
        _scheduled.erase(due);
    }
    Deliver(notification);
}

void DesktopNotifications::Deliver(const LocalNotification& notification) {
    // The schedule has already moved on, so without permission this occurrence is dropped and
    // listeners hear nothing.
    if (Permission() != NotificationPermission::Granted) return;
    // With the game in focus, a notification not meant for the foreground only reaches the
    // listeners.
    if (notification.showsInForeground || !Runtime::Current().HasFocus()) {
        const auto ticket = Get<INotificationDisplay>().Show(notification.title, notification.body);
        if (!ticket)
            return cLog.Warn("The desktop did not show the notification \"{0}\"", notification.title);
        _displayed.emplace(*notification.id, *ticket);
    }
    OnReceived.Raise(notification);
}

}  // namespace Platform
