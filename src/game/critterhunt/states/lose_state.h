// The state in which a player without health chooses between a revive and a restart.
#pragma once

#include "frame/state_machine/state.h"

namespace Orvane {
class IStateMachine;
class IUIManager;
}  // namespace Orvane

namespace Tindra {

class IPlayerHealthModel;

class LoseState final : public Orvane::ISimpleState {
public:
    LoseState(Orvane::IUIManager& uiManager, Orvane::IStateMachine& stateMachine,
              IPlayerHealthModel& healthModel)
        : _uiManager(uiManager), _stateMachine(stateMachine), _healthModel(healthModel) {}

    Engine::Task<> Enter(Engine::CancellationToken token) override;
    Engine::Task<> Exit(Engine::CancellationToken) override { return {}; }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    void RestartLevel();
    Engine::Task<> RestoreLevel();
    void Revive();

    Orvane::IUIManager& _uiManager;
    Orvane::IStateMachine& _stateMachine;
    IPlayerHealthModel& _healthModel;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
