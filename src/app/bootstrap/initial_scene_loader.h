// Chooses the first scene: the main one or, on a first launch that is configured so, straight into a picture.
#pragma once

#include <memory>

#include "app/bootstrap/game_setup.h"
#include "frame/scenes/scene_controller.h"

namespace Tindra {

// One way to open a first scene. Call Prepare before LoadSceneAsync, so that the payloads are in
// place when the scene loads.
class ISceneLoadingStrategy {
public:
    virtual ~ISceneLoadingStrategy() = default;

    virtual Engine::Task<> LoadSceneAsync(Engine::CancellationToken token) = 0;
    // Leaves the scene its payloads.
    virtual void Prepare() = 0;
};

// Serves as the fallback at start-up and as the only choice at a restart.
class MetaLoadingStrategy final : public ISceneLoadingStrategy {
public:
    explicit MetaLoadingStrategy(Orvane::ISceneController& sceneController)
        : _sceneController(sceneController) {}

    Engine::Task<> LoadSceneAsync(Engine::CancellationToken token) override;
    void Prepare() override;

private:
    Orvane::ISceneController& _sceneController;
};

// Owns its copies of the id and the picture, so only the scene controller has to outlive it.
class CoreLoadingStrategy final : public ISceneLoadingStrategy {
public:
    CoreLoadingStrategy(Orvane::ISceneController& sceneController, std::string targetMatchTypeId,
                        StartupPicture picture)
        : _sceneController(sceneController),
          _targetMatchTypeId(std::move(targetMatchTypeId)),
          _picture(picture) {}

    Engine::Task<> LoadSceneAsync(Engine::CancellationToken token) override;
    void Prepare() override;

private:
    Orvane::ISceneController& _sceneController;
    std::string _targetMatchTypeId;
    StartupPicture _picture;
};

class InitialSceneLoader final {
public:
    InitialSceneLoader(Orvane::ISceneController& sceneController, const GameHooks& hooks)
        : _sceneController(sceneController), _hooks(hooks) {}

    Engine::Task<> LoadSceneAsync(Engine::CancellationToken token) const;

private:
    // Never null: without a picture to start, it returns the strategy for the main scene.
    std::unique_ptr<ISceneLoadingStrategy> ChooseStrategy() const;

    Orvane::ISceneController& _sceneController;
    // The caller's own hooks, not a copy. They must last until the load has ended; Bootstrap
    // passes those in its _refs.
    const GameHooks& _hooks;
};

}  // namespace Tindra
