// Keeps the main screen's counters in step with the inventory, and flies granted hints and wands to them.
#pragma once

#include <vector>

#include "config_game/config_reward.pb.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "protocol/namespaces.h"

namespace Tindra {

class UIConsumableBase;

class UITopHeaderController final : public Engine::Component {
public:
    // The counters lie below its own object.
    explicit UITopHeaderController(std::vector<UIConsumableBase*> consumables)
        : _consumables(std::move(consumables)) {}

    void SyncValues() const;
    // For a reward that is in the inventory already.
    void OnShareRewards(const MSConfigGame::Reward& reward) { Start(DropStarsAsync(reward)); }

private:
    void OnCreate() override;
    void OnEnable() override { SyncValues(); }

    Engine::Task<> DropStarsAsync(MSConfigGame::Reward reward);

    std::vector<UIConsumableBase*> _consumables;
};

}  // namespace Tindra
