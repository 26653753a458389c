/*
 * Runs the guide's popup through a strict order: hide the line on show, let a running animation
 * end, then show the next. One flag tells whether there is something to hide.
 */
#include "ui/tutorial/master/tutorial_master_service.h"

#include "data/localization/localization_manager.h"
#include "ui/elements/ui_manager_interface.h"
#include "ui/tutorial/master/tutorial_master_popup.h"

namespace Orvane {

using namespace Engine;

namespace {

// Ends at once if there is no popup, and also when the popup goes away during the wait.
Task<> WaitWhile(Handle<TutorialMasterPopup> popup, bool (UIElement::*isPlaying)() const,
                 CancellationToken token) {
    return WaitUntil([=] { return !popup || !std::invoke(isPlaying, *popup); }, token);
}

}  // namespace

Task<> TutorialMasterService::ShowMasterAsync(std::string textId, TutorialMasterSite siteId,
                                              CancellationToken token, bool showArrow) {
    return ShowAsync(std::move(textId), {.ShowArrow = showArrow, .Site = siteId}, token);
}

Task<> TutorialMasterService::ShowMasterAsync(std::string textId, Vec2 targetPosition,
                                              CancellationToken token, bool showArrow) {
    // The site keeps its default here, and the popup ignores it because a target position is
    // given.
    return ShowAsync(std::move(textId), {.ShowArrow = showArrow, .TargetPosition = targetPosition}, token);
}

Task<> TutorialMasterService::ShowAsync(std::string textId, TutorialMasterData data,
                                        CancellationToken token) {
    co_await HideMasterAsync(token);
    // Set before the popup is asked for, so that a hide called during the show does not take it
    // for nothing to hide.
    _isShown = true;
    // Still needed after the hide above, which returns at once if an earlier call has cleared the
    // flag while its animation is playing.
    co_await WaitWhile(_uiManager.TryGetPopup<TutorialMasterPopup>(), &UIElement::IsPlayingHideAnimation,
                       token);
    data.Text = LocalizationManager::GetText(textId);
    co_await _uiManager.ShowPopupAsync<TutorialMasterPopup>(std::move(data), token);
}

Task<> TutorialMasterService::HideMasterAsync(CancellationToken token) {
    // Cleared before the first wait, so a second hide returns at once rather than hiding twice.
    if (!std::exchange(_isShown, false)) co_return;
    co_await WaitWhile(_uiManager.TryGetPopup<TutorialMasterPopup>(), &UIElement::IsPlayingShowAnimation,
                       token);
    co_await _uiManager.HidePopupAsync<TutorialMasterPopup>(token);
}

}  // namespace Orvane
