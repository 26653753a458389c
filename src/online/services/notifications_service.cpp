/*
 * Turns calls into requests to the notifications backend and its pushed events into
 * OnNewNotifications. Requests fill a protobuf message and hand it to Call with the caller's
 * callback, so answers go to whoever asked. Pushes enter through Notify and reach all subscribers.
 * No notification is stored here.
 */
#include "online/services/notifications_service.h"

#include "events/base_events.pb.h"
#include "frame/app/app_data.h"
#include "notifications/notifications.pb.h"
#include "protocol/utf8_repair.h"

namespace Orvane {
namespace {

using namespace MSNotifications;

const Engine::Logger cLog{"NotificationsService"};

}  // namespace

NotificationsService::NotificationsService(const ServiceContext& context) : ServiceAbstract(context, cLog) {}

void NotificationsService::SetPushToken(const std::string& deviceToken,
                                        ResponseCallback<SetPushTokenResponse> callback) {
    SetPushTokenRequest request;
    // Protobuf expects valid UTF-8 in string fields, and the token and device id come from outside
    // the protocol, so both are repaired before they are set.
    request.set_pushtoken(RepairUtf8(deviceToken));
    request.set_deviceid(RepairUtf8(CurrentAppData().DeviceID()));
    Call({.request = {.MethodPath = SetPushTokenMethod},
          .info = "set push token",
          .running = "set push token is already running"},
         request, std::move(callback));
}

void NotificationsService::GetNotifications(ResponseCallback<NotificationsResponse> callback) {
    // The request message is empty: despite the log text, it names no user.
    Call({.request = {.MethodPath = GetNotificationsMethod},
          .info = "get notifications by user id",
          .running = "get notifications by user id is already running"},
         GetNotificationsRequest(), std::move(callback));
}

void NotificationsService::ConfirmNotification(const std::string& notificationID, bool isGlobal,
                                               ResponseCallback<ConfirmNotificationResponse> callback) {
    ConfirmNotificationRequest request;
    request.set_notificationid(notificationID);
    request.set_isglobal(isGlobal);
    Call({.request = {.MethodPath = NotificationsConfirmMethod},
          .info = "notification confirm",
          .running = "notifications confirm is already running"},
         request, std::move(callback));
}

void NotificationsService::Notify(const MSEvents::Event& serverEvent) {
    // Personal and global events carry the same kind of payload, so both go to one event, and
    // subscribers tell them apart by the list that is filled. Any other type is logged and
    // dropped.
    if (serverEvent.type() != MSEvents::ETNotifications &&
        serverEvent.type() != MSEvents::ETGlobalNotifications)
        return LogUnsupportedEvent(cLog, serverEvent);
    Relay(serverEvent.payload(), OnNewNotifications);
}

}  // namespace Orvane
