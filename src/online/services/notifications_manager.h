// Keeps the server's personal and global notifications: fetched once, then added to by pushes.
#pragma once

#include "engine/tasks/task_scope.h"
#include "notifications/notifications.pb.h"
#include "online/services/inbox.h"
#include "online/services/notifications_manager_interface.h"
#include "online/services/notifications_service_interface.h"

namespace Orvane {

class NotificationsManager final : public INotificationsManager {
public:
    // Keeps a reference and doesn't own the service, which must outlive the manager.
    explicit NotificationsManager(INotificationsService& notificationsService)
        : _service(notificationsService) {}

    // This is the live list: a push or a confirmation can change it, so don't hold iterators
    // across calls.
    const std::vector<Notification>& GlobalNotifications() const override { return _inbox.Global(); }
    const std::vector<Notification>& Notifications() const override { return _inbox.Personal(); }

    void ConfirmNotification(const std::string& notificationID, bool isGlobal) override;
    Engine::Subscription RegisterNotificationListener(int code, Listener listener) override {
        return _inbox.Listen(code, std::move(listener));
    }
    void Init() override;
    void Dispose() override;

private:
    void ReportError(int code, const std::string& message);

    INotificationsService& _service;
    // The events belong to the base class and so exist before this member is built. Both have the
    // same type, so the order matters: global first, then personal.
    Inbox<Notification, &Notification::notificationid, &Notification::code> _inbox{
        OnGlobalNotificationListUpdated, OnNotificationListUpdated};
    Engine::Subscription _pushes;
    // Declared after the inbox, and therefore destroyed before it, as is the push subscription.
    Engine::TaskScope _callbacks;
};

}  // namespace Orvane
