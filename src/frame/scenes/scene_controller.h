// The one way to change scenes, bound in the locator as ISceneController.
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/tasks/task.h"
#include "frame/scenes/payload.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_names.h"

namespace Orvane {

class ISceneLoader;
class ProjectContext;

// A change belongs to the controller and outlives the scene that asked for it. So do not hand it a token
// that dies with that scene.
class ISceneController : public IPayload {
public:
    virtual void Init(ProjectContext& projectContext) = 0;

    // While this holds, whoever would start a change ignores the request.
    virtual bool IsInTransition() const = 0;
    virtual const std::string& PrevSceneName() const = 0;

    // Behind the transition screen. One that fails leads back to the main scene, and then throws.
    virtual Engine::Task<> NavigateToSceneAsync(std::string sceneName,
                                                Engine::CancellationToken token = {}) = 0;
    virtual Engine::Task<> ReloadSceneAsync(Engine::CancellationToken token = {}) = 0;

    // For the start-up and the restart, which bring their own screens.
    virtual Engine::Task<> LoadSceneAsync(std::string sceneName, Engine::CancellationToken token) = 0;
    virtual Engine::Task<> LoadEmptySceneAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> DestroySceneContextAsync(Engine::CancellationToken token) = 0;
    virtual void SetIsReloading(bool isReloading) = 0;
    virtual void SetIsStarting(bool isStarting) = 0;

    Engine::Event<> OnSceneLoading;
    Engine::Event<float> OnSceneLoadingProgress;
    Engine::Event<bool> OnSceneLoaded;
};

class SceneController final : public ISceneController {
public:
    // The transition screen slides in before a change, and lingers after it.
    static constexpr auto cShowDelay = std::chrono::milliseconds(250);
    static constexpr auto cHideDelay = std::chrono::milliseconds(300);

    SceneController();
    ~SceneController() override;

    void Init(ProjectContext& projectContext) override;

    bool IsInTransition() const override { return _isLoading || _isReloading || _isStarting; }
    bool IsNavigating() const { return _isLoading; }
    const std::string& PrevSceneName() const override { return _prevSceneName; }

    Engine::Task<> NavigateToSceneAsync(std::string sceneName, Engine::CancellationToken token = {}) override;
    Engine::Task<> ReloadSceneAsync(Engine::CancellationToken token = {}) override;
    Engine::Task<> LoadSceneAsync(std::string sceneName, Engine::CancellationToken token) override;
    Engine::Task<> LoadEmptySceneAsync(Engine::CancellationToken token) override;
    Engine::Task<> DestroySceneContextAsync(Engine::CancellationToken token) override;
    void SetIsReloading(bool isReloading) override { _isReloading = isReloading; }
    void SetIsStarting(bool isStarting) override { _isStarting = isStarting; }

    const Payloads& GetPayloads() const override;
    void SetPayloads(Payloads payloads) override;

    Engine::TaskScope& Tasks() { return _tasks; }

    // A navigation failed, and so did the way back to the main scene.
    Engine::Event<> OnRecoveryFailed;

private:
    Engine::Task<> LoadOrRecoverAsync(std::string sceneName, Engine::CancellationToken token);
    Engine::Task<> RecoverAsync();

    std::unique_ptr<ISceneLoader> _sceneLoader;
    std::string _prevSceneName;
    bool _isLoading = false;
    bool _isStarting = false;
    bool _isReloading = false;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
