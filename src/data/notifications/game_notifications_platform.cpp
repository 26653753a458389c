/*
 * Translates between the game's GameNotification and the platform service's LocalNotification.
 * Scheduling builds a platform record from the game's fields and writes the id it gets back into
 * the caller's notification. Received and last opened ones come the other way, through
 * FromService. Asking for permission is a coroutine that waits until the service no longer reports
 * the answer as pending.
 */
#include "data/notifications/game_notifications_platform.h"

#include "engine/tasks/waits.h"
#include "frame/analytics/orvane_analytics.h"

namespace Orvane {
namespace {

using Platform::LocalNotification;

GameNotification FromService(const LocalNotification& notification) {
    // Positional, so the order here must follow the order of the fields in GameNotification.
    return {notification.id, notification.title, notification.body, notification.data, notification.badge};
}

}  // namespace

GameNotificationsPlatform::GameNotificationsPlatform(const Platform::NotificationSetup& setup)
    : _service(Platform::Get<Platform::ILocalNotifications>()), _channelId(setup.channelId) {
    _service.Initialize(setup);
    // The handler captures this, so the object must stay at its address while the subscription
    // lives.
    _received = _service.OnReceived.Subscribe([this](const LocalNotification& notification) {
        NotificationReceived.Raise(FromService(notification));
    });
}

void GameNotificationsPlatform::ScheduleNotification(GameNotification& notification,
                                                     LocalDateTime deliveryTime, bool isRepeated,
                                                     std::chrono::seconds repeatInterval) {
    // An interval given for a notification that does not repeat is dropped here, so the service
    // sees one only when isRepeated is set.
    notification.Id = _service.Schedule({
        .id = notification.Id,
        .title = notification.Title,
        .body = notification.Body,
        .data = notification.Data,
        .badge = notification.BadgeNumber,
        .channelId = _channelId,
        .smallIcon = "icon_small",
        .largeIcon = "icon_large",
        .fireTime = deliveryTime,
        .repeatInterval = isRepeated ? std::optional(repeatInterval) : std::nullopt,
    });
}

std::optional<GameNotification> GameNotificationsPlatform::GetLastNotification() const {
    const auto last = _service.LastOpened();
    return last ? std::optional(FromService(*last)) : std::nullopt;
}

Engine::Task<bool> GameNotificationsPlatform::RequestNotificationPermission(Engine::CancellationToken token) {
    const auto isAnswered = [this] {
        return _service.Permission() != Platform::NotificationPermission::Pending;
    };
    _service.RequestPermission();
    // Analytics hear only of an answer that had to be waited for. When the permission was settled
    // earlier, the result comes back at once and nothing is reported.
    if (!isAnswered()) {
        co_await Engine::WaitUntil(isAnswered, token);
        OrvaneAnalytics::LocalNotificationsRequestClick(CheckIfPermissionGranted() ? 1 : 0);
    }
    co_return CheckIfPermissionGranted();
}

}  // namespace Orvane
