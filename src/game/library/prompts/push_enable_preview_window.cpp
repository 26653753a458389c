/*
 * Shows the reward that comes with the push prompt and passes the player's answer to
 * PushEnablePreviewWindowController: Later at once, Allow half a second after the popup is told to
 * hide.
 */
#include "game/library/prompts/push_enable_preview_window.h"

#include "engine/tasks/waits.h"
#include "game/library/prompts/prompt_reward.h"
#include "game/library/prompts/push_enable_preview_window_controller.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr int cPopupId = 4000;
constexpr int cAllowButton = 0;
constexpr int cLaterButton = 1;
constexpr Seconds cBeforeAsking = 0.5s;

}  // namespace

PushEnablePreviewWindow::PushEnablePreviewWindow(PromptReward& reward)
    : PopupBase(cPopupId, "push_enable"), _reward(reward) {}

void PushEnablePreviewWindow::Show(const ViewData& data) {
    PopupBase::Show(data);
    _reward.Show(data.value);
}

void PushEnablePreviewWindow::OnAllowPressed() {
    LogButtonClicked(cAllowButton);
    Hide(0s);
    // Hide comes first, so that the delay runs while the popup goes away and OnAllow is called
    // after it.
    Start(AllowOnceHiddenAsync());
}

void PushEnablePreviewWindow::OnLaterPressed() {
    LogButtonClicked(cLaterButton);
    PushEnablePreviewWindowController::OnLater();
    Hide(0s);
}

Task<> PushEnablePreviewWindow::AllowOnceHiddenAsync() {
    co_await Delay(cBeforeAsking);
    PushEnablePreviewWindowController::OnAllow();
}

}  // namespace Tindra
