// The state that celebrates a hidden-pet level, and then leads back to the main screen.
#pragma once

#include "engine/core/message_broker.h"
#include "frame/state_machine/state.h"

namespace Orvane {
class IUIManager;
}

namespace Tindra {

class IGameInteractionService;
class ILevelManager;
class IMusicService;

// Expects the win to be recorded already, since GameWinTrigger calls CompleteCurrentLevel before
// it asks for this state.
class WinState final : public Orvane::ISimpleState {
public:
    WinState(Orvane::IUIManager& uiManager, IGameInteractionService& interaction, ILevelManager& levelManager,
             IMusicService& musicService, Engine::MessageBroker& broker)
        : _uiManager(uiManager),
          _interaction(interaction),
          _levelManager(levelManager),
          _musicService(musicService),
          _broker(broker) {}

    Engine::Task<> Enter(Engine::CancellationToken token) override;
    Engine::Task<> Exit(Engine::CancellationToken) override { return {}; }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    // Takes no token, so it does not depend on the one given to Enter, which has usually returned
    // by the time the ad ends.
    Engine::Task<> MoveToLobbyAsync();

    Orvane::IUIManager& _uiManager;
    IGameInteractionService& _interaction;
    ILevelManager& _levelManager;
    IMusicService& _musicService;
    Engine::MessageBroker& _broker;
    // Keeps the departure running after Enter. As the last member it is destroyed first, ahead of
    // the references the coroutine uses.
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
