// An animation that sits on an object, and can be played, awaited, reset and completed.
#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

namespace Orvane {

struct PlayOptions {
    bool resetOnStartPlaying = true;
    bool autoPlayOnEnable = false;
};

class UIAnimation : public Engine::Component {
public:
    explicit UIAnimation(PlayOptions options = {}) : _options(options) {}

    void Play() { Start(PlayAsync(DestroyToken())); }
    // Replaces a play under way. The token does not stop the animation: the play only ends without
    // `OnCompleted`, and never as cancelled.
    Engine::Task<> PlayAsync(Engine::CancellationToken token = {});
    // True exactly while the newest play runs.
    bool IsPlaying() const { return _isPlaying; }

    // To the start state, and to the end state, at once.
    virtual void ResetAnimation() = 0;
    virtual void CompleteAnimation() = 0;
    // Leaves everything where it is. The play then ends as usual.
    virtual void Stop() = 0;

    // For kinds that can hurry. The tweened ones cannot.
    virtual void SkipAnimationToEnd() {}
    virtual void SpeedUpAnimation() {}
    void ActivateSpeedUpAnimation(float multiplier) { _speedMultiplier = multiplier; }
    void DeactivateSpeedUpAnimation() { _speedMultiplier.reset(); }
    bool AnimationIsSpeedUp() const { return _speedMultiplier.has_value(); }
    float SpeedMultiplier() const { return _speedMultiplier.value_or(1); }

    Engine::Event<> OnStarted;
    Engine::Event<> OnCompleted;

protected:
    virtual Engine::Task<> InternalPlay(Engine::CancellationToken token) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    PlayOptions _options;
    std::optional<float> _speedMultiplier;
    unsigned _newestPlay = 0;
    bool _isPlaying = false;
};

}  // namespace Orvane
