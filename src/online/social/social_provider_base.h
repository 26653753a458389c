// What the sign-in providers share: the one sign-in under way, and the friends last loaded.
#pragma once

#include "engine/core/runtime.h"
#include "engine/tasks/task_scope.h"
#include "online/session/social_data_provider_interface.h"

namespace Orvane {

class SocialProviderBase : public ISocialDataProvider {
public:
    const FriendIds& FriendsList() const final { return _friendsList; }

    void CheckIsLoggedIn(const std::function<void(const std::string&, bool)>& callback) final {
        callback(SocialType(), IsLoggedIn());
    }

    void Dispose() override {
        _onSocialData = nullptr;
        _tasks.EndAll();
    }

protected:
    virtual bool IsLoggedIn() const = 0;

    // False while another sign-in is under way.
    bool TryBeginLogin(LoginCallback callback) {
        if (_onSocialData) return false;
        _onSocialData = std::move(callback);
        return true;
    }
    void SucceedLogin(const SocialData& socialData) { Engine::CallOnce(_onSocialData, socialData, true); }
    void FailLogin() { Engine::CallOnce(_onSocialData, SocialData{.SocialType = SocialType()}, false); }

    void SetFriends(std::vector<std::string> friends) {
        _friendsList = std::move(friends);
        OnFriendsListUpdated.Raise();
    }

    // For the outside service's answers, which may come after the disposal.
    auto Guard(auto callback) { return _tasks.Guard(std::move(callback)); }

    static std::int64_t MillisecondsSince(Engine::Seconds start) {
        return std::chrono::round<std::chrono::milliseconds>(Engine::Time::Real() - start).count();
    }

private:
    LoginCallback _onSocialData;
    FriendIds _friendsList;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
