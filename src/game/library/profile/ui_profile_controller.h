// The head of My Works: the player's avatar, greeting and invite code, over the two tabs.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Engine {
class Text;
}

namespace Tindra {

class UIFriendAvatar;
class UIMyWorkController;
class UIProfileTabs;

class UIProfileController final : public Engine::Component {
public:
    struct Refs {
        UIMyWorkController& myWork;
        Engine::Text& labelProfileName;
        // Holds the code and the words that say what it is.
        Engine::Object& inviteCodeLine;
        Engine::Text& labelInviteCode;
        UIFriendAvatar& selfAvatar;
        Engine::Object& defaultAvatar;
        UIProfileTabs& tabs;
    };

    explicit UIProfileController(const Refs& refs) : _refs(refs) {}

private:
    void OnCreate() override;
    void OnEnable() override { ShowProfile(); }
    void ShowProfile();
    Engine::Task<> GetAvatarAsync(std::string url, Engine::CancellationToken token);
    void TabsOnOnTabSelected(int index) const;

    Refs _refs;
    Engine::CancellationTokenSource _avatarRequest;
};

}  // namespace Tindra
