// The state in which a hidden-pet level is loaded and played.
#pragma once

#include "frame/state_machine/state.h"

namespace Orvane {
class ICommandExecutor;
}

namespace Tindra {

class IGameInteractionService;
class ILevelManager;
class IMusicService;

enum class GameplayStateType {
    Load = 0,
    Restart = 1,
    Ignore = 2,  // After a revive the level stays as it is.
};

struct GameplayStatePayload {
    GameplayStateType Type = GameplayStateType::Load;
    int LevelId = 0;  // For `Load`.
};

class GameplayState final : public Orvane::IPayloadState<GameplayStatePayload> {
public:
    GameplayState(IGameInteractionService& interaction, Orvane::ICommandExecutor& commandExecutor,
                  ILevelManager& levelManager, IMusicService& musicService)
        : _interaction(interaction),
          _commandExecutor(commandExecutor),
          _levelManager(levelManager),
          _musicService(musicService) {}

    // A level that does not load is logged, and leads back to the main screen.
    Engine::Task<> Enter(GameplayStatePayload payload, Engine::CancellationToken token) override;
    Engine::Task<> Exit(Engine::CancellationToken) override { return {}; }

private:
    Engine::Task<> PrepareLevelAsync(GameplayStatePayload payload, Engine::CancellationToken token);

    IGameInteractionService& _interaction;
    Orvane::ICommandExecutor& _commandExecutor;
    ILevelManager& _levelManager;
    IMusicService& _musicService;
};

}  // namespace Tindra
