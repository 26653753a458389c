// A sign-in provider that answers at once with whatever the test has put in it.
#pragma once

#include "online/session/social_data_provider_interface.h"

namespace Testing {

struct FakeSocialProvider final : Orvane::ISocialDataProvider {
    std::string SocialType() const override { return identity.SocialType; }
    const FriendIds& FriendsList() const override { return friends; }

    void Login(LoginCallback callback, bool) override {
        isLoggedIn = identity.IsFilled();
        callback(identity, isLoggedIn);
    }
    void Logout() override { isLoggedIn = false; }
    void CheckIsLoggedIn(const std::function<void(const std::string&, bool)>& callback) override {
        callback(SocialType(), isLoggedIn);
    }
    void GetFriends() override { ++friendRequests; }
    void Dispose() override {}

    Orvane::SocialData identity;
    FriendIds friends;
    bool isLoggedIn = false;
    int friendRequests = 0;
};

}  // namespace Testing
