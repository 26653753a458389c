/*
 * Keeps a copy of the friends list by loading it whole again after a change, and never edits it in
 * place. Notifications from the server, once Init has subscribed to them, and successful requests
 * to add or remove friends all lead to GetFriends, which lets one load run at a time. Failures
 * meet in ReportError.
 */
#include "online/social/playmates_manager.h"

#include "engine/log/logger.h"
#include "notifications/notifications.pb.h"

namespace Orvane {
namespace {

using namespace MSNotifications;

const Engine::Logger cLog{"PlaymatesManager"};

bool IsAboutFriends(const Notification& notification) {
    const int code = notification.code();
    return code == NotificationsTypeFriendRequest || code == NotificationsTypeFriendAccept ||
           code == NotificationsTypeFriendRemove;
}

}  // namespace

// The generic lambda fits the response types of several requests. It keeps only the pointer to the
// prefix, so pass a literal. As the return type is deduced, this must stand above its callers.
auto PlaymatesManager::RefreshOrReport(const char* errorPrefix) {
    return _callbacks.Guard([this, errorPrefix](int code, const auto* response) {
        if (!response) return ReportError(errorPrefix, code);
        GetFriends();
    });
}

void PlaymatesManager::Init() {
    _notified =
        _notificationsService.OnNewNotifications.Subscribe([this](const NotificationsResponse& batch) {
            // One reload serves the whole batch, however many of its notifications are about
            // friends.
            if (std::ranges::any_of(batch.notifications(), IsAboutFriends)) GetFriends();
        });
}

bool PlaymatesManager::GetFriends() {
    // False means that a load is already running and no request was sent.
    if (std::exchange(_getFriendsRunning, true)) return false;
    _playmatesService.FriendsList(
        /*inDetails=*/true,
        _callbacks.Guard([this](int code, const MSPlaymates::FriendsListResponse* response) {
            // Reset before anything else, so that a failure does not block later loads and a
            // listener may start one.
            _getFriendsRunning = false;
            if (!response) return ReportError("error while getting playmates. code ", code);
            _friends.assign(response->friends().begin(), response->friends().end());
            OnFriendListUpdated.Raise();
        }));
    return true;
}

void PlaymatesManager::FriendsAdd(const std::vector<std::string>& userIds) {
    _playmatesService.FriendsAdd(userIds, RefreshOrReport("error while adding playmates. code "));
}

void PlaymatesManager::FriendsRemove(const std::vector<std::string>& userIds) {
    _playmatesService.FriendsRemove(userIds, RefreshOrReport("error while removing playmates. code "));
}

void PlaymatesManager::FriendsAddByInviteCode(const std::string& inviteCode) {
    _playmatesService.FriendsAddByInviteCodes(
        {inviteCode}, _callbacks.Guard([this](int code, const auto* response) {
            if (!response) return ReportError("error while activating invite code. code ", code);
            // Raised before the reload, so listeners still see the old list.
            OnFriendsAddByInviteCodeDone.Raise();
            GetFriends();
        }));
}

void PlaymatesManager::Dispose() {
    // Unsubscribes first, so that no notification starts a load once the callbacks have ended.
    _notified.Reset();
    _callbacks.EndAll();
}

void PlaymatesManager::ReportError(const char* prefix, int code) {
    // The prefixes end in "code ", so code 7 gives "error while getting playmates. code 7".
    const std::string message = prefix + std::to_string(code);
    OnFriendsManagerError.Raise(ServiceType::Friends, code, message);
    cLog.Error(message);
}

}  // namespace Orvane
