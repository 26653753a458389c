// The real colouring scene under the real scene controller, with an empty main scene to go back to.
#pragma once

#include <stdexcept>

#include "config_game/config_matches_catalog.pb.h"
#include "data/bundle/bundle_file.h"
#include "data/configs/game_configs_accessor.h"
#include "data/downloader/bundle_requester.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "frame/features/project_context.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/storage/io_utils.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/offers/ad_break_item.h"
#include "game/colouring/offers/offers_layout.h"
#include "game/colouring/offers/ui_rewarded_timer_match.h"
#include "game/colouring/progress/progress_layout.h"
#include "game/colouring/progress/ui_progress_chest.h"
#include "game/colouring/scene/core_scene.h"
#include "game/shared/loading/scene_transition.h"
#include "game/shared/rewards/ui_collect_special_match.h"
#include "game/shared/rewards/ui_congratulations_window.h"
#include "game/shared/rewards/ui_reward_tooltip.h"
#include "pdata/match_info.pb.h"
#include "support/fake_online.h"
#include "support/game_services_fixture.h"
#include "support/picture_helpers.h"
#include "support/ui_probe.h"

namespace Testing {

// The services start with the first `Open`, so prepare tables and settings before it.
class ColouringFixture : public GameServicesFixture {
protected:
    // A picture that is not built in, so that `Supply` can give it any bundle.
    static constexpr const char* cSupplied = "pack-1";

    // Sets up what the scenes need but opens none. Views and scenes are registered first; then the
    // project's context is made and given to the controller, which is bound together with the fake
    // online service for code that asks for them by interface.
    ColouringFixture() {
        using namespace Orvane;
        RegisterViews();
        Engine::Scenes::Current().Register(cSceneEmpty, [](Engine::Object&) {});
        Engine::Scenes::Current().Register(cSceneMeta, [](Engine::Object&) {});
        Engine::Scenes::Current().Register(cSceneCore, Tindra::BuildCoreScene);

        Engine::Object& project = Engine::Object::Create("Project");
        // The controller is given the context below, which lives on this object, so the object has
        // to outlast each change of scene.
        project.KeepAcrossScenes();
        auto& context = project.Add<ProjectContext>(ContextInstallers{});
        // The colouring features are tied to the core scene's name; the project itself gets no
        // installers.
        context.AddSceneContext(cSceneCore, Tindra::CoreSceneFeatures());
        scenes.Init(context);
        DI::Bind<ISceneController>(scenes);
        DI::Bind<IOnline>(online);
    }

    static std::int64_t VersionOf(const std::string& name) {
        // The row's update time serves as the bundle's version. The name must be in the loaded
        // table.
        return Orvane::GameConfigsAccessor::Instance()->FindMatchType(PictureId(name))->updatedat();
    }

    static std::filesystem::path SuppliedFile() {
        // The id and version are the ones that `Open` sends for this picture, so both mean the
        // same bundle, and no test has to know the cache's layout.
        return Orvane::BundleRequester(PictureId(cSupplied), VersionOf(cSupplied)).FullCachePath();
    }

    static void Supply(const Tindra::PictureBundle& bundle) {
        Orvane::IOUtils::WriteBinaryFile(SuppliedFile(), Tindra::WriteBundle(bundle));
    }

    // Also from inside the scene, which is then left as by a crash: nothing is handed over.
    void Open(const std::string& name = cSupplied) {
        Open(PicturePayloads(PictureId(name), VersionOf(name)));
    }

    void Open(Orvane::Payloads payloads) {
        // A bound data provider is the sign that the services already run, so a second `Open` in
        // one test does not start them again.
        if (!Orvane::DI::Has<Tindra::IAppDataProvider>()) StartServices();
        // The payloads say which picture to show, so they are set before the load starts.
        scenes.SetPayloads(std::move(payloads));
        Await(scenes.LoadSceneAsync(Orvane::cSceneCore, {}));
        // Half a second more lets what the scene starts on opening move on before the test acts.
        Advance(0.5s);
    }

    [[nodiscard]] bool ReachesMainScene() {
        // Both conditions count, as the active scene's name alone does not tell that the
        // transition has ended. The wait is limited to ten seconds.
        return StepUntil(
            [this] {
                return Engine::Scenes::Current().ActiveName() == Orvane::cSceneMeta &&
                       !scenes.IsInTransition();
            },
            10s);
    }

    static Tindra::CoreController& Core() {
        Tindra::CoreController* core = Tindra::CoreController::Instance();
        // A test that has already left the scene fails with this text instead of using a null
        // pointer. Do not keep the reference over another `Open`.
        if (!core) throw std::runtime_error("No picture is open");
        return *core;
    }
    static Tindra::EaselController& Easel() { return Core().Easel(); }
    static int SelectedColor() { return Tindra::CoreController::SelectedColorIndex(); }

    static Engine::Vec2 PlaceOf(int fragment) {
        return Engine::Camera::Main()->WorldToScreen(Easel()[fragment].NumberCenter());
    }

    static void TapFragments(std::initializer_list<int> fragments) {
        // The place is worked out afresh for each tap, so a camera that moved after the last one
        // does not spoil it.
        for (const int fragment : fragments) Pointer().Tap(PlaceOf(fragment));
    }

    FakeOnline online;
    Orvane::SceneController scenes;

private:
    static void RegisterViews() {
        using namespace Tindra;
        auto& templates = Engine::Templates::Current();
        templates.Register(SceneTransition::cPrefabName, BuildSceneTransition);
        templates.Register(ViewTemplate(ViewData::Rewards), BuildCongratulationsWindow);
        templates.Register(ViewTemplate(ViewData::CollectSpecialMatch), BuildCollectSpecialMatch);
        templates.Register(UIRewardTooltip::cAssetKey, BuildRewardTooltip);
        templates.Register(UIProgressChest::cAssetKey, BuildProgressChest);
        templates.Register(UIRewardedTimerMatch::cAssetKey, BuildRewardedTimerMatch);
        templates.Register(AdBreakItem::cAssetKey, BuildAdBreakItem);
    }
};

}  // namespace Testing
