// Fetches and confirms the server's notifications, and passes on those that it pushes.
#pragma once

#include "online/services/notifications_service_interface.h"
#include "online/transport/service_abstract.h"

namespace Orvane {

// Has no fields of its own. Subscribers attach to the event inherited from INotificationsService,
// and so don't need this class.
class NotificationsService final : public ServiceAbstract, public INotificationsService {
public:
    static constexpr const char* SetPushTokenMethod = "/notifications/SetPushToken";
    static constexpr const char* GetNotificationsMethod = "/notifications/GetNotifications";
    // The constant's name and its path put the words in a different order, so search for both.
    static constexpr const char* NotificationsConfirmMethod = "/notifications/ConfirmNotification";

    explicit NotificationsService(const ServiceContext& context);

    void SetPushToken(const std::string& deviceToken,
                      ResponseCallback<MSNotifications::SetPushTokenResponse> callback) override;
    void GetNotifications(ResponseCallback<MSNotifications::NotificationsResponse> callback) override;
    void ConfirmNotification(
        const std::string& notificationID, bool isGlobal,
        ResponseCallback<MSNotifications::ConfirmNotificationResponse> callback) override;

    using ServiceAbstract::Notify;
    // Without the using line above, this override would hide the other Notify overloads of
    // ServiceAbstract from calls made on this class.
    void Notify(const MSEvents::Event& serverEvent) override;
};

}  // namespace Orvane
