/*
 * Spends a hint on a random hidden pet. The camera first zooms out fully, then flies to the pet,
 * and only then is the pet highlighted; each step waits for the one before. The message about the
 * used hint comes last, after the highlight has finished.
 */
#include "game/critterhunt/boosters/hint_booster_handler.h"

#include "game/critterhunt/camera/camera_model.h"
#include "game/critterhunt/common/hog_messages.h"
#include "game/critterhunt/level/level_model.h"
#include "game/critterhunt/view/hidden_items_view_controller.h"
#include "game/critterhunt/view/level_view_factory.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr Seconds cFlightDuration = 0.2s;

}  // namespace

std::string HintBoosterHandler::BoosterId() const {
    return HintUsedMsg::BoosterId;
}

bool HintBoosterHandler::CanUse() {
    return _levelModel.HasAnyHiddenNotHighlightedItem();
}

Task<> HintBoosterHandler::HandleBooster(std::string cost) {
    const int id = _levelModel.GetRandomHiddenItemId();
    const HiddenItemsViewController* items = _viewFactory.FindItemsController();
    // Checked before the camera moves: without a pet or a view of the items, nothing happens and
    // no message goes out.
    if (id == ILevelModel::cNoItem || !items) co_return;
    const Vec2 position = items->GetItemPosition(id);

    co_await _cameraModel.ZoomOutToMaxAsync();
    co_await _cameraModel.MoveToPositionWithDurationAsync(position, cFlightDuration);
    co_await _levelModel.HighlightItem(id, 0s);
    _broker.Publish(HintUsedMsg{id, std::move(cost)});
}

}  // namespace Tindra
