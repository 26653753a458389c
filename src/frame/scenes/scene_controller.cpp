/*
 * Runs scene changes behind the transition screen and reports them through events.
 * NavigateToSceneAsync shows the screen, then goes through LoadOrRecoverAsync to LoadSceneAsync,
 * which hands the work to the SceneLoader and turns its callbacks into events. A direct call of
 * LoadSceneAsync gets neither the screen nor the recovery. Init has to run first, because it
 * creates the loader that the other methods use.
 */
#include "frame/scenes/scene_controller.h"

#include "engine/core/scope_guard.h"
#include "engine/log/logger.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_loader.h"
#include "frame/scenes/scene_transition_interface.h"

namespace Orvane {
namespace {

using namespace Engine;

const Logger cLog{"SceneController"};

}  // namespace

SceneController::SceneController() = default;
SceneController::~SceneController() = default;

void SceneController::Init(ProjectContext& projectContext) {
    _sceneLoader = std::make_unique<SceneLoader>(projectContext, Scenes::Current().Names());
}

Task<> SceneController::NavigateToSceneAsync(std::string sceneName, CancellationToken token) {
    if (_isLoading || _sceneLoader->IsLoading()) {
        SceneLoader::LogRefusal(sceneName);
        co_return OnSceneLoaded.Raise(false);
    }

    _isLoading = true;
    // Runs on every way out, including a cancelled delay and a rethrown failure. The transition is
    // looked up again because another may be bound by then, and _isLoading falls last, so
    // IsInTransition still holds during HideLoading.
    const ScopeGuard finish([this] {
        if (auto* transition = DI::TryGet<ISceneTransition>()) transition->HideLoading();
        _isLoading = false;
    });
    if (auto* transition = DI::TryGet<ISceneTransition>()) transition->ShowLoading();
    co_await Delay(cShowDelay, token);
    co_await LoadOrRecoverAsync(sceneName, token);
    co_await Delay(cHideDelay, token);
}

Task<> SceneController::ReloadSceneAsync(CancellationToken token) {
    return NavigateToSceneAsync(Scenes::Current().ActiveName(), token);
}

Task<> SceneController::LoadSceneAsync(std::string sceneName, CancellationToken token) {
    // A busy loader refuses the load, so the previous name and OnSceneLoading are left alone.
    // OnSceneLoaded(false) still follows, through the callback.
    if (!_sceneLoader->IsLoading()) {
        _prevSceneName = Scenes::Current().ActiveName();
        OnSceneLoading.Raise();
    }
    co_await _sceneLoader->LoadSceneAsync(
        sceneName, token, [this](const SceneLoadingArgs& args) { OnSceneLoaded.Raise(args.Success); },
        [this](const SceneLoadingArgs& args) { OnSceneLoadingProgress.Raise(args.Progress); });
}

Task<> SceneController::LoadEmptySceneAsync(CancellationToken token) {
    return _sceneLoader->LoadEmptySceneAsync(token);
}

Task<> SceneController::DestroySceneContextAsync(CancellationToken token) {
    return _sceneLoader->DestroySceneContextAsync(token);
}

const Payloads& SceneController::GetPayloads() const {
    return _sceneLoader->GetPayloads();
}

void SceneController::SetPayloads(Payloads payloads) {
    _sceneLoader->SetPayloads(std::move(payloads));
}

Task<> SceneController::LoadOrRecoverAsync(std::string sceneName, CancellationToken token) {
    // A catch block cannot contain co_await, so the failure is kept here until the way back has
    // been tried.
    std::exception_ptr failure;
    try {
        co_return co_await LoadSceneAsync(sceneName, token);
    } catch (const OperationCancelled&) {
        throw;
    } catch (...) {
        failure = std::current_exception();
    }
    co_await RecoverAsync();
    // Thrown even when the main scene came up, since the requested scene did not.
    std::rethrow_exception(failure);
}

// Without the caller's token: the player needs somewhere to be, whatever became of the caller.
Task<> SceneController::RecoverAsync() {
    try {
        co_await LoadSceneAsync(cSceneMeta, {});
    } catch (const OperationCancelled&) {
        throw;
    } catch (const std::exception& error) {
        cLog.Error(error, "Could not return to the main scene");
        OnRecoveryFailed.Raise();
    }
}

}  // namespace Orvane
