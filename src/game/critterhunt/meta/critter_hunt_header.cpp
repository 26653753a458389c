/*
 * Shows the daily task as active or completed, with its progress bar, reward text and countdown.
 * Init follows the model, sets the clock and picks the state, and it runs again when a next model
 * arrives. Progress that has not been shown yet is played as an increase, which also collects the
 * rewards if the goal is met. Late updates keep the clock going.
 */
#include "game/critterhunt/meta/critter_hunt_header.h"

#include "data/localization/localization_manager.h"
#include "engine/core/runtime.h"
#include "game/critterhunt/meta/progress_bar.h"
#include "game/critterhunt/meta/text_tooltip.h"
#include "game/shared/inventory/item_match.h"
#include "game/shared/main_screen/meta_controller_interface.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void CritterHuntHeader::Init(HogDailyModelPtr dailyModel) {
    _task.Follow(std::move(dailyModel), [this](HogDailyModelPtr next) { Init(std::move(next)); });
    UpdateTimerText();
    IsShowCompletedState() ? InitCompletedState() : InitActiveState();
}

void CritterHuntHeader::InvokeTimerUpdate(Seconds dt) {
    // Called with each frame's time, but the text is rebuilt only when the task says that a
    // refresh is due.
    if (_task.IsTimeToRefresh(dt)) UpdateTimerText();
}

void CritterHuntHeader::GoToGameplay() {
    if (auto* mainScreen = DI::Get<IMetaController>()) mainScreen->NavigateToCritterHunt();
}

void CritterHuntHeader::OnCreate() {
    Keep(_refs.startButton.OnClick.Subscribe(GoToGameplay));
}

void CritterHuntHeader::OnLateUpdate() {
    InvokeTimerUpdate(Seconds(Time::Delta()));
}

bool CritterHuntHeader::IsShowCompletedState() const {
    const HogDailyModel& model = _task.Model();
    // A task that has reached its count stays active while it has previous progress to apply, so
    // that the last increase can be seen. IsFinished overrides this.
    return model.IsFinished.Value() || (model.IsFinishedByItemsCount() && !model.ApplyPreviousProgress);
}

void CritterHuntHeader::SetState(bool active) {
    _refs.activeState.SetActive(active);
    _refs.startButton.GetObject().SetActive(active && _settings.showStartButton);
    _refs.activeTimer.SetActive(active);
    _refs.completedState.SetActive(!active);
    _refs.checkmark.SetActive(!active);
}

void CritterHuntHeader::InitActiveState() {
    SetState(true);
    const HogDailyModel& model = _task.Model();
    // Without animation, or with nothing new to show, the bar goes straight to the current count.
    if (_settings.animate && model.ApplyPreviousProgress) {
        ShowIncrease();
    } else {
        _refs.progressBar.Init(model.CurrentItemsCount.Value(), model.NeededItemsCount, model.CurrentReward);
    }
    SetDescriptionText();
}

void CritterHuntHeader::ShowIncrease() {
    const HogDailyModel& model = _task.Model();
    const int count = model.CurrentItemsCount.Value();
    // The bar starts from the old count and then runs to the new one. With 4 before, 7 now and 10
    // needed, it moves from 4 to 7 while the tooltip already says 7.
    _refs.progressBar.Init(model.PreviousProgress, model.NeededItemsCount, model.CurrentReward);
    _refs.textTooltip.Show(
        LocalizationManager::GetText("hog_progress_tooltip", count, model.NeededItemsCount));
    _refs.progressBar.PlayAnimation(model.PreviousProgress, model.NeededItemsCount, count);
    if (model.IsFinishedByItemsCount()) Start(_dailyManager->CollectRewardsAsync(DestroyToken()));
    // Comes last, after the calls above have read the previous progress from the model.
    _dailyManager->ApplyPreviousProgress();
}

void CritterHuntHeader::SetDescriptionText() {
    const HogDailyModel& model = _task.Model();
    // The cast gives null for another kind of reward and for no reward at all. The second case is
    // sorted out below, where the text is left empty.
    const char* key = std::dynamic_pointer_cast<ItemMatch>(model.CurrentReward)
                          ? "hog_header_body_active_picture"
                          : "hog_header_body_active_consumable";
    _refs.descriptionText.SetText(
        model.CurrentReward ? LocalizationManager::GetText(key, model.NeededItemsCount) : "");
}

// The active state stays up for a while after the goal is reached, so both clocks are kept right.
void CritterHuntHeader::UpdateTimerText() {
    for (Text* label : {&_refs.activeTimerText, &_refs.completedTimerText}) label->SetText(_task.TimeLeft());
}

void CritterHuntNewsTab::Construct(std::string newsTypeId, const std::any& data) {
    UINewsTab::Construct(std::move(newsTypeId), data);
    // The base class takes the type and data first, so the state is updated with the tab already
    // constructed.
    UpdateState();
}

}  // namespace Tindra
