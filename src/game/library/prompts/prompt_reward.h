// The gift with which a prompt thanks the player: how it is shown, and how it is given.
#pragma once

#include <any>
#include <string>

#include "engine/scene/component.h"

namespace config_game {
class Reward;
}

namespace Orvane {
struct PopupEmblem;
}

namespace Tindra {

class RewardLabel;

class PromptReward final : public Engine::Component {
public:
    PromptReward(RewardLabel& rewardHolder, Engine::Object& noRewardImage)
        : _rewardHolder(rewardHolder), _noRewardImage(noRewardImage) {}

    // Takes a view's value. Anything but a reward that gives something shows the emblem.
    void Show(const std::any& value);

private:
    RewardLabel& _rewardHolder;
    Engine::Object& _noRewardImage;
};

PromptReward& BuildPromptReward(Engine::Object& card, const Orvane::PopupEmblem& emblem);

// `source` is the earn category.
void GrantPromptReward(const config_game::Reward& reward, const std::string& source);

}  // namespace Tindra
