// Does the work of a scene change: clean-up, the empty scene, the contexts, the load and the progress.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tasks/task.h"
#include "frame/scenes/payload.h"

namespace Orvane {

class IContext;
class ISceneLifecycle;
class ProjectContext;

// A progress report sets only Progress.
struct SceneLoadingArgs {
    std::string SceneName;
    int SceneIndex = 0;
    bool Success = false;
    float Progress = 0;
};

class ISceneLoader : public IPayload {
public:
    using Callback = std::function<void(const SceneLoadingArgs&)>;

    // `callback` hears of every outcome: done, refused because another load runs, failed or cancelled. The
    // last two also reach whoever awaits the task.
    virtual Engine::Task<> LoadSceneAsync(std::string sceneName, Engine::CancellationToken token,
                                          Callback callback, Callback progressCallback) = 0;
    virtual Engine::Task<> ReloadSceneAsync(Engine::CancellationToken token, Callback callback,
                                            Callback progressCallback) = 0;
    virtual Engine::Task<> LoadEmptySceneAsync(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> DestroySceneContextAsync(Engine::CancellationToken token) = 0;
    virtual bool IsLoading() const = 0;
};

class SceneLoader final : public ISceneLoader {
public:
    SceneLoader(ProjectContext& projectContext, std::vector<std::string> sceneNames);

    Engine::Task<> LoadSceneAsync(std::string sceneName, Engine::CancellationToken token, Callback callback,
                                  Callback progressCallback) override;
    Engine::Task<> ReloadSceneAsync(Engine::CancellationToken token, Callback callback,
                                    Callback progressCallback) override;
    Engine::Task<> LoadEmptySceneAsync(Engine::CancellationToken token) override;
    Engine::Task<> DestroySceneContextAsync(Engine::CancellationToken token) override;
    bool IsLoading() const override { return _isLoading; }

    const Payloads& GetPayloads() const override { return _payloads; }
    void SetPayloads(Payloads payloads) override { _payloads = std::move(payloads); }

    static void LogRefusal(const std::string& sceneName);

private:
    using Report = std::function<void(float)>;

    Engine::Task<> ChangeSceneAsync(std::string sceneName, Engine::CancellationToken token, Report report);
    Engine::Task<> LeaveActiveSceneAsync(Engine::CancellationToken token);
    static Engine::Task<> LoadHeldBackAsync(std::string sceneName, Engine::CancellationToken token,
                                            Report report);

    Engine::Handle<ProjectContext> _projectContext;
    std::vector<std::string> _sceneNames;
    Payloads _payloads;
    Engine::Handle<IContext> _currentSceneContext;
    // Only ever compared with what the locator holds, since it dies with its scene.
    const ISceneLifecycle* _currentSceneLifecycle = nullptr;
    bool _isLoading = false;
};

}  // namespace Orvane
