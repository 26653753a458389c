#include "ui/animations/ui_tween_sequence_animation.h"

namespace Orvane {

using namespace Engine;

namespace {

Tween ReportingTween(UITweenBaseAnimation& animation) {
    return animation.GetTween().OnComplete(animation, [&animation] { animation.OnCompleted.Raise(); });
}

}  // namespace

void ChainAnimation::Build(const Sequence& sequence) const {
    UITweenBaseAnimation& member = *animation;
    sequence.ChainCallback(member.Guard([&member] { member.OnStarted.Raise(); }))
        .Chain(ReportingTween(member));
}

void GroupAnimation::Build(const Sequence& sequence) const {
    sequence.Group(ReportingTween(*animation));
}

void UITweenSequenceAnimation::ResetAnimation() {
    for (const auto& step : _steps)
        std::visit([](const auto& each) { each.animation->ResetAnimation(); }, step);
}

Task<> UITweenSequenceAnimation::InternalPlay(CancellationToken) {
    _sequence = Sequence::Create(*this, {.ease = _ease});
    for (const auto& step : _steps) std::visit([this](const auto& each) { each.Build(_sequence); }, step);
    return _sequence.Play();
}

}  // namespace Orvane
