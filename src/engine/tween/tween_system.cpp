#include "engine/tween/tween_system.h"

#include "engine/core/runtime.h"
#include "engine/log/logger.h"
#include "engine/tween/timeline.h"

namespace Engine {
namespace {

const Logger cLog{"TweenSystem"};

void Advance(Timeline& timeline) {
    const Seconds step(timeline.Settings().unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    try {
        timeline.Seek(timeline.Elapsed() + step);
    } catch (const std::exception& error) {
        cLog.Error(error, "A tween's callback failed");
        timeline.Stop();
    }
}

}  // namespace

void TweenSystem::Tick(Phase phase) {
    if (phase != Phase::Animate) return;

    // By index: callbacks add tweens, which first move in the next frame.
    const std::size_t count = _timelines.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!_timelines[i]->IsMember()) Advance(*_timelines[i]);
    }

    std::vector<std::shared_ptr<Timeline>> retired;
    std::erase_if(_timelines, [&retired](const std::shared_ptr<Timeline>& timeline) {
        if (timeline->IsAlive()) return false;
        retired.push_back(timeline);
        return true;
    });
    for (const auto& timeline : retired) timeline->OnRetired.Raise();
}

}  // namespace Engine
