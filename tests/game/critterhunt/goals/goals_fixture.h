// The mode's three services and its tab, in a scene that can show rewards.
#pragma once

#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "frame/scenes/scene_controller.h"
#include "frame/storage/persistent_utils.h"
#include "game/critterhunt/goals/daily_task_analytics_tracker.h"
#include "game/critterhunt/goals/hog_daily_manager.h"
#include "game/critterhunt/goals/hog_progress_manager.h"
#include "game/critterhunt/meta/critter_hunt_scroll_controller.h"
#include "game/critterhunt/progress/hog_player_progress_provider.h"
#include "game/shared/main_screen/meta_controller_interface.h"
#include "game/shared/rewards/rewards_fixture.h"
#include "support/cell_templates.h"

namespace Tindra {

// The tables are the game's: day 0 pays 3 hints for 15 pets and day 1 a picture for 20, of five days; step 0
// pays 3 bones for 2 levels, of three steps. It is half past nine in the morning, two hours east of
// Greenwich.
class GoalsFixture : public RewardsFixture {
protected:
    static constexpr std::int64_t cMidnight = 1'936'821'600;

    GoalsFixture() {
        Engine::Screen::Current().SetSize({375, 812});
        platform.clock.SetUtcOffset(2h);
        SetClock(-14h - 30min);
        Orvane::DI::Bind<Orvane::ISceneController>(scenes);
        Orvane::DI::Bind<IMetaController>(mainScreen);
    }

    void TearDown() override {
        _services.reset();
        RewardsFixture::TearDown();
    }

    void SetClock(std::chrono::seconds afterMidnight) {
        platform.clock.SetNow(std::chrono::sys_seconds(std::chrono::seconds(cMidnight) + afterMidnight));
    }

    // A second call is a relaunch.
    void Launch() {
        if (!scene) OpenScene();
        _services = std::make_unique<Services>();
        Testing::Await(_services->player.InitializeAsync({}));
        _services->tracker.SubscribeToNewDailyInitialized();
        Testing::Await(Daily().InitializeAsync({}));
        _services->tracker.Initialize();
        Testing::Await(Chest().InitializeAsync({}));
    }

    void OpenTab() {
        if (!_tab) {
            Testing::RegisterCellTemplates();
            Engine::Templates::Current().Register(CritterHuntScrollItem::cTemplate, BuildCritterHuntCell);
            _tab = BuildCritterHuntTab(*Named("Backdrop").Parent()).Get<UIFeatureTab>();
            Testing::StepFrames(2);
        }
        _tab->Open();
        Testing::StepFrames(2);
    }

    // Collects in each rewards window that comes up, and counts them.
    int CollectAll() {
        const auto button = [] { return Testing::Shown("Collect"); };
        int windows = 0;
        for (; Testing::StepUntil(button, 5s); ++windows) {
            Testing::Advance(2s);
            Testing::TapShown("Collect");
            if (!Testing::StepUntil([&] { return !button(); }, 5s)) break;
        }
        return windows;
    }

    HogDailyManager& Daily() { return _services->daily; }
    HogProgressManager& Chest() { return _services->chest; }
    static std::string File(const char* name) {
        return Testing::Await(Orvane::PersistentUtils::LoadAsync(name, {})).value_or("none");
    }

    struct MainScreen final : IMetaController {
        MOCK_METHOD(void, StartMatchPaint,
                    (const MatchViewDataPtr&, const MatchOrigin&, const Engine::TexturePtr&), (override));
        MOCK_METHOD(void, NavigateToCritterHunt, (), (override));
    } mainScreen;
    std::shared_ptr<Orvane::SceneController> scenes = std::make_shared<Orvane::SceneController>();

private:
    struct Services {
        HogPlayerProgressProvider player;
        HogDailyManager daily;
        HogProgressManager chest;
        DailyTaskAnalyticsTracker tracker{daily};
    };

    std::unique_ptr<Services> _services;
    Engine::Handle<UIFeatureTab> _tab;
};

}  // namespace Tindra
