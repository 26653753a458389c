// Shows the HUD for each load of a level, and takes it down for a restart.
#pragma once

#include "engine/scope/resolver.h"
#include "engine/tasks/task.h"

namespace Orvane {
class IUIManager;
}

namespace Tindra {

class GameplayHud;

class ILevelHudManager {
public:
    virtual ~ILevelHudManager() = default;

    virtual void ReleaseLevelHud() = 0;
    virtual Engine::Task<> CreateLevelHudAsync(Engine::CancellationToken token) = 0;
};

// Owns neither the UI manager, which must outlive it, nor the screen, which it asks that manager
// to create and destroy. A restart should release the old HUD before it creates the next, because
// creating overwrites the handle.
class LevelHudManager final : public ILevelHudManager, public Engine::IDisposable {
public:
    // The name under which Dispose releases the HUD's asset.
    static constexpr const char* LevelHudKey = "GameplayHud";

    explicit LevelHudManager(Orvane::IUIManager& uiManager) : _uiManager(uiManager) {}

    void ReleaseLevelHud() override;
    Engine::Task<> CreateLevelHudAsync(Engine::CancellationToken token) override;

    void Dispose() override;
    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Orvane::IUIManager& _uiManager;
    Engine::Handle<GameplayHud> _hud;
    // Destroyed before the handle, being declared after it.
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
