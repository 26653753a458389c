// Keeps the list of the player's friends in step with the backend.
#pragma once

#include "engine/tasks/task_scope.h"
#include "online/services/notifications_service_interface.h"
#include "online/services/playmates_service_interface.h"
#include "online/social/playmates_manager_interface.h"
#include "playmates/playmates.pb.h"

namespace Orvane {

class PlaymatesManager final : public IPlaymatesManager {
public:
    PlaymatesManager(IPlaymatesService& playmates, INotificationsService& notifications)
        : _playmatesService(playmates), _notificationsService(notifications) {}

    const std::vector<MSPlaymates::Friend>& Friends() const override { return _friends; }

    void Init() override;
    bool GetFriends() override;
    void FriendsAdd(const std::vector<std::string>& userIds) override;
    void FriendsRemove(const std::vector<std::string>& userIds) override;
    void FriendsAddByInviteCode(const std::string& inviteCode) override;
    void Dispose() override;

private:
    // A callback that fetches the list after a success, and reports a failure.
    auto RefreshOrReport(const char* errorPrefix);
    void ReportError(const char* prefix, int code);

    IPlaymatesService& _playmatesService;
    INotificationsService& _notificationsService;
    std::vector<MSPlaymates::Friend> _friends;
    bool _getFriendsRunning = false;
    Engine::Subscription _notified;
    Engine::TaskScope _callbacks;
};

}  // namespace Orvane
