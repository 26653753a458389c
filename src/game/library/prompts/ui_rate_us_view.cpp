/*
 * Drives three panels that share one popup and cross-fade, one shown per state. Show opens the
 * first, SetRateState moves on to the stars, and OnRate either closes with the reward or turns to
 * the support panel. Both the store and the support route pay through ShareRewardsAndClose, while
 * OnLater pays nothing and starts the cool-down.
 */
#include "game/library/prompts/ui_rate_us_view.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "frame/app/app_settings.h"
#include "game/library/prompts/prompt_reward.h"
#include "game/library/prompts/rate_us_controller.h"
#include "game/library/prompts/ui_star.h"
#include "game/library/shortcuts/shortcut_commands.h"
#include "platform/opener.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr int cPopupId = 4100;
constexpr int cRateButton = 0;
constexpr int cLaterButton = 1;
constexpr int cSupportButton = 2;
constexpr Seconds cFadeDuration = 0.15s;
// The next popup waits while the reward flies to its counter.
constexpr Seconds cRewardFlight = 1s;

}  // namespace

// The panels must stand in the order of the State enum, because SetState matches them by index.
UIRateUsView::UIRateUsView(const Refs& refs)
    : PopupBase(cPopupId, "rate_us"),
      _panels{{{refs.optState}, {refs.starsState}, {refs.supportState}}},
      _starController(refs.starController),
      _reward(refs.reward) {}

void UIRateUsView::Show(const ViewData& data) {
    PopupBase::Show(data);
    SetState(State::Opt);
    _reward.Show(data.value);
}

void UIRateUsView::SetRateState() {
    SetState(State::Stars);
    _starController.Reset();
}

void UIRateUsView::OnRate() {
    // A 4 goes to the store; a 3 keeps the popup open on the support panel. The reward is shared
    // before the store page opens.
    if (_starController.GetRating() >= MinAcceptableRating) {
        ShareRewardsAndClose();
        Platform::Get<Platform::IOpener>().OpenUrl(Orvane::AppSettings::Instance().RateURL());
    } else {
        SetState(State::Support);
    }
    LogButtonClicked(cRateButton);
}

void UIRateUsView::OnLater() {
    RateUsController::OnLater();
    Hide(0s);
    LogButtonClicked(cLaterButton);
}

void UIRateUsView::OnWriteToSupport() {
    WriteToSupportCommand().Execute();
    ShareRewardsAndClose();
    LogButtonClicked(cSupportButton);
}

void UIRateUsView::ShareRewardsAndClose() {
    Hide(cRewardFlight);
    RateUsController::ShareRewards();
}

void UIRateUsView::SetState(State state) {
    for (int index = 0; Panel & panel : _panels) Animate(panel, State{index++} == state);
}

void UIRateUsView::Animate(Panel& panel, bool isVisible) {
    CanvasGroup& group = panel.group;
    const float target = isVisible ? 1 : 0;
    // `group` refers to the canvas group itself, not to a local, so the lambda can outlive this
    // call.
    const auto finish = [&group, isVisible] {
        group.GetObject().SetActive(isVisible);
        group.SetInteractable(isVisible);
    };

    panel.fade.Stop();
    // Presses are ignored while a panel fades; `finish` turns them back on for the one that stays.
    group.SetInteractable(false);
    // A panel that was off starts its fade from 0. If it is to stay off, its alpha now equals the
    // target and it finishes below without a tween.
    if (!group.GetObject().IsActive()) {
        group.GetObject().SetActive(isVisible);
        group.SetAlpha(0);
    }
    if (group.Alpha() == target) return finish();
    panel.fade = Tween::Alpha(group, target, {cFadeDuration, Ease::InQuad}).OnComplete(*this, finish);
}

}  // namespace Tindra
