/*
 * Runs one level from load to departure. LoadLevel checks the config, sets up the models from it
 * and from the saved progress, builds the view and the HUD, and then announces the start.
 * RestartLevel tears all that down and goes through the same load again. CompleteCurrentLevel
 * records a win, while ReturnToMeta closes the visit and starts the change of scene. Background
 * work, such as the late banner and the navigation, runs in the manager's own task scope.
 */
#include "game/critterhunt/states/level_manager.h"

#include "config_game/config_levels.pb.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "game/critterhunt/ads/banner_service.h"
#include "game/critterhunt/audio/music_service.h"
#include "game/critterhunt/camera/camera_model.h"
#include "game/critterhunt/hud/level_hud_manager.h"
#include "game/critterhunt/level/boosters_service.h"
#include "game/critterhunt/level/level_model.h"
#include "game/critterhunt/level/player_health_model.h"
#include "game/critterhunt/view/level_view_factory.h"
#include "game/shared/critterhunt/hog_daily_manager_interface.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"
#include "game/shared/critterhunt/hog_progress_manager_interface.h"
#include "game/shared/loading/scene_transition.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "ui/tutorial/tutorial_constants.h"
#include "ui/tutorial/tutorial_service_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

// Counted from the moment the level is ready, not from the start of the load.
constexpr Seconds cBannerDelay = 1s;

ISceneController& SceneChanges() {
    return *DI::Get<ISceneController>();
}

}  // namespace

LevelManager::LevelManager(ILevelConfigProvider& configProvider, IHogPlayerProgressProvider& progressProvider,
                           ILevelViewFactory& viewFactory, ILevelModel& levelModel,
                           IPlayerHealthModel& healthModel, ICameraModel& cameraModel,
                           IBoostersService& boostersService, ILevelHudManager& hudManager,
                           IBannerService& bannerService, IMusicService& musicService,
                           ITutorialService& tutorialService)
    : _configProvider(configProvider),
      _progressProvider(progressProvider),
      _viewFactory(viewFactory),
      _levelModel(levelModel),
      _healthModel(healthModel),
      _cameraModel(cameraModel),
      _boostersService(boostersService),
      _hudManager(hudManager),
      _bannerService(bannerService),
      _musicService(musicService),
      _tutorialService(tutorialService) {}

Task<> LevelManager::LoadLevel(int levelId, CancellationToken token) {
    const LevelConfigPtr config = _configProvider.GetLevelConfig(levelId);
    // Both checks come before any member or service is touched, so a bad level leaves the previous
    // state as it was. GameplayState catches the exception and returns to the main screen.
    if (!config) throw std::runtime_error(fmt::format("There is no level {}", levelId));
    const auto itemsCount = static_cast<int>(config->itemscount());
    if (itemsCount <= 0) throw std::runtime_error(fmt::format("Level {} has no pets", levelId));

    // Must precede both Initialize calls below, which are handed the same provider: the models
    // should start from progress that has already been reset if the health had run out.
    _progressProvider.ResetLevelProgressIfHealthIsZero(config->health());
    _currentLevelConfig = config;
    _currentLevelId = levelId;
    _levelModel.Initialize(_progressProvider, itemsCount);
    _healthModel.Initialize(_progressProvider, config->health());
    _cameraModel.InitializeCamera({config->sizex(), config->sizey()});
    _boostersService.SetBoostersInfinity(config->isboostersinfinite());
    co_await _viewFactory.CreateLevelViewAsync(config->prefabname(), token);
    co_await _hudManager.CreateLevelHudAsync(token);

    // Raised after the view and the HUD have been awaited, so listeners can count on both. If
    // either fails, neither this event nor the banner follows.
    OnLevelStarted.Raise();
    _bannerService.SetCurrentLevelIndex(_currentLevelId);
    // The delay gets a token from _bannerDelay instead of the load's token, so that ReturnToMeta
    // can call it off long after loading has ended.
    _tasks.Start(ShowBannerLaterAsync(_bannerDelay.Renew()));
}

Task<> LevelManager::RestartLevel(CancellationToken token) {
    // The old view, HUD and model contents go before the load creates new ones. The saved progress
    // is restarted before it too, since LoadLevel initialises the models from it.
    _viewFactory.ReleaseCurrentLevelView();
    _hudManager.ReleaseLevelHud();
    _levelModel.Clear();
    _progressProvider.RestartLevel();
    co_await LoadCurrentLevel(token);
    // Follows the OnLevelStarted that the load has raised, so a restart gives listeners both
    // events, in that order.
    OnRestartLevel.Raise();
}

void LevelManager::CompleteCurrentLevel() {
    // The index has to be read before NextLevel moves it on. Only the level at index 0 completes
    // the main tutorial.
    if (_progressProvider.GetCurrentLevelIndex() == 0)
        _tutorialService.CompleteTutorial(TutorialConstants::MAIN_TUTORIAL_ID);
    OnLevelEnded.Raise();
    _progressProvider.NextLevel();
    // Each win counts as one level, and the count is skipped where no progress manager is
    // available.
    if (auto* chest = DI::Get<IHogProgressManager>()) chest->UpdateCompletedLevels(1);
}

bool LevelManager::CanReturnToMeta() const {
    return !_isReturning && !SceneChanges().IsInTransition();
}

void LevelManager::ReturnToMeta() {
    // The first call swaps in true, gets false back and goes on; a second gets true and stops.
    // Thus the collected items are reported once and a single navigation is started, however many
    // callers ask to leave.
    if (std::exchange(_isReturning, true)) return;
    _progressProvider.ResetLevelIfMainTutorialIsNotCompleted();
    if (auto* daily = DI::Get<IHogDailyManager>())
        daily->UpdateCollectedItems(_levelModel.SessionCollectedItems());
    // Cancelled before hiding, or a banner still waiting out its second could appear after
    // HideBanner.
    _bannerDelay.Cancel();
    _bannerService.HideBanner();
    _musicService.StopGameplayMusic();
    _tasks.Start(NavigateToMetaAsync());
}

Task<> LevelManager::ShowBannerLaterAsync(CancellationToken token) {
    co_await Delay(cBannerDelay, token);
    _bannerService.ShowBanner();
}

// A level that fails to load asks to leave while the change into this scene is still under way.
Task<> LevelManager::NavigateToMetaAsync() {
    co_await WaitUntil([] { return !SceneChanges().IsInTransition(); });
    // The transition is given a level number counted from one: index 4 is passed as 5.
    SceneTransition::Instance()->SetHog(DI::Get<IHogPreviewLoader>()->CurrentLevelTexture(),
                                        _progressProvider.GetCurrentLevelIndex() + 1, false);
    SceneChanges().SetPayloads({{PayloadKeys::cLoadSource, PayloadKeys::cHogSource}});
    _tasks.Start(SceneChanges().NavigateToSceneAsync(cSceneMeta));
}

}  // namespace Tindra
