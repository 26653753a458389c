/*
 * Runs the play sequence for the animation kinds: stop the old play, reset if asked, raise
 * OnStarted, await InternalPlay, then raise OnCompleted.
 */
#include "ui/animations/ui_animation.h"

#include "engine/core/failure.h"
#include "engine/core/scope_guard.h"

namespace Orvane {

using namespace Engine;

Task<> UIAnimation::PlayAsync(CancellationToken token) {
    // Counted before Stop, so that when play 1 ends after play 2 has begun, its guard leaves the
    // flag alone.
    const unsigned play = ++_newestPlay;
    const ScopeGuard end([this, play] {
        if (play == _newestPlay) _isPlaying = false;
    });
    try {
        Stop();
        if (_options.resetOnStartPlaying) ResetAnimation();
        if (AnimationIsSpeedUp()) SpeedUpAnimation();
        _isPlaying = true;
        OnStarted.Raise();
        co_await InternalPlay(token);
        if (!token.IsCancelled()) OnCompleted.Raise();
    } catch (const OperationCancelled&) {
        co_return;
    }
}

void UIAnimation::OnEnable() {
    if (_options.autoPlayOnEnable) Play();
}

void UIAnimation::OnDisable() {
    if (_isPlaying) Stop();
}

}  // namespace Orvane
