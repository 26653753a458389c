/*
 * Handles to timelines that the tween system runs. A handle holds its timeline weakly, so once
 * that is gone, calls do nothing and queries give false or zero. Making a handle from a timeline
 * registers it with the current runtime, and `Progress` and `Delay` build theirs on a timeline
 * that passes the eased amount to a function.
 */
#include "engine/tween/tween.h"

#include "engine/core/runtime.h"
#include "engine/tasks/waits.h"
#include "engine/tween/timeline.h"
#include "engine/tween/tween_system.h"

namespace Engine {
namespace {

class ValueTimeline final : public Timeline {
public:
    ValueTimeline(TweenTarget target, TweenSettings settings, std::function<void(float)> show)
        : Timeline(std::move(target), std::move(settings)), _show(std::move(show)) {}

private:
    void Show(float amount) override {
        // A delay has no function to call.
        if (_show) _show(amount);
    }

    std::function<void(float)> _show;
};

// Returns normally after completion or a plain `Stop`, but throws if the token is cancelled or the
// target is gone. The shared pointer keeps the timeline, and so its event, alive during the wait.
Task<> AwaitEnd(std::shared_ptr<Timeline> timeline, CancellationToken token) {
    if (!timeline) co_return;
    const Subscription stopOnCancel = token.Register([timeline] { timeline->Stop(); });
    if (timeline->IsAlive()) co_await WaitFor(timeline->OnRetired, token);
    token.ThrowIfCancelled();
    if (!timeline->Target().IsAlive()) throw OperationCancelled();
}

}  // namespace

Tween::Tween(const std::shared_ptr<Timeline>& timeline) : _timeline(timeline) {
    Runtime::Current().Get<TweenSystem>().Add(timeline);
}

bool Tween::IsAlive() const {
    const auto timeline = _timeline.lock();
    return timeline && timeline->IsAlive();
}

Seconds Tween::Elapsed() const {
    const auto timeline = _timeline.lock();
    return timeline ? timeline->Elapsed() : Seconds(0);
}

void Tween::Stop() const {
    if (const auto timeline = _timeline.lock()) timeline->Stop();
}

void Tween::Complete() const {
    if (const auto timeline = _timeline.lock()) timeline->Complete();
}

Tween Tween::OnComplete(TweenTarget owner, std::function<void()> callback) const {
    if (const auto timeline = _timeline.lock()) {
        // This owner may differ from the tween's target, so it is checked separately when the
        // callback is due.
        timeline->AddCompletionCallback([owner = std::move(owner), callback = std::move(callback)] {
            if (owner.IsAlive()) callback();
        });
    }
    return *this;
}

Task<> Tween::Play(CancellationToken token) const {
    return AwaitEnd(_timeline.lock(), std::move(token));
}

Tween Tween::Delay(TweenTarget owner, Seconds duration, bool unscaledTime) {
    return Progress(std::move(owner), {.duration = duration, .unscaledTime = unscaledTime}, nullptr);
}

Tween Tween::Progress(TweenTarget owner, TweenSettings settings, std::function<void(float)> show) {
    return Tween(std::make_shared<ValueTimeline>(std::move(owner), std::move(settings), std::move(show)));
}

}  // namespace Engine
