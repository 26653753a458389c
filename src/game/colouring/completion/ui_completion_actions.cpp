/*
 * Fades a canvas group in or out and switches its object on or off. Each method stops the shared
 * tween first, so two fades never fight over the alpha.
 */
#include "game/colouring/completion/ui_completion_actions.h"

#include "engine/ui/canvas_group.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr Seconds cAnimationDuration = 0.3s;

}  // namespace

void UICompletionActions::Show() {
    Reset();
    GetObject().SetActive(true);
    _canvasGroup.SetInteractable(true);
    // The 0.3s delay outlasts the 0.15s fade in Hide, so a group hidden at the same moment is gone
    // before this one appears.
    _tween =
        Tween::Alpha(_canvasGroup, 1, {.duration = cAnimationDuration, .startDelay = cAnimationDuration});
}

void UICompletionActions::Hide() {
    _tween.Stop();
    _canvasGroup.SetInteractable(false);
    _tween = Tween::Alpha(_canvasGroup, 0, {cAnimationDuration / 2}).OnComplete(*this, [this] { Reset(); });
}

void UICompletionActions::Reset() {
    _tween.Stop();
    GetObject().SetActive(false);
    _canvasGroup.SetAlpha(0);
}

}  // namespace Tindra
