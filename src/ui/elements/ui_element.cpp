#include "ui/elements/ui_element.h"

#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "engine/ui/layout/placement.h"
#include "ui/animations/ui_animation.h"

namespace Orvane {

using namespace Engine;

namespace {

constexpr const char* cAnimations = "Animations";
constexpr const char* cShow = "Show";
constexpr const char* cHide = "Hide";

// Not at any depth: the widgets inside have animations of their own.
Object* DirectChild(const Object* parent, std::string_view name) {
    if (!parent) return nullptr;
    const auto children = parent->Children();
    const auto found = std::ranges::find(children, name, &Object::Name);
    return found == children.end() ? nullptr : *found;
}

Object& ChildOrNew(Object& parent, const char* name) {
    Object* child = DirectChild(&parent, name);
    return child ? *child : Stretch(parent.AddChild(name));
}

bool IsPlaying(const UIAnimation* animation) {
    return animation && animation->IsPlaying();
}

}  // namespace

Object& ShowAnimationSlot(Object& element) {
    return ChildOrNew(ChildOrNew(element, cAnimations), cShow);
}

Object& HideAnimationSlot(Object& element) {
    return ChildOrNew(ChildOrNew(element, cAnimations), cHide);
}

Task<> UIElement::ShowAsync(CancellationToken token) {
    return RunSequence(true, token);
}

Task<> UIElement::Hide(CancellationToken token) {
    return RunSequence(false, token);
}

Task<> UIElement::RunSequence(bool show, CancellationToken token) {
    const unsigned turn = ++_turn;
    _isActive = show;
    if (UIAnimation* opposite = AnimationFor(!show); IsPlaying(opposite)) opposite->Stop();
    (show ? OnShown : OnHidden).Raise();

    co_await (show ? OnShowStartedAsync(token) : OnHideStartedAsync(token));
    if (turn != _turn) co_return;
    if (UIAnimation* animation = AnimationFor(show)) {
        co_await animation->PlayAsync(token);
        if (token.IsCancelled() || turn != _turn) co_return;
    }
    co_await (show ? OnShowCompleteAsync(token) : OnHideCompleteAsync(token));
}

Task<> UIElement::WaitForShowAsync(CancellationToken token) {
    co_await WaitUntil([this] { return _isActive && !IsPlayingShowAnimation(); }, token);
}

Task<> UIElement::WaitForCloseAsync(CancellationToken token) {
    co_await WaitUntil([this] { return !_isActive && !IsPlayingHideAnimation(); }, token);
}

bool UIElement::IsPlayingShowAnimation() const {
    return IsPlaying(AnimationFor(true));
}

bool UIElement::IsPlayingHideAnimation() const {
    return IsPlaying(AnimationFor(false));
}

Task<> UIElement::OnShowStartedAsync(CancellationToken) {
    OnShowStartedEvent.Raise();
    return {};
}

Task<> UIElement::OnShowCompleteAsync(CancellationToken) {
    OnShowCompletedEvent.Raise();
    return {};
}

Task<> UIElement::OnHideStartedAsync(CancellationToken) {
    OnHideStartedEvent.Raise();
    return {};
}

Task<> UIElement::OnHideCompleteAsync(CancellationToken) {
    OnHideCompletedEvent.Raise();
    return {};
}

// A sequence is added after its members, so the last animation on the object is the whole.
UIAnimation* UIElement::AnimationFor(bool show) const {
    const Object* slot = DirectChild(DirectChild(&GetObject(), cAnimations), show ? cShow : cHide);
    const auto animations = slot ? slot->FindAll<UIAnimation>() : std::vector<UIAnimation*>();
    return animations.empty() ? nullptr : animations.back();
}

}  // namespace Orvane
