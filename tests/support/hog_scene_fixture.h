// The hidden-pet scene with its real services, over a plain level whose pets stand at known places.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "frame/features/project_context.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/storage/persistent_utils.h"
#include "game/critterhunt/effects/hog_pool_factory.h"
#include "game/critterhunt/goals/hog_daily_manager.h"
#include "game/critterhunt/goals/hog_progress_manager.h"
#include "game/critterhunt/hud/gameplay_hud.h"
#include "game/critterhunt/popups/lose_popup.h"
#include "game/critterhunt/popups/win_popup.h"
#include "game/critterhunt/progress/hog_player_progress_provider.h"
#include "game/critterhunt/scene/hog_scope.h"
#include "game/critterhunt/tutorial/gesture_hints.h"
#include "game/critterhunt/tutorial/tutorial_popup.h"
#include "game/shared/ad_display/ad_display_service.h"
#include "game/shared/loading/scene_transition.h"
#include "support/game_services_fixture.h"
#include "support/started_ads.h"
#include "support/ui_probe.h"
#include "ui/tutorial/finger/tutorial_finger_view.h"
#include "ui/tutorial/master/tutorial_master_popup.h"
#include "ui/tutorial/vignette/vignette_popup.h"

namespace Testing {

// Levels 0 (endless health and boosters) and 1 (health 2) are 20 x 30, with the five pets of `cPets`. Level 2
// lacks its asset, and level 3 a pet. Tutorials are off, and the tuning is the built-in one.
class HogSceneFixture : public GameServicesFixture {
protected:
    // The last two are out of view at the start.
    static constexpr Engine::Vec2 cPets[] = {{0, 8}, {-3, 3}, {3, 3}, {9, 0}, {-9, 0}};
    // The nearest pets are those at (-3, 3) and (3, 3), about 7.6 units away, and a pet is only
    // 1.2 x 1.6, so a tap here hits none.
    static constexpr Engine::Vec2 cEmptyGround{0, -4};

    HogSceneFixture() {
        OverrideConstant("is_hog_tutorial_enabled", "0");
        for (const char* name :
             {"hog_input_config", "hog_reward_label_config", "hog_bone_booster_startup_config"})
            OverrideConstant(name, "{}");
        // The doubled braces come out of `fmt::format` as single ones. Level 3 asks for six pets
        // from the asset that holds five, which is how it comes to lack one.
        OverrideTable("levels", fmt::format(R"({{"LevelTypes": [{}, {}, {}, {}]}})",
                                            Level(0, "meadow", 5, -1), Level(1, "meadow", 5, 2),
                                            Level(2, "missing", 5, 2), Level(3, "meadow", 6, 2)));
    }

    // `level` and `flags` go into the file as they are, so each must be valid JSON by itself. The
    // save has to be written before `Launch`, which initializes the progress provider.
    static void SaveProgress(int levelIndex, std::string_view level = "{}", std::string_view flags = "{}") {
        Orvane::PersistentUtils::Save(
            Tindra::HogPlayerProgressProvider::cFileName,
            fmt::format(
                R"({{"HogLevelData":{{"CurrentLevelIndex":{},"ProgressData":{}}},"HogTutorialProgressData":{{"Flags":{}}}}})",
                levelIndex, level, flags));
    }

    // Prepare the wallet, the tables and the saved progress first.
    void Launch() {
        using namespace Orvane;
        using namespace Tindra;
        StartServices();
        // `StartServices` binds an assets manager of its own on its first call, so this binding
        // has to follow it for the level "meadow" to be found.
        DI::Bind<IAssetsManager>(std::make_shared<MeadowAssets>());
        DI::Bind<IAdDisplayService>(std::make_shared<AdDisplayService>());
        StartAds().GetObject().KeepAcrossScenes();
        RegisterTemplates();

        Engine::Object& services = Engine::Object::Create("Application");
        services.KeepAcrossScenes();
        auto& scope = services.Add<ApplicationServices>();
        scope.Build();
        // The steps run one at a time: each `Await` steps frames until its task is done, so the
        // managers start only after the progress provider has finished.
        Await(scope.Container().Resolve<IHogPlayerProgressProvider>().InitializeAsync({}));
        Await(scope.Container().Resolve<HogDailyManager>().InitializeAsync({}));
        Await(scope.Container().Resolve<HogProgressManager>().InitializeAsync({}));

        // These scenes are empty because tests need only to arrive there: `ReachesMainScreen`
        // looks at the active name, not at content.
        for (const char* name : {cSceneEmpty, cSceneMeta})
            Engine::Scenes::Current().Register(name, [](Engine::Object&) {});
        // The builder keeps a reference to `scope` and may run long after `Launch` returns. That
        // holds because the scope belongs to the "Application" object, which is kept across
        // scenes.
        Engine::Scenes::Current().Register(cSceneHog,
                                           [&scope](Engine::Object& root) { BuildHogScene(root, &scope); });
        const auto controller = std::make_shared<SceneController>();
        controller->Init(services.Add<ProjectContext>(ContextInstallers{}));
        DI::Bind<ISceneController>(controller);
        SceneTransition::Instance()->Touch();
    }

    static void Navigate(Orvane::Payloads payloads) {
        auto& scenes = *Orvane::DI::Get<Orvane::ISceneController>();
        // The payloads are set before the navigation starts, so that they are there when the scene
        // is built.
        scenes.SetPayloads(std::move(payloads));
        Await(scenes.NavigateToSceneAsync(Orvane::cSceneHog));
    }

    // Until the camera is at rest, and misses count.
    static void Enter() {
        // The level comes from the progress, so the index given to `SaveProgress` decides which
        // one opens.
        Navigate({{Orvane::PayloadKeys::cLevelId, Progress().GetCurrentLevelId()},
                  {Orvane::PayloadKeys::cScreenId, "tab"}});
        // Four seconds are 240 frames of game time. A tap on empty ground before that may not
        // count as a miss.
        Advance(std::chrono::seconds(4));
    }

    static bool ReachesMainScreen() {
        // The name alone is not enough, since the scene can be active while the transition to it
        // is still running. The answer is false after 30 s of game time.
        return StepUntil([] {
            return Engine::Scenes::Current().ActiveName() == Orvane::cSceneMeta &&
                   !Orvane::DI::Get<Orvane::ISceneController>()->IsInTransition();
        });
    }

    template <class T>
    static T& Service() {
        // Resolves from the scope of the hidden-pet scene, so it can be used only while that scene
        // is there.
        return The<Tindra::HogScope>().Container().Resolve<T>();
    }

    static Tindra::IHogPlayerProgressProvider& Progress() {
        return *Orvane::DI::Get<Tindra::IHogPlayerProgressProvider>();
    }
    static Engine::Vec2 OnScreen(Engine::Vec2 world) { return Engine::Camera::Main()->WorldToScreen(world); }
    static void TapWorld(Engine::Vec2 world) { Pointer().Tap(OnScreen(world)); }

    // `id` is an index into `cPets`, from 0 to 4. The camera moves first because a pet such as
    // number 3, at (9, 0), starts out of view, and `TapWorld` converts the point with the camera
    // as it then stands. Afterwards the camera goes to the origin, wherever it was before.
    static void FindPet(int id) {
        Engine::Camera::Main()->GetTransform().SetPosition(cPets[id]);
        TapWorld(cPets[id]);
        Engine::Camera::Main()->GetTransform().SetPosition({0, 0});
    }

private:
    struct ApplicationServices final : Engine::DependencyScope {
        void Configure(Engine::ScopeBuilder& builder) override {
            // Registered under its interface, which is the type `Launch` has to resolve; the two
            // managers are resolved by their own types.
            builder.Register<Tindra::HogPlayerProgressProvider>().As<Tindra::IHogPlayerProgressProvider>();
            builder.Register<Tindra::HogDailyManager>();
            builder.Register<Tindra::HogProgressManager>();
        }
    };

    // The level "meadow", in front of the built content.
    struct MeadowAssets final : Orvane::IAssetsManager {
        Engine::Task<> InitializeAsync() override { return others.InitializeAsync(); }
        void ReleaseAsset(const std::string& key) override { others.ReleaseAsset(key); }
        bool ContainsKey(const std::string& key) const override { return others.ContainsKey(key); }

        // The sources are tried in order: a registered template, the level "meadow", a colour,
        // then the built content. A key such as "#885533" gives a 4 x 4 texture of that colour, so
        // the level needs no image files.
        Engine::Task<Orvane::Asset> LoadAssetInternalAsync(std::string key,
                                                           Engine::CancellationToken token) override {
            using namespace Orvane;
            if (Engine::Templates::Current().Has(key)) co_return Asset(std::make_shared<TemplateAsset>(key));
            // Everything but a template takes two frames, so the scene meets assets that arrive
            // later, as it must be able to. The token lets a cancelled load end during the wait.
            co_await Engine::DelayFrames(2, token);
            if (key == "meadow") co_return Asset(std::make_shared<TextAsset>(Meadow()));
            if (const auto color = Engine::Color::Parse(key))
                co_return Asset(Engine::MakeTexture({{4, 4}, Engine::PixelFormat::Rgba, *color}));
            // Whatever got this far is loaded as text, so an image from the built content cannot
            // be had through this manager.
            co_return Asset(co_await others.LoadAssetAsync<TextAsset>(key, token));
        }

        Orvane::AssetsManager others;
    };

    static std::string Meadow() {
        const auto picture = [](const char* color, Engine::Vec2 at, Engine::Vec2 size) {
            return nlohmann::json{
                {"image", color}, {"x", at.x}, {"y", at.y}, {"width", size.x}, {"height", size.y}};
        };
        nlohmann::json level;
        // The ground has the same 20 x 30 as `SizeX` and `SizeY` in `Level`; change them together.
        level["ground"].push_back(picture("#A9D672", {0, 0}, {20, 30}));
        // The pets are written in the order of `cPets`, which lets `FindPet` use a position in
        // that array as the pet's id.
        for (const Engine::Vec2 pet : cPets) level["pets"].push_back(picture("#885533", pet, {1.2f, 1.6f}));
        return level.dump();
    }

    // `number == 0` is printed as `true` or `false`, which is also how JSON writes it, so level 0
    // alone gets endless boosters. The asset name is put between quotes without escaping.
    static std::string Level(int number, std::string_view asset, int pets, int health) {
        return fmt::format(
            R"({{"Level": {}, "LevelTypeSet": [{{"PrefabName": "{}", "ItemsCount": {}, "Health": {},
            "IsBoostersInfinite": {}, "SizeX": 20, "SizeY": 30, "IsDefault": true}}]}})",
            number, asset, pets, health, number == 0);
    }

    // `LoadAssetInternalAsync` looks for a template before anything else, so a popup registered
    // here is built in code. The key must be exactly the one that the game asks for: the type name
    // for the popups and the HUD, a constant for the others.
    static void RegisterTemplates() {
        using namespace Tindra;
        auto& templates = Engine::Templates::Current();
        templates.Register(SceneTransition::cPrefabName, BuildSceneTransition);
        templates.Register(Engine::TypeName<GameplayHud>(), BuildGameplayHud);
        templates.Register(Engine::TypeName<WinPopup>(), BuildWinPopup);
        templates.Register(Engine::TypeName<LosePopup>(), BuildLosePopup);
        templates.Register(Engine::TypeName<TutorialPopup>(), BuildTutorialPopup);
        templates.Register(Engine::TypeName<Orvane::TutorialMasterPopup>(), Orvane::BuildTutorialMasterPopup);
        templates.Register(Engine::TypeName<Orvane::VignettePopup>(), Orvane::BuildVignettePopup);
        templates.Register(Orvane::TutorialFingerView::cTemplateName, Orvane::BuildTutorialFinger);
        templates.Register(GestureHints::cSwipe, BuildSwipeHint);
        templates.Register(GestureHints::cPinch, BuildPinchHint);
        templates.Register(HogPoolFactory::RewardLabel, BuildRewardLabel);
        templates.Register(HogPoolFactory::MissClickVFX, BuildMissClickVfx);
        templates.Register(HogPoolFactory::ThrowBoneBoosterView, BuildThrowBoneBoosterView);
    }
};

}  // namespace Testing
