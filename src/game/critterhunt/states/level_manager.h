// Ties the scope's services to the one level of a visit.
#pragma once

#include "game/critterhunt/level/level_manager_interface.h"

namespace Orvane {
class ITutorialService;
}

namespace Tindra {

class IBannerService;
class IBoostersService;
class ICameraModel;
class IHogPlayerProgressProvider;
class ILevelHudManager;
class ILevelModel;
class ILevelViewFactory;
class IMusicService;
class IPlayerHealthModel;

// Holds its services by reference, so each of them must outlive it. The current level is kept here
// as well, which lets a restart repeat the load without being told the id.
class LevelManager final : public ILevelManager {
public:
    LevelManager(ILevelConfigProvider& configProvider, IHogPlayerProgressProvider& progressProvider,
                 ILevelViewFactory& viewFactory, ILevelModel& levelModel, IPlayerHealthModel& healthModel,
                 ICameraModel& cameraModel, IBoostersService& boostersService, ILevelHudManager& hudManager,
                 IBannerService& bannerService, IMusicService& musicService,
                 Orvane::ITutorialService& tutorialService);

    // Changes only in LoadLevel, after the config has passed its checks, and always together with
    // the id.
    const LevelConfigPtr& CurrentLevelConfig() const override { return _currentLevelConfig; }
    int CurrentLevelId() const override { return _currentLevelId; }

    // Uses the id of the last accepted level, which is 0 until a load has got that far.
    Engine::Task<> LoadCurrentLevel(Engine::CancellationToken token) override {
        return LoadLevel(_currentLevelId, token);
    }
    Engine::Task<> LoadLevel(int levelId, Engine::CancellationToken token) override;
    Engine::Task<> RestartLevel(Engine::CancellationToken token) override;
    void CompleteCurrentLevel() override;
    // False once leaving has begun or while any scene change is under way. ReturnToMeta does not
    // consult it: it waits for the running change to end instead.
    bool CanReturnToMeta() const override;
    void ReturnToMeta() override;

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    Engine::Task<> ShowBannerLaterAsync(Engine::CancellationToken token);
    Engine::Task<> NavigateToMetaAsync();

    ILevelConfigProvider& _configProvider;
    IHogPlayerProgressProvider& _progressProvider;
    ILevelViewFactory& _viewFactory;
    ILevelModel& _levelModel;
    IPlayerHealthModel& _healthModel;
    ICameraModel& _cameraModel;
    IBoostersService& _boostersService;
    ILevelHudManager& _hudManager;
    IBannerService& _bannerService;
    IMusicService& _musicService;
    Orvane::ITutorialService& _tutorialService;

    LevelConfigPtr _currentLevelConfig;
    int _currentLevelId = 0;
    // Set by ReturnToMeta and not cleared again, so a manager serves one departure.
    bool _isReturning = false;
    Engine::CancellationTokenSource _bannerDelay;
    // The last member, so it is destroyed first, before the fields its coroutines use.
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
