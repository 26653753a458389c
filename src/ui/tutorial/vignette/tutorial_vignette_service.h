// Highlights an object of the scene, named by its id, by darkening all around it.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/tasks/task.h"

namespace Orvane {

class IGameObjectIdService;
class IUIManager;

class ITutorialVignetteService {
public:
    virtual ~ITutorialVignetteService() = default;

    // Waits for the id to be registered, however long that takes. Cancelled, it ends quietly.
    virtual Engine::Task<> HighlightObjectAsync(std::string id, Engine::CancellationToken token,
                                                Engine::Vec2 sizeDelta, Engine::Vec2 offset) = 0;
    virtual Engine::Task<> HideHighlightingAsync(Engine::CancellationToken token) = 0;
};

class TutorialVignetteService final : public ITutorialVignetteService {
public:
    TutorialVignetteService(IGameObjectIdService& idService, IUIManager& uiManager)
        : _idService(idService), _uiManager(uiManager) {}

    Engine::Task<> HighlightObjectAsync(std::string id, Engine::CancellationToken token,
                                        Engine::Vec2 sizeDelta, Engine::Vec2 offset) override;
    Engine::Task<> HideHighlightingAsync(Engine::CancellationToken token) override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    IGameObjectIdService& _idService;
    IUIManager& _uiManager;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
