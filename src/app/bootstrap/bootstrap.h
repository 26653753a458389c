// Starts the game, and on the reload signal tears it down to the empty scene and builds it again.
#pragma once

#include <memory>

#include "app/bootstrap/game_setup.h"
#include "frame/scenes/scene_controller.h"
#include "frame/signals/reload_meta_signal.h"

namespace Tindra {

class ApplicationScope;
class GlobalTickerMono;
class LoadingScreen;

class Bootstrap final : public Engine::Component, public Orvane::ISignalObserver<Orvane::ReloadMetaSignal> {
public:
    struct Refs {
        Engine::Handle<Orvane::ProjectContext> projectContext;
        Engine::Handle<LoadingScreen> loadingScreen;
        Engine::Handle<GlobalTickerMono> ticker;
        std::vector<ApplicationService> applicationServices;
        GameHooks hooks;
    };

    explicit Bootstrap(Refs refs) : _refs(std::move(refs)) {}

    // Cancels a restart that is still running, and begins once that has unwound.
    void ReceiveSignal(const Orvane::ReloadMetaSignal& signal) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Engine::Task<> StartUpAsync(Engine::CancellationToken token);
    Engine::Task<> RestartAsync(Engine::Task<> previous, Engine::CancellationToken token);
    Engine::Task<> TearDownAsync();
    Engine::Task<> BuildServicesAsync(Engine::CancellationToken token);

    // Never throws: a failure is logged and shown, and a cancellation by the token is neither.
    Engine::Task<> WatchAsync(Engine::Task<> sequence, Engine::CancellationToken token);
    void ShowFailure();

    Refs _refs;
    std::shared_ptr<Orvane::SceneController> _sceneController;
    std::shared_ptr<Orvane::ISignalTower> _signalTower;
    Engine::Handle<ApplicationScope> _applicationScope;
    Engine::Handle<Engine::Object> _failureScreen;
    Engine::CancellationTokenSource _cancellationTokenSource;
    Engine::Task<> _restart;
};

void BuildBootstrapScene(Engine::Object& root, const GameSetup& setup);

}  // namespace Tindra
