// The server's notifications for the player, each kept until its confirmation has been taken.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "protocol/namespaces.h"

namespace notifications {
class Notification;
}

namespace Orvane {

class INotificationsManager {
public:
    using Notification = MSNotifications::Notification;
    using Listener = std::function<void(const Notification&)>;

    virtual ~INotificationsManager() = default;

    virtual const std::vector<Notification>& GlobalNotifications() const = 0;
    virtual const std::vector<Notification>& Notifications() const = 0;

    // The outcome comes through the events.
    virtual void ConfirmNotification(const std::string& notificationID, bool isGlobal) = 0;
    // Hears of the pushed notifications of that code. Ending the subscription unregisters it.
    virtual Engine::Subscription RegisterNotificationListener(int code, Listener listener) = 0;

    // Fetches the notifications, and follows the pushes from then on.
    virtual void Init() = 0;
    virtual void Dispose() = 0;

    Engine::Event<> OnNotificationListUpdated;
    Engine::Event<> OnGlobalNotificationListUpdated;
    Engine::Event<int, const std::string&> OnNotificationManagerError;  // the code and a message
    Engine::Event<const std::string&, bool> OnNotificationsConfirmed;   // the id, and whether it is global
};

}  // namespace Orvane
