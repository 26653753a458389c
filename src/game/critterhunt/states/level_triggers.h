// The three watchers that move a hidden-pet level on: to a win, to a loss, and one miss nearer to that.
#pragma once

#include "engine/core/message_broker.h"
#include "engine/scope/resolver.h"

namespace Orvane {
class IStateMachine;
}

namespace Tindra {

class ILevelManager;
class ILevelModel;
class IPlayerHealthModel;

// Recording the win is this trigger's task, not that of WinState, which only celebrates and
// leaves.
class GameWinTrigger final : public Engine::IStartable {
public:
    GameWinTrigger(ILevelModel& levelModel, ILevelManager& levelManager, Orvane::IStateMachine& stateMachine)
        : _levelModel(levelModel), _levelManager(levelManager), _stateMachine(stateMachine) {}

    void Start() override;

private:
    ILevelModel& _levelModel;
    ILevelManager& _levelManager;
    Orvane::IStateMachine& _stateMachine;
    // The callback captures this trigger, so the subscription must not outlive it; keeping it as a
    // member ties the two together.
    Engine::Subscription _subscription;
};

// Watches health alone and does not care what lowered it, so a miss needs no path of its own to a
// loss.
class GameLoseTrigger final : public Engine::IStartable {
public:
    GameLoseTrigger(IPlayerHealthModel& healthModel, Orvane::IStateMachine& stateMachine)
        : _healthModel(healthModel), _stateMachine(stateMachine) {}

    void Start() override;

private:
    IPlayerHealthModel& _healthModel;
    Orvane::IStateMachine& _stateMachine;
    Engine::Subscription _subscription;
};

// Does not decide whether the level is lost. It confirms the miss to the health model and plays an
// effect at the world position carried by the message.
class MissClickHandler final : public Engine::IStartable {
public:
    MissClickHandler(IPlayerHealthModel& healthModel, Engine::MessageBroker& broker)
        : _healthModel(healthModel), _broker(broker) {}

    void Start() override;

private:
    IPlayerHealthModel& _healthModel;
    Engine::MessageBroker& _broker;
    Engine::Subscription _subscription;
};

}  // namespace Tindra
