// The real main scene with its gallery, over the game's services and a scene controller that only takes
// notes.
#pragma once

#include "data/configs/game_configs_accessor.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/signals/signal_tower.h"
#include "game/library/gallery/gallery_scroll_controller.h"
#include "game/library/gallery/ui_category_tab.h"
#include "game/library/scene/meta_controller.h"
#include "game/library/scene/reload_data_feature.h"
#include "game/shared/loading/scene_transition.h"
#include "support/cell_templates.h"
#include "support/game_services_fixture.h"
#include "support/ui_probe.h"

namespace Testing {

// Takes the place of scene changes: a navigation is written down and marks a transition as
// running, but no scene is loaded, so the main scene stays up and can still be probed. The flag
// stays set until `Enter` or the test clears it.
struct NotingSceneController final : Orvane::ISceneController {
    using Token = Engine::CancellationToken;

    Engine::Task<> NavigateToSceneAsync(std::string sceneName, Token) override {
        destinations.push_back(std::move(sceneName));
        isInTransition = true;
        return {};
    }
    bool IsInTransition() const override { return isInTransition; }
    const std::string& PrevSceneName() const override { return previous; }
    const Orvane::Payloads& GetPayloads() const override { return payloads; }
    void SetPayloads(Orvane::Payloads next) override { payloads = std::move(next); }

    void Init(Orvane::ProjectContext&) override {}
    Engine::Task<> ReloadSceneAsync(Token) override { return {}; }
    Engine::Task<> LoadSceneAsync(std::string, Token) override { return {}; }
    Engine::Task<> LoadEmptySceneAsync(Token) override { return {}; }
    Engine::Task<> DestroySceneContextAsync(Token) override { return {}; }
    void SetIsReloading(bool) override {}
    void SetIsStarting(bool) override {}

    // Grows over a whole test, since `Enter` does not empty it: after two navigations with an
    // entry between them it holds two names.
    std::vector<std::string> destinations;
    std::string previous;
    Orvane::Payloads payloads;
    bool isInTransition = false;
};

// Register further tabs and views, prepare the tables and the player, then `Enter`.
class MainSceneFixture : public GameServicesFixture {
protected:
    // Builders and bindings have to be in place before `Enter` loads the scene. The signal tower
    // is bound here, so a derived fixture can already register observers in its own constructor.
    MainSceneFixture() {
        using namespace Tindra;
        Engine::Screen::Current().SetSize({375, 812});
        RegisterCellTemplates();
        auto& templates = Engine::Templates::Current();
        templates.Register(SceneTransition::cPrefabName, BuildSceneTransition);
        templates.Register(MetaTemplates::cCategoryTab, BuildCategoryTab);
        templates.Register(MetaTemplates::cGalleryTab, BuildGalleryTab);
        Engine::Scenes::Current().Register(Orvane::cSceneMeta, BuildMetaScene);
        Orvane::DI::Bind<Orvane::ISceneController>(scenes);
        Orvane::DI::Bind<Orvane::ISignalTower>(std::make_shared<Orvane::SignalTower>());
    }

    // The first time as at a launch, and from then on as from a picture.
    void Enter() {
        using namespace Orvane;
        auto* open = DI::TryGet<ISceneLifecycle>();
        // No lifecycle is bound before the first entry, so a null `open` means a launch. Later the
        // old scene is cleaned before its successor is loaded.
        open ? Await(open->CleanAsync({})) : StartServices();
        scenes.previous = open ? cSceneCore : cSceneBootstrap;
        Await(Tindra::ReloadDataFeatureInstaller().Create()->InitializeAsync({}));
        Engine::Scenes::Current().LoadNow(cSceneMeta);
        // Looked up afresh after the load, because `open` is null on a first entry.
        Await(DI::Get<ISceneLifecycle>()->InitializeAsync({}));
        // A tap that started a picture left the flag set, and nothing in the controller resets it.
        scenes.isInTransition = false;
        Advance(std::chrono::milliseconds(200));
    }

    // The scene's first component of that type, hidden or not.
    template <class T>
    static T& The() {
        // The qualification is needed: inside the class the plain name finds this member, which
        // takes no argument.
        return Testing::The<T>(Engine::Inactive::Include);
    }

    NotingSceneController scenes;
};

}  // namespace Testing
