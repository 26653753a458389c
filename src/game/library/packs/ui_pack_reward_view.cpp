/*
 * Shows the state of a pack's reward and reacts to taps: a locked one brings up a tooltip with its
 * contents for a while, an available one queues the rewards window, and a claimed one does
 * nothing. `Setup` has to run first, since the other methods use the pack without a check.
 */
#include "game/library/packs/ui_pack_reward_view.h"

#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "game/shared/inventory/stackable_item.h"
#include "game/shared/inventory/token_entries.h"
#include "game/shared/rewards/ui_reward_tooltip.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Engine;
using enum PackData::RewardState;

constexpr Seconds cTooltipTime = 3s;
constexpr float cAnyHorizontalPosition = -1;

}  // namespace

void UIPackRewardView::Setup(PackDataPtr pack) {
    _packData = std::move(pack);
    // An open tooltip would still list the previous pack's reward.
    _refs.rewardTooltip.Hide();
    _rewards.clear();
    if (_packData->Reward) {
        for (const auto& entry : _packData->Reward->tokens()) {
            _rewards.push_back(
                std::make_shared<ItemConsumable>(entry.tokentypeid(), ToAmount(entry.count())));
        }
    }
    UpdateState();
}

// Locked shows the gift and the info icon, available adds the rays, and claimed leaves just the
// check mark.
void UIPackRewardView::UpdateState() const {
    const PackData::RewardState state = _packData->GetRewardState();
    _refs.claimedCheckbox.SetActive(state == Claimed);
    _refs.shiningRays.SetActive(state == Available);
    _refs.infoIcon.SetActive(state != Claimed);
    _refs.boxIcon.SetActive(state != Claimed);
}

void UIPackRewardView::HandleOnClick() {
    const PackData::RewardState state = _packData->GetRewardState();
    if (state == Available) ShareReward();
    if (state == Locked) {
        // The earlier task would hide the new tooltip too soon: after taps at 0 and 2 seconds it
        // would vanish at 3 instead of 5.
        _tooltip.Stop();
        _tooltip = ShowTooltipAsync();
    }
}

Task<> UIPackRewardView::ShowTooltipAsync() {
    _refs.rewardTooltip.Show(_rewards, _refs.boxIcon, cAnyHorizontalPosition, _refs.tooltipOffset);
    co_await Delay(cTooltipTime);
    _refs.rewardTooltip.Hide();
}

void UIPackRewardView::ShareReward() {
    // A second tap before the window is up would queue the reward again.
    if (_rewardClaimed) return;

    ViewManager& views = *ViewManager::Instance();
    // Subscribed before the window is queued, so that its closing cannot be missed. Other views
    // are ignored, and dropping the subscription lets a later tap through.
    _rewardClaimed = views.OnViewClosedEvent().Subscribe([this](const std::string& viewName) {
        if (viewName != ViewData::Rewards) return;
        UpdateState();
        _rewardClaimed.reset();
    });
    views.QueueView({.viewName = ViewData::Rewards, .value = _packData});
}

}  // namespace Tindra
