/*
 * Picks a random hidden pet that is wholly in view, throws a bone at it and has the level model
 * collect it. The candidates are gathered afresh for each request into one buffer, which the
 * availability check shares. The throw belongs to UseBoneBoosterCommand, which calls back once the
 * bone is made. The message about the used bone goes out when that command ends, which is before
 * the bone has landed.
 */
#include "game/critterhunt/boosters/bone_booster_handler.h"

#include "engine/render/camera.h"
#include "frame/commands/command_executor.h"
#include "frame/utils/collection_extensions.h"
#include "game/critterhunt/boosters/use_bone_booster_command.h"
#include "game/critterhunt/camera/camera_border.h"
#include "game/critterhunt/hud/bone_booster_view_model.h"
#include "game/critterhunt/hud/gameplay_hud.h"
#include "game/critterhunt/level/level_model.h"
#include "game/critterhunt/view/hidden_items_view_controller.h"
#include "game/critterhunt/view/level_view_factory.h"
#include "ui/elements/ui_manager_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

// The pet counts at once, and looks found when the bone lands.
constexpr Seconds cCollectDelay = 1.25s;

}  // namespace

std::string BoneBoosterHandler::BoosterId() const {
    return BoneUsedMsg::BoosterId;
}

Task<> BoneBoosterHandler::HandleBooster(std::string cost) {
    auto* widget = _uiManager.GetWidgetFromScreen<BoneBoosterViewModel>(typeid(GameplayHud));
    // This refers to _intBuffer, which the next check of availability refills, so the id is picked
    // before the first wait.
    const std::vector<int>& targets = HiddenItemsInView();
    const Camera* camera = Camera::Main();
    if (!widget || targets.empty() || !camera) co_return;

    const int id = CollectionExtensions::GetRandom(targets);
    // Runs inside the command once the bone exists, so no pet is collected for a throw that never
    // began.
    const auto onStarted = [this, widget, id] {
        widget->HideBone();
        Tasks().Start(_levelModel.CollectItem(id, cCollectDelay));
    };
    // The target is turned into a screen point once, here, so a camera move during the flight does
    // not shift it.
    co_await _commandExecutor.ExecuteAsync<UseBoneBoosterCommand>(UseBoneBoosterData{
        .OnStarted = onStarted,
        .WithAnimation = !widget->IsBoneActive().Value(),
        .From = widget->BoneSpawnParent(),
        .To = camera->WorldToScreen(_viewFactory.FindItemsController()->GetItemPosition(id))});
    _broker.Publish(BoneUsedMsg{id, std::move(cost)});
}

const std::vector<int>& BoneBoosterHandler::HiddenItemsInView() {
    _intBuffer.clear();
    if (const HiddenItemsViewController* items = _viewFactory.FindItemsController()) {
        for (const int id : _levelModel.GetAllHiddenItemIds()) {
            if (_cameraBorder.IsInCameraView(items->GetItemBounds(id))) _intBuffer.push_back(id);
        }
    }
    return _intBuffer;
}

}  // namespace Tindra
