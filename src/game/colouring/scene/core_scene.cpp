#include "game/colouring/scene/core_scene.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "game/colouring/field/field_layout.h"
#include "game/colouring/loading/complete_match_feature.h"
#include "game/colouring/loading/core_game_feature.h"
#include "game/colouring/scene/core_controller.h"
#include "game/colouring/scene/core_hud_layout.h"
#include "game/colouring/scene/core_navigation.h"
#include "game/colouring/scene/core_pool_factory.h"
#include "game/colouring/scene/core_scope.h"
#include "game/colouring/scene/ui_core_hud_controller.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/ui_kit/scene_ui.h"

namespace Tindra {

using namespace Engine;

void BuildCoreScene(Object& root) {
    CorePoolFactory::CreatePool(root);
    const FieldParts field = BuildField(root);
    const SceneUi ui = BuildSceneUi(root);
    const CoreHudParts hud = BuildCoreHud(ui.content, field);
    ui.stars.SetPredefinedPoints({{FlyingStarsManager::CoreTargetRewardedHint, hud.hintSlot},
                                  {FlyingStarsManager::CoreTargetRewardedWand, hud.wandSlot},
                                  {FlyingStarsManager::CoreProgress, hud.topCenter}},
                                 {});

    Object& core = root.AddChild("Core");
    auto& controller = core.Add<CoreController>(CoreController::Refs{
        .easel = field.easel,
        .inputController = field.input,
        .colorSelector = hud.palette,
        .fieldBounds = field.bounds,
        .coreHudController = core.Add<UICoreHUDController>(hud.settingsButton, hud.wandSlot),
        .cameraPreviewSaver = field.previewSaver,
        .objectsToDeactivateOnFatal = {&field.root, &hud.topCenter, &hud.topRight, &hud.middle,
                                       &hud.footer.GetObject()},
        .rootFatalMessage = hud.fatalMessage});

    auto& navigation = core.Add<CoreNavigation>(controller, ui.content);
    for (Button* back : {&hud.back, &hud.fatalBack}) {
        navigation.Keep(back->OnClick.Subscribe([&navigation] { navigation.HandleBackButton(); }));
    }
    core.Add<CoreScope>().Build();
}

Orvane::ContextInstallers CoreSceneFeatures() {
    return {.gameplay = {std::make_shared<CoreGameFeatureInstaller>(),
                         std::make_shared<CompleteMatchFeatureInstaller>()}};
}

}  // namespace Tindra
