// The hints and wands on the win screen, where a reward's stars land now that the top bar is gone.
#pragma once

#include "engine/scene/component.h"

namespace Tindra {

class UIConsumableBase;

class RewardCounters final : public Engine::Component {
public:
    RewardCounters(UIConsumableBase& hints, UIConsumableBase& wands) : _hints(hints), _wands(wands) {}

private:
    void OnEnable() override;

    UIConsumableBase& _hints;
    UIConsumableBase& _wands;
};

}  // namespace Tindra
