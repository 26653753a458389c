// The client of the backend's notifications service, which keeps messages for the player.
#pragma once

#include <string>

#include "engine/core/event.h"
#include "online/transport/response_callback.h"
#include "protocol/namespaces.h"

namespace notifications {
class ConfirmNotificationResponse;
class NotificationsResponse;
class SetPushTokenResponse;
}  // namespace notifications

namespace Orvane {

class INotificationsService {
public:
    virtual ~INotificationsService() = default;

    virtual void SetPushToken(const std::string& deviceToken,
                              ResponseCallback<MSNotifications::SetPushTokenResponse> callback) = 0;
    virtual void GetNotifications(ResponseCallback<MSNotifications::NotificationsResponse> callback) = 0;
    virtual void ConfirmNotification(
        const std::string& notificationID, bool isGlobal,
        ResponseCallback<MSNotifications::ConfirmNotificationResponse> callback) = 0;

    // A batch that the server pushed. Either list may be filled.
    Engine::Event<const MSNotifications::NotificationsResponse&> OnNewNotifications;
};

}  // namespace Orvane
