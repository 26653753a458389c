// A goal counts as paid once its window is queued. This pays it if the game quits before that window closes.
#pragma once

#include "engine/scene/component.h"
#include "game/shared/rewards/reward_requests.h"

namespace Tindra {

class UncollectedReward final : public Engine::Component {
public:
    explicit UncollectedReward(MSConfigGame::Reward reward) : _reward(std::move(reward)) {}

private:
    void OnQuit() override;

    MSConfigGame::Reward _reward;
};

}  // namespace Tindra
