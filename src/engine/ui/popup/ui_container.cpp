#include "engine/ui/popup/ui_container.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"

namespace Engine {

void UIContainer::OnCreate() {
    GetObject().FindOrAdd<CanvasGroup>();
    GetObject().SetActive(false);
}

void UIContainer::Show() {
    if (IsVisible()) return;
    _state = State::Showing;
    AnimateTo(1, cShowDuration, [this] {
        _state = State::Visible;
        OnVisible.Raise();
    });
    GetObject().Get<CanvasGroup>().SetInteractable(true);
    GetObject().SetActive(true);
    OnShow.Raise();
}

void UIContainer::Hide() {
    if (!IsVisible()) return;
    _state = State::Hiding;
    AnimateTo(0, cHideDuration, [this] {
        _state = State::Hidden;
        GetObject().SetActive(false);
        OnHidden.Raise();
    });
    GetObject().Get<CanvasGroup>().SetInteractable(false);
    OnHide.Raise();
}

void UIContainer::InstantShow() {
    Show();
    if (_state == State::Showing) _tween.Complete();
}

void UIContainer::InstantHide() {
    Hide();
    if (_state == State::Hiding) _tween.Complete();
}

void UIContainer::AnimateTo(float shown, Seconds duration, std::function<void()> done) {
    _tween.Stop();
    Paint(_shown);
    const TweenSettings settings{.duration = duration, .ease = Ease::Linear, .unscaledTime = true};
    _tween = Tween::Custom(*this, _shown, shown, settings, [this](float value) {
                 Paint(value);
             }).OnComplete(*this, std::move(done));
}

void UIContainer::Paint(float shown) {
    _shown = shown;
    GetObject().Get<CanvasGroup>().SetAlpha(Evaluate(Ease::OutCubic, shown));
    if (_look) _look(shown);
}

}  // namespace Engine
