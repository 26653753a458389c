/*
 * Brings the game up and rebuilds it on request. OnCreate binds the scene controller and the
 * signal tower and begins the session; OnStart then launches the asynchronous start-up. Start-up
 * and restart share BuildServicesAsync, and both run inside WatchAsync, which turns an exception
 * into the failure screen unless their token was cancelled. Their tokens come from one source, so
 * a new reload signal or the component's destruction cancels what is still running.
 */
#include "app/bootstrap/bootstrap.h"

#include "app/bootstrap/application_scope.h"
#include "app/bootstrap/failure_screen.h"
#include "app/bootstrap/global_ticker_mono.h"
#include "app/bootstrap/initial_scene_loader.h"
#include "app/bootstrap/tindra_app_data.h"
#include "data/localization/localization_utils.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/app/app_settings.h"
#include "frame/app/app_single_point.h"
#include "frame/features/project_context.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_lifecycle.h"
#include "frame/storage/app_storage.h"
#include "game/shared/loading/loading_screen.h"
#include "game/shared/loading/scene_transition.h"
#include "platform/device.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"Bootstrap"};

constexpr int cSmallMemoryMegabytes = 3175;
constexpr int cSmallMemoryFrameRate = 30;
constexpr int cFrameRate = 60;

void ChooseFrameRate() {
    const int memory = Platform::Get<Platform::IDevice>().Facts().memoryMegabytes;
    // A device that reports 3174 megabytes gets 30 frames per second, and one with 3175 gets 60.
    Runtime::Current().SetTargetFrameRate(memory < cSmallMemoryMegabytes ? cSmallMemoryFrameRate
                                                                         : cFrameRate);
}

int StoredSessionsCount() {
    return AppStorage::Get(PlayerPrefsKeys::KeySessionsCount, 0);
}

void BeginSession(int sessionsCount) {
    CoreInitializer::Init(AbstractAppData::Create<TindraAppData>(),
                          AppSettings::Instance().ServerUrl().value_or(""));
    CurrentAppData().SetSessionsCount(sessionsCount);
}

void StartAnalyticsIfConsented() {
    // The presence of the key decides, not its value.
    if (!AppStorage::HasKey(PlayerPrefsKeys::KeyGdprAccepted)) return;
    AnalyticsManager::Initialize(true);
    OrvaneAnalytics::TechLoading(BATechLoadingStep::step_1_1_1_game_init);
}

}  // namespace

void Bootstrap::OnCreate() {
    GetObject().KeepAcrossScenes();
    _sceneController = std::make_shared<SceneController>();
    _sceneController->Init(*_refs.projectContext);
    Keep(_sceneController->OnRecoveryFailed.Subscribe([this] { ShowFailure(); }));
    DI::Bind<ISceneController>(_sceneController);
    _signalTower = std::make_shared<SignalTower>();
    DI::Bind<ISignalTower>(_signalTower);
    ChooseFrameRate();

    // Only a launch adds one. With 4 stored, this run is session 5, and its restarts read 5 back
    // and leave it so.
    const int sessionsCount = StoredSessionsCount() + 1;
    BeginSession(sessionsCount);
    LocalizationUtils::LoadLoadingScreenLocalization();
    AppStorage::Add(PlayerPrefsKeys::KeySessionsCount, sessionsCount);
    StartAnalyticsIfConsented();
    AnalyticsManager::LeaveBreadcrumb("Bootstrap_Awake");
}

void Bootstrap::OnStart() {
    const CancellationToken token = _cancellationTokenSource.Token();
    Start(WatchAsync(StartUpAsync(token), token));
}

void Bootstrap::OnDestroy() {
    // First, so that no reload signal can renew the token source once it is cancelled below.
    _signalTower->Unregister(*this);
    _cancellationTokenSource.Cancel();
    _sceneController->Tasks().EndAll();
    DI::Unbind<ISceneController>();
    DI::Unbind<ISignalTower>();
}

void Bootstrap::ReceiveSignal(const ReloadMetaSignal&) {
    _refs.ticker->SuspendSavesIfAccountChanged();  // the restart may have to wait
    const CancellationToken token = _cancellationTokenSource.Renew();
    // The running restart moves into the new one, which waits for it to unwind before it touches
    // anything.
    _restart = WatchAsync(RestartAsync(std::move(_restart), token), token);
}

Task<> Bootstrap::StartUpAsync(CancellationToken token) {
    _sceneController->SetIsStarting(true);
    AnalyticsManager::LeaveBreadcrumb("Bootstrap_Started");
    SceneTransition::Instance()->Touch();
    co_await EndOfFrame(token);

    co_await BuildServicesAsync(token);
    const InitialSceneLoader initialSceneLoader(*_sceneController, _refs.hooks);
    co_await initialSceneLoader.LoadSceneAsync(token);

    _refs.loadingScreen->OnLoaded();
    // Only now can a reload signal start a restart, so none can overlap the start-up. A start-up
    // that fails earlier never listens for one.
    _signalTower->Register(*this);
    _sceneController->SetIsStarting(false);
    AnalyticsManager::LeaveBreadcrumb("Bootstrap_Loaded");
}

Task<> Bootstrap::RestartAsync(Task<> previous, CancellationToken token) {
    // This task came from WatchAsync, so neither its failure nor its cancellation is thrown here.
    co_await previous;
    _sceneController->SetIsReloading(true);
    // A scene change that is under way holds the contexts which are about to go.
    co_await WaitUntil([this] { return !_sceneController->IsNavigating(); }, token);
    AnalyticsManager::LeaveBreadcrumb("Bootstrap_ReloadGame");
    // The last save comes after the scene change has ended and before anything is torn down.
    _refs.ticker->SuspendSaves();

    if (_failureScreen) _failureScreen->Destroy();
    SceneTransition::Instance()->SetTechPreview();
    SceneTransition::Instance()->ShowLoading();
    co_await Delay(SceneController::cShowDelay, token);

    co_await TearDownAsync();
    // The tear-down ignores the token, so a cancellation that came meanwhile takes effect here,
    // before a new session begins.
    token.ThrowIfCancelled();
    BeginSession(StoredSessionsCount());
    co_await BuildServicesAsync(token);

    // A restart opens the main scene directly and does not ask InitialSceneLoader, even on a first
    // launch.
    MetaLoadingStrategy meta(*_sceneController);
    meta.Prepare();
    co_await meta.LoadSceneAsync(token);
    co_await Delay(SceneController::cHideDelay, token);

    SceneTransition::Instance()->HideLoading();
    _sceneController->SetIsReloading(false);
    AnalyticsManager::LeaveBreadcrumb("Bootstrap_ReloadGame_Finished");
}

// Not to be cancelled: the next restart would only have to take up a scene or a feature that is half gone.
Task<> Bootstrap::TearDownAsync() {
    // From the inside out: the scene's lifecycle, the scene, its context, the project context and
    // last the application scope, so that each goes while those after it still exist.
    if (auto* lifecycle = DI::Get<ISceneLifecycle>()) co_await lifecycle->CleanAsync({});
    co_await _sceneController->LoadEmptySceneAsync({});
    co_await _sceneController->DestroySceneContextAsync({});
    co_await _refs.projectContext->DestroyAsync({});
    // There is none if an earlier restart ended between its own tear-down and the creation of a
    // new scope.
    if (!_applicationScope) co_return;

    // It is gone before its successor binds the same services.
    _applicationScope->ClearServices();
    _applicationScope->GetObject().Destroy();
    co_await WaitUntil([this] { return !_applicationScope; });
}

Task<> Bootstrap::BuildServicesAsync(CancellationToken token) {
    co_await _refs.projectContext->InitializeAsync(token);
    _refs.ticker->AllowSaves();
    // Stored before its services are initialised, so that if one of them fails or is cancelled,
    // the next tear-down still finds the scope and clears it.
    _applicationScope = ApplicationScope::Create(_refs.applicationServices);
    co_await _applicationScope->InitializeServicesAsync(token);
}

Task<> Bootstrap::WatchAsync(Task<> sequence, CancellationToken token) {
    try {
        co_await sequence;
    } catch (const std::exception& error) {
        // The token decides, not the type of the exception: after a cancellation even a genuine
        // error is only reported, and with a live token even a cancellation exception counts as a
        // failure.
        if (!token.IsCancelled()) {
            cLog.Fatal(error, "The game could not be started");
            AnalyticsManager::LogException(error);
            ShowFailure();
        } else {
            ReportFailure("a cancelled restart", std::current_exception());
        }
    }
}

// IsInTransition stays true after a failed start-up or restart: there is nothing sound to change scenes on.
void Bootstrap::ShowFailure() {
    // Repeated failures share one screen, and the covers below are hidden each time so that they
    // do not stay over it.
    if (!_failureScreen) _failureScreen = BuildFailureScreen(Stage::Root());
    if (_refs.loadingScreen) _refs.loadingScreen->Hide();
    if (auto* transition = SceneTransition::ExistingInstance()) transition->HideLoading();
}

}  // namespace Tindra
