/*
 * Mirrors the server's notifications in an inbox. Init replaces its contents with the fetched
 * lists and subscribes to pushes, which append to it. A confirmed entry leaves only after the
 * server has answered, and a failed request reports an error and changes nothing.
 */
#include "online/services/notifications_manager.h"

#include "engine/log/logger.h"

namespace Orvane {
namespace {

using MSNotifications::NotificationsResponse;

const Engine::Logger cLog{"NotificationsManager"};

}  // namespace

void NotificationsManager::Init() {
    _service.GetNotifications(_callbacks.Guard([this](int code, const NotificationsResponse* all) {
        if (!all) return ReportError(code, fmt::format("error while getting notifications code: {0}", code));
        _inbox.Replace(all->globalnotifications(), all->notifications());
    }));
    _pushes = _service.OnNewNotifications.Subscribe([this](const NotificationsResponse& batch) {
        _inbox.Append(batch.globalnotifications(), batch.notifications());
    });
}

void NotificationsManager::Dispose() {
    // Answers and pushes are cut off before the inbox is cleared, so that neither can fill it
    // again.
    _callbacks.EndAll();
    _pushes.Reset();
    _inbox.Clear();
}

void NotificationsManager::ConfirmNotification(const std::string& notificationID, bool isGlobal) {
    _service.ConfirmNotification(
        notificationID, isGlobal,
        _callbacks.Guard([this, notificationID, isGlobal](int code, const auto* response) {
            if (!response)
                return ReportError(code, fmt::format("failed to confirm notification code: {0}", code));
            // Removed first, so a handler of the event no longer finds it in the lists.
            _inbox.Remove(notificationID, isGlobal);
            OnNotificationsConfirmed.Raise(notificationID, isGlobal);
        }));
}

void NotificationsManager::ReportError(int code, const std::string& message) {
    OnNotificationManagerError.Raise(code, message);
    cLog.Warn(message);
}

}  // namespace Orvane
