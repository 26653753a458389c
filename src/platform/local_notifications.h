// The device's service that shows a notification at a set time, also while the game is in the background.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/adapters.h"

namespace Platform {

struct NotificationSetup {
    bool showsAlert = false;
    bool showsBadge = false;
    bool playsSound = false;
    bool vibrates = false;

    std::string channelId;
    std::string channelName;
    std::string channelDescription;
};

struct LocalNotification {
    std::optional<int> id;
    std::string title;
    std::string body;
    std::string data;
    int badge = 0;
    bool showsInForeground = true;

    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
    std::chrono::local_time<std::chrono::milliseconds> fireTime{};
    std::optional<std::chrono::seconds> repeatInterval;
};

enum class NotificationPermission { NotAsked, Pending, Granted, Denied };

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;

    virtual void Initialize(const NotificationSetup& setup) = 0;

    virtual NotificationPermission Permission() const = 0;
    // The permission is pending until the player has answered, unless the answer is known at once.
    virtual void RequestPermission() = 0;

    // Takes the place of a scheduled one with the same id. Without an id it gets one; either is returned.
    virtual int Schedule(LocalNotification notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelAllScheduled() = 0;

    virtual void DismissDisplayed(int id) = 0;
    virtual void DismissAllDisplayed() = 0;
    virtual void ClearBadge() = 0;

    // The one from which the player last opened the game.
    virtual std::optional<LocalNotification> LastOpened() const = 0;

    // One was delivered while the game runs.
    Engine::Event<const LocalNotification&> OnReceived;
};

}  // namespace Platform
