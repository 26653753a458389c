// The reminders that the device shows by itself, as the game schedules them.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "data/configs/config_types.h"

namespace Orvane {

struct GameNotification {
    std::optional<int> Id;
};

class ILocalPushNotificationsManager {
public:
    // By event name.
    using Table = ConfigMap<MSConfigGame::LocalPushNotification>;

    virtual ~ILocalPushNotificationsManager() = default;

    // Before anything else. Only the first call counts.
    virtual void Initialize() = 0;
    // The one that opened the game.
    virtual std::optional<GameNotification> GetLastNotification() const = 0;
    virtual void ScheduleSpecificNotification(const std::string& eventName, const Table& table) = 0;

    virtual void AskForNotificationPermission(std::function<void(bool granted)> onResult) = 0;
    virtual bool CheckIfPermissionGranted() const = 0;
};

}  // namespace Orvane
