/*
 * Builds the colouring scene in code under one root object and wires its parts together. The
 * layout functions come first, and what they return is the input of later steps. The core object
 * then gets the controllers, which refer to those parts. CoreSceneFeatures is separate and lists
 * the installers for the gameplay context.
 */
#include "game/colouring/scene/core_scene.h"

#include "engine/ui/blocks/blocks.h"
#include "frame/app/app_settings.h"
#include "game/colouring/completion/completion_layout.h"
#include "game/colouring/consumables/consumables_layout.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/core_pool_factory.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/field/field_layout.h"
#include "game/colouring/hud/core_hud_layout.h"
#include "game/colouring/hud/core_navigation.h"
#include "game/colouring/hud/ui_core_hud_controller.h"
#include "game/colouring/loading/complete_match_feature.h"
#include "game/colouring/loading/core_game_feature.h"
#include "game/colouring/offers/rewarded_timer.h"
#include "game/colouring/scene/core_offers.h"
#include "game/colouring/scene/core_scope.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/ui_kit/scene_ui.h"

namespace Tindra {

using namespace Engine;

namespace {

// The subscription is handed to the same controller that the lambda captures by reference, which
// ties the two together.
void AddDebugWin(const CoreHudParts& hud, CoreController& controller) {
    auto& button = IconButton(hud.topRight, "Debug win", "flag-checkered", {.iconColor = Theme::cRose});
    controller.Keep(button.OnClick.Subscribe([&controller] { controller.DebugWinButtonHandle(); }));
}

}  // namespace

void BuildCoreScene(Object& root) {
    // This comes before the layouts, since the pool factory's getters can't be used until the pool
    // is stored.
    CorePoolFactory::CreatePool(root);
    const FieldParts field = BuildField(root);
    const SceneUi ui = BuildSceneUi(root);
    const CoreHudParts hud = BuildCoreHud(ui.content, field);
    // The HUD is built from the field, while the field's bounds need the HUD's middle. The clear
    // area is therefore set in a second step, once both exist.
    field.bounds.SetClearArea(hud.middle.GetTransform());
    const ProgressParts progress = BuildProgressBar(hud.topCenter);
    const OfferParts offers = BuildOffers(hud.middle);
    UIConsumableController& consumables = BuildConsumables(hud, field);
    const CompletionParts completion = BuildCompletion(ui.content, field, hud.topBar);
    // The points are tied to objects of the HUD and the offers, so this has to wait until both are
    // built.
    ui.stars.SetPredefinedPoints({{FlyingStarsManager::CoreTargetRewardedHint, hud.hintSlot},
                                  {FlyingStarsManager::CoreTargetRewardedWand, hud.wandSlot},
                                  {FlyingStarsManager::CoreProgress, hud.topCenter}},
                                 {{FlyingStarsManager::CoreWand, hud.wandSlot},
                                  {FlyingStarsManager::CoreRewarded, offers.rewardedTimer.GetObject()}});

    Object& core = root.AddChild("Core");
    // The braces are evaluated before the outer Add is called, in the order written.
    // UICoreHUDController and CoreOffers are therefore added to the core object ahead of the
    // CoreController that is given references to them.
    auto& controller = core.Add<CoreController>(CoreController::Refs{
        .easel = field.easel,
        .inputController = field.input,
        .colorSelector = hud.palette,
        .fieldBounds = field.bounds,
        .coreHudController = core.Add<UICoreHUDController>(hud.settingsButton, hud.wandSlot),
        .matchCompletionController = completion.controller,
        .consumableController = consumables,
        .progressBar = progress.bar,
        .offers = core.Add<CoreOffers>(offers, progress, consumables),
        .cameraPreviewSaver = field.previewSaver,
        .objectsToDeactivateOnFatal = {&field.root, &hud.topCenter, &hud.topRight, &hud.middle,
                                       &hud.footer.GetObject()},
        .rootFatalMessage = hud.fatalMessage});

    auto& navigation = core.Add<CoreNavigation>(controller, ui.content);
    // The three buttons share one handler, so the way out of the scene is the same from each. The
    // lambda captures the navigation and not the loop's pointer, which is gone after the pass.
    for (Button* back : {&hud.back, &hud.fatalBack, &completion.leave}) {
        navigation.Keep(back->OnClick.Subscribe([&navigation] { navigation.HandleBackButton(); }));
    }
    if (Orvane::AppSettings::Instance().ServerType == Orvane::eServerType::Dev) AddDebugWin(hud, controller);
    // Built last, when the objects and controllers above are in place.
    core.Add<CoreScope>().Build();
}

// Only the gameplay list is filled here; any other member keeps its default.
Orvane::ContextInstallers CoreSceneFeatures() {
    return {.gameplay = {std::make_shared<CoreGameFeatureInstaller>(),
                         std::make_shared<CompleteMatchFeatureInstaller>()}};
}

}  // namespace Tindra
