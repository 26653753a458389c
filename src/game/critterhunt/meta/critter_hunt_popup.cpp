/*
 * Shows the day's task in a popup, with its goal, progress, reward and time left. Show fetches the
 * current model and Initialize follows it through the feed, which calls Initialize again with the
 * next model. Between those calls only the time changes, driven by the late update. Closing counts
 * as a refusal and ends the following until the next Show.
 */
#include "game/critterhunt/meta/critter_hunt_popup.h"

#include "data/localization/localization_manager.h"
#include "engine/core/runtime.h"
#include "frame/storage/app_storage.h"
#include "game/critterhunt/meta/critter_hunt_header.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

constexpr int cPopupId = 6000;
constexpr int cStartButtonId = 0;
constexpr int cCloseButtonId = 1;

// The main screen stops inviting a player who has said no often enough.
void IncreasePopupRejectCount() {
    using PlayerPrefsKeys::KeyHogPopupRejectCount;
    AppStorage::Add(KeyHogPopupRejectCount, AppStorage::Get(KeyHogPopupRejectCount, 0) + 1);
}

}  // namespace

CritterHuntPopup::CritterHuntPopup(const Refs& refs) : PopupBase(cPopupId, "hog"), _refs(refs) {}

void CritterHuntPopup::Show(const ViewData& viewData) {
    PopupBase::Show(viewData);
    Initialize(DI::Get<IHogDailyManager>()->HogDailyModel());
}

void CritterHuntPopup::InvokeTimerUpdate(Seconds dt) {
    // The feed decides when the text is due, so it isn't set on every frame.
    if (_task.IsTimeToRefresh(dt)) UpdateTimerText();
}

void CritterHuntPopup::OnCreate() {
    PopupBase::OnCreate();
    Keep(_refs.start.OnClick.Subscribe([this] { OnStartClick(); }));
    Keep(_refs.close.OnClick.Subscribe([this] { Close(); }));
}

void CritterHuntPopup::OnLateUpdate() {
    InvokeTimerUpdate(Seconds(Time::Delta()));
}

void CritterHuntPopup::Initialize(HogDailyModelPtr dailyModel) {
    // Follow comes first, because the model and the time left are both read back from the feed
    // below.
    _task.Follow(std::move(dailyModel), [this](HogDailyModelPtr next) { Initialize(std::move(next)); });
    const HogDailyModel& model = _task.Model();
    _refs.titleText.SetText(LocalizationManager::GetText("hog_popup_title", model.NeededItemsCount));
    _refs.progressBar.Init(model.CurrentItemsCount.Value(), model.NeededItemsCount, model.CurrentReward);
    UpdateTimerText();
}

void CritterHuntPopup::OnStartClick() {
    LogButtonClicked(cStartButtonId);
    CritterHuntHeader::GoToGameplay();
}

void CritterHuntPopup::Close() {
    LogButtonClicked(cCloseButtonId);
    // Only the close button adds to the count. Starting the game leaves it as it is.
    IncreasePopupRejectCount();
    Hide(0s);
    _task.Stop();
}

}  // namespace Tindra
