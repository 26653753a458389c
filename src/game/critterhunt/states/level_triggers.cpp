/*
 * Turns changes in the level into state changes. Each Start makes one subscription: progress leads
 * to WinState, health to LoseState, and a missed click goes to the health model, whose value can
 * in turn set off the lose trigger.
 */
#include "game/critterhunt/states/level_triggers.h"

#include "frame/state_machine/state_machine.h"
#include "game/critterhunt/common/hog_messages.h"
#include "game/critterhunt/effects/hog_pool_factory.h"
#include "game/critterhunt/level/level_manager_interface.h"
#include "game/critterhunt/level/level_model.h"
#include "game/critterhunt/level/player_health_model.h"
#include "game/critterhunt/states/lose_state.h"
#include "game/critterhunt/states/win_state.h"

namespace Tindra {

void GameWinTrigger::Start() {
    _subscription = _levelModel.NormalizedProgress().Subscribe([this](float progress) {
        // Progress of 0.9 does nothing; 1 wins. The win is recorded before the state changes, so
        // WinState begins with the saved progress already moved on.
        if (progress < 1) return;
        _levelManager.CompleteCurrentLevel();
        std::ignore = _stateMachine.GoTo<WinState>();
    });
}

void GameLoseTrigger::Start() {
    _subscription = _healthModel.Health().Subscribe([this](int health) {
        // Health of 1 still plays on and 0 loses. The infinite flag is read at each change of
        // health, not once at the start.
        if (health < 1 && !_healthModel.IsInfiniteHealth().Value())
            std::ignore = _stateMachine.GoTo<LoseState>();
    });
}

void MissClickHandler::Start() {
    _subscription = _broker.Subscribe<MissClickMsg>([this](const MissClickMsg& miss) {
        _healthModel.ConfirmMissClick();
        MissClickVfx& effect = HogPoolFactory::SpawnMissClickFx();
        effect.GetTransform().SetPosition(miss.WorldPosition);
        effect.PlayAnimation();
    });
}

}  // namespace Tindra
