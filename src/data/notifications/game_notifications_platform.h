// The device's local notifications in the game's own terms.
#pragma once

#include "data/notifications/game_notification.h"
#include "engine/tasks/task.h"
#include "platform/local_notifications.h"

namespace Orvane {

// Constructing it initializes the service and starts listening. It is bound to its address by the
// handler that raises NotificationReceived, so it is built in place and not moved.
class GameNotificationsPlatform final {
public:
    explicit GameNotificationsPlatform(const Platform::NotificationSetup& setup);

    // Stores the id that was used in the notification.
    void ScheduleNotification(GameNotification& notification, LocalDateTime deliveryTime, bool isRepeated,
                              std::chrono::seconds repeatInterval);
    void CancelNotification(int id) { _service.CancelScheduled(id); }
    void DismissNotification(int id) { _service.DismissDisplayed(id); }
    void CancelAllScheduledNotifications() { _service.CancelAllScheduled(); }
    void DismissAllDisplayedNotifications() { _service.DismissAllDisplayed(); }
    std::optional<GameNotification> GetLastNotification() const;
    void OnForeground() { _service.ClearBadge(); }

    // An answer that is still pending counts as not granted.
    bool CheckIfPermissionGranted() const {
        return _service.Permission() == Platform::NotificationPermission::Granted;
    }
    // Whether it was granted.
    Engine::Task<bool> RequestNotificationPermission(Engine::CancellationToken token);

    Engine::Event<const GameNotification&> NotificationReceived;

private:
    // Borrowed from the platform's registry, not owned, so it has to outlive this object.
    Platform::ILocalNotifications& _service;
    std::string _channelId;
    // Members are destroyed in reverse order, so this goes before the event that its handler
    // raises.
    Engine::Subscription _received;
};

}  // namespace Orvane
