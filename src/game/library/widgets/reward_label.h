// An icon and a count that stand for a reward, by the first thing in it.
#pragma once

#include "engine/scene/component.h"

namespace config_game {
class Reward;
}

namespace Engine {
class Icon;
class Text;
}  // namespace Engine

namespace Tindra {

class RewardLabel final : public Engine::Component {
public:
    RewardLabel(Engine::Icon& rewardIcon, Engine::Text& rewardCountText)
        : _rewardIcon(rewardIcon), _rewardCountText(rewardCountText) {}

    // False, and no change, when the reward is null or gives nothing.
    bool Show(const config_game::Reward* reward);

private:
    Engine::Icon& _rewardIcon;
    Engine::Text& _rewardCountText;
};

// Fills a row or a column, and sits on it.
RewardLabel& AddRewardLabel(Engine::Object& box, float iconSize);

}  // namespace Tindra
