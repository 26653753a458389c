// Several tweened animations on one timeline, under one ease.
#pragma once

#include <variant>
#include <vector>

#include "engine/tween/sequence.h"
#include "ui/animations/ui_tween_animation.h"

namespace Orvane {

// Starts when all before it has ended.
struct ChainAnimation {
    Engine::Handle<UITweenBaseAnimation> animation;
    void Build(const Engine::Sequence& sequence) const;
};

// Starts together with the step before it, and raises no `OnStarted`.
struct GroupAnimation {
    Engine::Handle<UITweenBaseAnimation> animation;
    void Build(const Engine::Sequence& sequence) const;
};

using SequenceAnimationStep = std::variant<ChainAnimation, GroupAnimation>;

// Its members raise their events from its timeline, but are not played themselves.
class UITweenSequenceAnimation final : public UIAnimation {
public:
    explicit UITweenSequenceAnimation(std::vector<SequenceAnimationStep> steps,
                                      Engine::Ease ease = Engine::Ease::Linear, PlayOptions options = {})
        : UIAnimation(options), _steps(std::move(steps)), _ease(ease) {}

    void ResetAnimation() override;
    // Only while it runs.
    void CompleteAnimation() override { _sequence.Complete(); }
    void Stop() override { _sequence.Stop(); }

private:
    Engine::Task<> InternalPlay(Engine::CancellationToken token) override;

    std::vector<SequenceAnimationStep> _steps;
    Engine::Ease _ease;
    Engine::Sequence _sequence;
};

}  // namespace Orvane
