// A scene with views, flying stars, two counters and a chest opener.
#pragma once

#include "engine/scene/templates.h"
#include "engine/ui/blocks/blocks.h"
#include "game/shared/consumables/token_looks.h"
#include "game/shared/consumables/ui_consumable.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/rewards/automatic_chest_opener.h"
#include "game/shared/rewards/ui_collect_special_match.h"
#include "game/shared/rewards/ui_congratulations_window.h"
#include "game/shared/ui_kit/scene_ui.h"
#include "game/shared/views/view_manager.h"
#include "support/game_services_fixture.h"
#include "support/pointer.h"
#include "support/ui_probe.h"

namespace Tindra {

// The scene is not built by the constructor, so a test can prepare things first or open a second
// scene after destroying one. The helpers below read the scene and need OpenScene to have run.
class RewardsFixture : public Testing::GameServicesFixture {
protected:
    void OpenScene() {
        using namespace Engine;
        StartServices();
        // The views must be registered under their template names before a test queues one of
        // them.
        Templates::Current().Register(ViewTemplate(ViewData::Rewards), BuildCongratulationsWindow);
        Templates::Current().Register(ViewTemplate(ViewData::CollectSpecialMatch), BuildCollectSpecialMatch);

        scene = Object::Create("Scene");
        const SceneUi ui = BuildSceneUi(*scene);
        Backdrop(ui.content);
        Object& header = Pin(Row(ui.consumables, "Counters"), Anchor::TopRight, Vec2(Theme::cGap));
        const auto hints = Counter(header, "Hint counter", TokenLooks::cHint.icon, TokenLooks::cHint.color);
        const auto wands = Counter(header, "Wand counter", TokenLooks::cWand.icon, TokenLooks::cWand.color);
        hints.root.Add<UIConsumableMetaHint>(hints.label).SyncWithItem();
        wands.root.Add<UIConsumableWand>(wands.label);
        // These names tell the flying stars which counter each kind of reward lands on.
        ui.stars.SetPredefinedPoints({{"Hints", hints.root}, {"Wands", wands.root}}, {});
        scene->Add<AutomaticChestOpener>();
        Testing::StepFrames();
    }

    // By a name, or by the names of an object and of one below it.
    Engine::Object& Named(std::string_view path) const {
        // For "Hints/Amount" the part before the slash finds Hints and the rest is sought below
        // it. Without a slash npos + 1 wraps to 0, so the whole text is the name. Only the first
        // slash splits the path.
        const auto slash = path.find('/');
        Engine::Object& above = slash == path.npos ? *scene : Named(path.substr(0, slash));
        return Testing::Child(above, path.substr(slash + 1));
    }

    // Takes a plain name, not a path. An object that does not exist counts as not shown, so a
    // closed view can be asked for.
    bool IsShown(std::string_view name) const {
        const auto* object = scene->FindChild(name);
        return object && object->IsActiveInHierarchy();
    }

    std::string TextOf(std::string_view path) const { return Testing::TextOf(Named(path)); }
    // Presses the screen at the object's centre instead of calling it, so a control that is not
    // ready to take input ignores the tap.
    void Tap(std::string_view path) const {
        Testing::Pointer().Tap(Named(path).GetTransform().WorldRect().Center());
    }

    Engine::Handle<Engine::Object> scene;
};

}  // namespace Tindra
