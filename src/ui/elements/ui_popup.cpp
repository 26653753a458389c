/*
 * Switches a popup's canvas and input around the steps of its show and hide; input stays off until
 * the show completes. The close button, a tap anywhere and the timer all end in Close, which asks
 * the manager to do the hiding. The two automatic closers run beside the show and remember the
 * turn they began in, so one left over from an earlier turn doesn't close a later show.
 */
#include "ui/elements/ui_popup.h"

#include "engine/input/input.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "ui/elements/ui_manager_interface.h"

namespace Orvane {

using namespace Engine;

UIPopup::UIPopup(UIPopupSettings settings) : _settings(std::move(settings)) {
    if (_settings.closeButton) Keep(_settings.closeButton->OnClick.Subscribe([this] { Close(); }));
}

void UIPopup::SetDependencies(IUIManager& uiManager) {
    _uiManager = uiManager;
}

void UIPopup::Close() {
    // typeid of the object gives the most derived type, the one the manager knows it by. The
    // popup's own token is passed, so the hide doesn't depend on the token of the show.
    if (IsActive()) Start(GetUIManager().HidePopupAsync(typeid(*this), DestroyToken()));
}

Task<> UIPopup::OnShowStartedAsync(CancellationToken token) {
    co_await UIElement::OnShowStartedAsync(token);
    GetObject().Get<Canvas>().SetEnabled(true);
    GetObject().Get<CanvasGroup>().SetInteractable(false);
    if (auto* widgets = GetObject().Find<WidgetsContainer>()) widgets->RefreshWidgets();
    if (_settings.autoHideOnTapAnywhere) Start(HideIfTapAnywhereAsync(token));
    // A delay of zero or less starts no timer, even with auto-hide enabled.
    if (_settings.enableAutoHide && _settings.autoHideDelay > 0s) Start(HideAfterDelayAsync(token));
}

Task<> UIPopup::OnShowCompleteAsync(CancellationToken token) {
    co_await UIElement::OnShowCompleteAsync(token);
    // A hide may have begun during the await, and then input must stay off.
    GetObject().Get<CanvasGroup>().SetInteractable(IsActive());
}

Task<> UIPopup::OnHideStartedAsync(CancellationToken token) {
    co_await UIElement::OnHideStartedAsync(token);
    GetObject().Get<CanvasGroup>().SetInteractable(false);
}

Task<> UIPopup::OnHideCompleteAsync(CancellationToken token) {
    co_await UIElement::OnHideCompleteAsync(token);
    // A handler of that event may have shown it again.
    GetObject().Get<Canvas>().SetEnabled(IsActive());
}

Task<> UIPopup::HideIfTapAnywhereAsync(CancellationToken token) {
    const unsigned turn = Turn();
    while (IsActive() && turn == Turn() && !token.IsCancelled()) {
        if (Runtime::Current().Get<Input>().WasPointerReleased()) co_return Close();
        co_await NextFrame(token);
    }
}

Task<> UIPopup::HideAfterDelayAsync(CancellationToken token) {
    const unsigned turn = Turn();
    co_await Delay(_settings.autoHideDelay, token);
    if (turn == Turn()) Close();
}

}  // namespace Orvane
