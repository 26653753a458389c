/*
 * Spawns a widget for each configured chest that the picture has yet to pass, then listens to the
 * progress bar. When the progress goes beyond a chest, that chest leaves the list and a task of
 * its own queues the reward view and destroys the widget. Loading, tooltips and rewards all run as
 * tasks of one scope. A count of the queued reward views decides when the ad breaks may count down
 * again.
 */
#include "game/colouring/progress/progress_chest_controller.h"

#include "config_game/config_chests_for_progress.pb.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/button.h"
#include "game/catalogue/wand_state.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/offers/ad_break_controller.h"
#include "game/colouring/offers/widget_assets.h"
#include "game/colouring/progress/ui_progress_bar.h"
#include "game/colouring/progress/ui_progress_chest.h"
#include "game/shared/inventory/stackable_item.h"
#include "game/shared/rewards/reward_requests.h"
#include "game/shared/rewards/ui_reward_tooltip.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cTooltipOffset = 50;
constexpr Seconds cTooltipStay = 2.5s;

}  // namespace

// The tasks end first, because a task that went on would still use the chests and the tooltip
// released below.
ProgressChestController::~ProgressChestController() {
    _tasks.EndAll();
    for (const auto& chest : _chests) ReleaseWidget(chest);
    if (_chests.empty()) ReleaseWidget(Handle<UIProgressChest>());
    ReleaseWidget(_tooltip);
}

void ProgressChestController::Init(const MSConfigGame::ChestsForProgressType& config,
                                   const EaselController& easel) {
    _tasks.Start(LoadTooltipAsync());
    for (const auto& chest : config.chests()) {
        // A chest needs at least one reward, since its Init draws one from the list. Being passed
        // is strict: at a progress of 0.3 a chest at 30 percent is still placed, at 0.31 it is
        // left out.
        if (easel.TotalFragments() >= chest.minregionstoappear() && !chest.reward().empty() &&
            !UIProgressChest::IsPassed(chest.progresspercent(), easel.CurrentProgress())) {
            _tasks.Start(SpawnChestAsync(chest));
        }
    }
    _subscriptions += ViewManager::Instance()->OnViewClosedEvent().Subscribe(
        [this](const std::string& viewName) { OnRewardViewClosed(viewName); });
    _subscriptions +=
        _refs.progressBar.OnProgressChanged.Subscribe([this](float progress) { OnProgress(progress); });
}

Task<> ProgressChestController::LoadTooltipAsync() {
    _tooltip = co_await LoadWidgetAsync<UIRewardTooltip>(_refs.tooltipParent);
}

Task<> ProgressChestController::SpawnChestAsync(MSConfigGame::Chest2Type chestType) {
    const auto chest = co_await LoadWidgetAsync<UIProgressChest>(_refs.chestParent);
    chest->Init(chestType);
    // The chests share one tooltip and one token source, which each click renews for the new stay.
    _subscriptions += chest->GetObject().Get<Button>().OnClick.Subscribe(
        [this, chest] { _tasks.Start(ShowTooltipAsync(chest, _tooltipStay.Renew())); });
    _chests.push_back(chest);
}

void ProgressChestController::OnProgress(float progress) {
    // Going backwards keeps the indices still to be visited valid after an erase. One jump in
    // progress may pass several chests, and each then gets its own task.
    for (auto index = std::ssize(_chests) - 1; index >= 0; --index) {
        if (!_chests[index]->CanBeClaimed(progress)) continue;
        _tasks.Start(ShareRewardAsync(_chests[index]));
        // Once off the list, the chest cannot be claimed again by a later progress event; the task
        // holds its own handle.
        _chests.erase(_chests.begin() + index);
    }
}

Task<> ProgressChestController::ShareRewardAsync(Handle<UIProgressChest> chest) {
    AdBreakController* adBreaks = _refs.adBreaks;
    // A wand's stars would fly across the window.
    co_await WaitUntil([adBreaks] {
        return !WandState::Current().IsWandInProgress && !(adBreaks && adBreaks->CountdownIsOnScreen());
    });
    // Holds back the ad countdown until OnRewardViewClosed has seen the last of the queued rewards
    // close.
    if (adBreaks) adBreaks->SkipThisCountdown = true;
    ++_openedPopups;
    // The reward is read from the chest here, so the chest must not be destroyed before this.
    ViewManager::Instance()->QueueView(
        {.viewName = ViewData::Rewards, .value = ProgressChestRewardData{chest->Reward()}});
    chest->GetObject().Destroy();
    if (_tooltip) _tooltip->Hide();
}

Task<> ProgressChestController::ShowTooltipAsync(Handle<UIProgressChest> chest, CancellationToken token) {
    // The tooltip loads in a separate task, so a chest may be clicked before it is there.
    if (!_tooltip) co_return;
    InventoryItems items;
    for (const auto& entry : chest->Reward().tokens()) {
        items.push_back(
            std::make_shared<ItemConsumable>(entry.tokentypeid(), static_cast<int>(entry.count())));
    }
    _tooltip->Show(std::move(items), chest->GetObject(), _refs.chestParent.GetTransform().Size().x,
                   cTooltipOffset);
    co_await Delay(cTooltipStay, token);
    _tooltip->Hide();
}

void ProgressChestController::OnRewardViewClosed(const std::string& viewName) {
    // With two rewards queued, the first close takes the count from 2 to 1 and the countdown stays
    // off; the second brings it to 0 and lets it run.
    if (_openedPopups == 0 || viewName != ViewData::Rewards) return;
    if (--_openedPopups == 0 && _refs.adBreaks) _refs.adBreaks->SkipThisCountdown = false;
}

}  // namespace Tindra
