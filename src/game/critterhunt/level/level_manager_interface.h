// Loads a hidden-pet level into the scene, restarts it, completes it, and leaves for the main screen.
#pragma once

#include <exception>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "game/critterhunt/level/level_config_provider.h"

namespace Tindra {

class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    // At every load, those of restarts included, once the level's view and the HUD are there.
    Engine::Event<> OnLevelStarted;
    Engine::Event<> OnLevelEnded;
    // Once the level is loaded again.
    Engine::Event<> OnRestartLevel;

    // Null until a load has begun.
    virtual const LevelConfigPtr& CurrentLevelConfig() const = 0;
    virtual int CurrentLevelId() const = 0;

    // These three fail for a level that is unknown, unplayable or unreadable.
    virtual Engine::Task<> LoadCurrentLevel(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> LoadLevel(int levelId, Engine::CancellationToken token) = 0;
    virtual Engine::Task<> RestartLevel(Engine::CancellationToken token) = 0;
    virtual void CompleteCurrentLevel() = 0;

    // False during a scene change, and once a return has begun.
    virtual bool CanReturnToMeta() const = 0;
    // Only the first call counts. It waits for a scene change that is under way.
    virtual void ReturnToMeta() = 0;
};

}  // namespace Tindra
