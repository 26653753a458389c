// Notices the moments at which the player may want help, so that the rewarded timer can come early.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"

namespace Tindra {

class CoreTrigger;
class EaselController;
class RewardedTimer;
class UIConsumableController;

// It runs the triggers that the configuration enables, for as long as it lives.
class CoreTriggerController final {
public:
    struct Sources {
        const EaselController& easel;
        const UIConsumableController& consumables;
        const RewardedTimer& rewardedTimer;
    };

    explicit CoreTriggerController(const Sources& sources);
    ~CoreTriggerController();

    Engine::Event<> OnTriggered;

private:
    std::vector<std::unique_ptr<CoreTrigger>> _triggers;
};

}  // namespace Tindra
