/*
 * Fades one image between clear and black. Each change, immediate or gradual, passes through
 * `SetAtOnce`, which counts it and stops the running tween. `SwitchColor` then starts a new tween
 * from there. Whether the image's object is active serves as the shown state.
 */
#include "game/shared/ui_kit/ui_fullscreen_fade.h"

#include "engine/ui/image.h"

namespace Tindra {

using namespace Engine;

namespace {

constexpr Color cInvisibleColor = Color::Clear();
constexpr Color cVisibleColor = Color::Black();
constexpr Seconds cFadeDuration = 0.25s;
constexpr Seconds cEndDelay = 0.2s;

}  // namespace

void UIFullscreenFade::OnCreate() {
    MonoInstance::OnCreate();
    SetAtOnce(cInvisibleColor, false);
}

void UIFullscreenFade::ShowBlackout(Callback onComplete, bool immediate) {
    if (!immediate) return SwitchColor(std::move(onComplete), cVisibleColor, false, 0s);
    SetAtOnce(cVisibleColor, true);
    // Called last, so that the callback finds the blackout in place and can begin another fade.
    CallOnce(onComplete);
}

void UIFullscreenFade::RemoveBlackout(Callback onComplete, bool immediate, Seconds delay) {
    if (!immediate) return SwitchColor(std::move(onComplete), cInvisibleColor, true, delay);
    SetAtOnce(cInvisibleColor, false);
    CallOnce(onComplete);
}

bool UIFullscreenFade::IsShown() const {
    return _foreground.GetObject().IsActive();
}

void UIFullscreenFade::SwitchColor(Callback onComplete, Color target, bool hideAfterwards, Seconds delay) {
    // Keeps the present colour, so a fade that is reversed halfway goes on without a jump. The
    // object must be active for the fade to be seen.
    SetAtOnce(_foreground.GetColor(), true);
    _tween = Tween::Tint(
        _foreground, target,
        {.duration = cFadeDuration, .ease = Ease::OutSine, .startDelay = delay, .endDelay = cEndDelay});
    _tween.OnComplete(*this, [this, hideAfterwards, onComplete = std::move(onComplete)] {
        // Done before the callback, which may show the blackout again; hiding afterwards would
        // undo that.
        if (hideAfterwards) _foreground.GetObject().SetActive(false);
        if (onComplete) onComplete();
    });
}

void UIFullscreenFade::SetAtOnce(Color color, bool isShown) {
    // Creation counts as well, so the count is already 1 before the first fade.
    ++_fadeCount;
    _tween.Stop();
    _foreground.SetColor(color);
    _foreground.GetObject().SetActive(isShown);
}

}  // namespace Tindra
