/*
 * Replaces the active scene in a fixed order of steps. LoadSceneAsync admits one change at a time
 * through _isLoading and turns each outcome into a callback, while ChangeSceneAsync does the work:
 * it leaves the old scene, destroys its context, sets up the new context, loads the scene and
 * initialises its lifecycle. The context and the lifecycle pointer are kept between changes, so
 * that the next one can tear down what this one set up.
 */
#include "frame/scenes/scene_loader.h"

#include "engine/core/math.h"
#include "engine/core/scope_guard.h"
#include "engine/log/logger.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/features/project_context.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_lifecycle.h"
#include "frame/scenes/scene_names.h"
#include "frame/utils/standard_containers_extension.h"

namespace Orvane {
namespace {

using namespace Engine;

const Logger cLog{"SceneLoader"};

constexpr float cStartProgress = 0.05f;
constexpr float cProgressPerIteration = 0.06f;
constexpr int cIter = 10;
constexpr Seconds cSecondsPerIteration = 50ms;
constexpr float cBeforeSceneProgress = 0.7f;
constexpr float cScenePart = 0.3f;

}  // namespace

SceneLoader::SceneLoader(ProjectContext& projectContext, std::vector<std::string> sceneNames)
    : _projectContext(projectContext), _sceneNames(std::move(sceneNames)) {}

Task<> SceneLoader::LoadSceneAsync(std::string sceneName, CancellationToken token, Callback callback,
                                   Callback progressCallback) {
    const auto isThisScene = [&](const std::string& name) { return name == sceneName; };
    SceneLoadingArgs result{sceneName, StandardContainersExtension::FindIndex(_sceneNames, isThisScene)};
    if (_isLoading) {
        LogRefusal(sceneName);
        co_return callback(result);
    }

    AnalyticsManager::LeaveBreadcrumb("SceneTransition_OnSceneLoadingStarted");
    try {
        _isLoading = true;
        // Declared inside the try block, so the flag is down before either callback below runs.
        // After a failure this is also what lets the controller load the main scene instead of
        // being refused.
        const ScopeGuard release([this] { _isLoading = false; });
        co_await ChangeSceneAsync(sceneName, token,
                                  [&](float progress) { progressCallback({.Progress = progress}); });
    } catch (...) {
        callback(result);
        throw;
    }
    result.Success = true;
    callback(result);
    AnalyticsManager::LeaveBreadcrumb("SceneTransition_OnSceneLoaded");
}

Task<> SceneLoader::ReloadSceneAsync(CancellationToken token, Callback callback, Callback progressCallback) {
    return LoadSceneAsync(Scenes::Current().ActiveName(), token, std::move(callback),
                          std::move(progressCallback));
}

Task<> SceneLoader::LoadEmptySceneAsync(CancellationToken token) {
    return Scenes::Current().LoadAsync(cSceneEmpty, token);
}

Task<> SceneLoader::DestroySceneContextAsync(CancellationToken token) {
    // If DestroyAsync throws, the handle is not reset.
    if (_currentSceneContext) co_await _currentSceneContext->DestroyAsync(token);
    _currentSceneContext = nullptr;
}

void SceneLoader::LogRefusal(const std::string& sceneName) {
    cLog.Error("Cannot load scene {0}. Another scene is loading now", sceneName);
}

Task<> SceneLoader::ChangeSceneAsync(std::string sceneName, CancellationToken token, Report report) {
    co_await LeaveActiveSceneAsync(token);
    report(cStartProgress);
    co_await DestroySceneContextAsync(token);

    // The ten waits of 50 ms take at least half a second. With i from 0 to 9 the reports climb
    // from 0.05 to 0.05 + 9 * 0.06 = 0.59, and the fixed 0.7 follows.
    for (int i = 0; i < cIter; ++i) {
        co_await Delay(cSecondsPerIteration, token);
        report(cStartProgress + static_cast<float>(i) * cProgressPerIteration);
    }
    report(cBeforeSceneProgress);

    // The context is initialised before the scene starts to load. A null one means there is
    // nothing to initialise.
    _currentSceneContext = _projectContext->GetSceneContext(sceneName);
    if (_currentSceneContext) co_await _currentSceneContext->InitializeAsync(token);
    co_await LoadHeldBackAsync(sceneName, token, report);

    auto* lifecycle = DI::Get<ISceneLifecycle>();
    // Remembered before InitializeAsync, so that a scene whose initialisation fails or is
    // cancelled still gets its CleanAsync at the next change.
    _currentSceneLifecycle = lifecycle;
    if (lifecycle) co_await lifecycle->InitializeAsync(token);
    co_await NextFrame(token);
    report(1);
}

Task<> SceneLoader::LeaveActiveSceneAsync(CancellationToken token) {
    const std::string& active = Scenes::Current().ActiveName();
    // From any other scene, such as the bootstrap or the empty one that a failed change leaves
    // active, there is no clean-up and no detour through the empty scene.
    if (active != cSceneCore && active != cSceneMeta) co_return;

    // Dropped first, so that a clean-up which fails does not fail the way back to the main scene as well.
    const ISceneLifecycle* held = std::exchange(_currentSceneLifecycle, nullptr);
    auto* lifecycle = DI::TryGet<ISceneLifecycle>();
    // Cleans only the lifecycle that ChangeSceneAsync recorded, and only while it is still the
    // bound one. The old pointer is compared and not dereferenced.
    if (lifecycle && lifecycle == held) co_await lifecycle->CleanAsync(token);
    co_await LoadEmptySceneAsync(token);
}

Task<> SceneLoader::LoadHeldBackAsync(std::string sceneName, CancellationToken token, Report report) {
    const auto load = Scenes::Current().BeginLoad(sceneName);
    while (load->Progress() < SceneLoad::cReady) {
        // Maps the load onto the last 0.3 of the bar: halfway to cReady gives 0.5 * 0.3 + 0.7 =
        // 0.85.
        report(Clamp01(load->Progress() * cScenePart / SceneLoad::cReady + cBeforeSceneProgress));
        co_await NextFrame(token);
    }
    load->AllowActivation();
    co_await WaitUntil([&load] { return load->IsDone(); }, token);
    co_await NextFrame(token);
}

}  // namespace Orvane
