/*
 * Each event handler acts only for its own trigger type, and all of them end in SetPlaying, which
 * records the wish and passes it to the animator.
 */
#include "frame/widgets/play_animations_helper.h"

#include "engine/scene/object.h"

namespace Orvane {
namespace {

constexpr std::string_view cStartState = "Start";
constexpr std::string_view cStopTrigger = "Stop";

}  // namespace

void PlayAnimationsHelper::OnStart() {
    if (_triggerAnimType == TriggerAnimType::Auto) SetPlaying(true);
}

void PlayAnimationsHelper::OnPointerEnter(const Engine::PointerEvent&) {
    if (_triggerAnimType == TriggerAnimType::Hover) SetPlaying(true);
}

void PlayAnimationsHelper::OnPointerExit(const Engine::PointerEvent&) {
    if (_triggerAnimType == TriggerAnimType::Hover) SetPlaying(false);
}

void PlayAnimationsHelper::OnPointerClick(const Engine::PointerEvent&) {
    // The flag holds the last request, not the animator's state: after an animation that ends by
    // itself, the next click still sends the stop.
    if (_triggerAnimType == TriggerAnimType::Click) SetPlaying(!_animStarted);
}

void PlayAnimationsHelper::SetPlaying(bool isPlaying) {
    _animStarted = isPlaying;
    auto& animator = GetObject().Get<IAnimator>();
    if (!isPlaying) return animator.SetTrigger(cStopTrigger);
    // Withdraws an earlier stop first, so that one still pending cannot end the new run.
    animator.ResetTrigger(cStopTrigger);
    animator.Play(cStartState);
}

}  // namespace Orvane
