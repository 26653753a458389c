// The reminders that the device shows by itself, as the game schedules them.
#pragma once

#include <functional>

#include "data/configs/config_types.h"
#include "data/notifications/game_notification.h"
#include "engine/tasks/task.h"

namespace Orvane {

class ILocalPushNotificationsManager {
public:
    // By event name.
    using Table = ConfigMap<MSConfigGame::LocalPushNotification>;

    virtual ~ILocalPushNotificationsManager() = default;

    // Only the first call counts.
    virtual void Initialize() = 0;

    // Before Initialize these throw std::logic_error.
    virtual GameNotification CreateNotification() const = 0;
    // Gives the queue's new entry, which is valid until the queue next changes.
    virtual PendingNotification& ScheduleNotification(GameNotification notification,
                                                      LocalDateTime deliveryTime, bool isRepeated,
                                                      std::chrono::seconds repeatInterval) = 0;
    virtual void CancelNotification(int notificationId) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(int notificationId) = 0;
    virtual void DismissAllNotifications() = 0;
    // The one that opened the game.
    virtual std::optional<GameNotification> GetLastNotification() const = 0;
    // With the next of the event's texts. An event that is missing or disabled is passed over.
    virtual void ScheduleSpecificNotification(const std::string& eventName, const Table& table) = 0;

    // Before Initialize nobody is asked, the callback is not called, and nothing is granted.
    virtual void AskForNotificationPermission(std::function<void(bool granted)> onResult) = 0;
    virtual Engine::Task<> AskForNotificationPermissionV2Async(Engine::CancellationToken token) = 0;
    virtual bool CheckIfPermissionGranted() const = 0;
};

}  // namespace Orvane
