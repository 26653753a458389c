// Notifications that wait inside the process, and so are shown only while the game is still running.
#pragma once

#include <map>

#include "platform/desktop/notifications/notification_display.h"
#include "platform/local_notifications.h"

namespace Platform {

// A desktop asks nobody for permission: it is granted once the game has asked, if there is a display.
class DesktopNotifications : public ILocalNotifications {
public:
    void Initialize(const NotificationSetup& setup) override;

    NotificationPermission Permission() const override;
    void RequestPermission() override;

    int Schedule(LocalNotification notification) override;
    void CancelScheduled(int id) override { _scheduled.erase(id); }
    void CancelAllScheduled() override { _scheduled.clear(); }
    const std::map<int, LocalNotification>& Scheduled() const { return _scheduled; }

    void DismissDisplayed(int id) override;
    void DismissAllDisplayed() override;
    void ClearBadge() override;

    // None can start the game.
    std::optional<LocalNotification> LastOpened() const override { return std::nullopt; }

private:
    void DeliverDue();
    void Deliver(const LocalNotification& notification);

    std::map<int, LocalNotification> _scheduled;
    std::multimap<int, INotificationDisplay::Ticket> _displayed;
    int _lastGivenId = 0;
    bool _wasDenied = false;
    Engine::Subscription _everyFrame;
};

}  // namespace Platform
