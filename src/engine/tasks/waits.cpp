/*
 * Turns times, conditions and groups of tasks into tasks that can be awaited. A basic wait is a
 * bare state without a coroutine, which the scheduler polls in one phase of each frame; when its
 * test holds or its token is cancelled, the state ends and the awaiter resumes inside the poll.
 * The group waits instead hang callbacks on their tasks, which set a completion source.
 */
#include "engine/tasks/waits.h"

#include <algorithm>
#include <iterator>

#include "engine/core/runtime.h"
#include "engine/tasks/completion_source.h"

namespace Engine {
namespace {

using State = Detail::TaskResult<void>;
using Status = Detail::TaskState::Status;

// Sums of frame times fall a hair short of the round figure they stand for.
constexpr Seconds cTolerance{1e-7};

struct Wait {
    std::shared_ptr<State> state;
    std::function<bool()> isOver;
    // Read at each poll, which is why cancelling takes effect there and not inside `Cancel`.
    CancellationToken token;

    void Poll() const {
        if (state->IsDone()) return;
        try {
            // Cancellation is tested first, so it wins when both hold, and the condition is not
            // called again. A wait without a test ends only by cancellation or from outside.
            if (token.IsCancelled()) {
                state->Finish(Status::Cancelled);
            } else if (isOver && isOver()) {
                state->Finish(Status::Succeeded);
            }
        } catch (...) {
            // A condition that throws fails its own wait, and the rest are still polled.
            state->Fail(std::current_exception());
        }
    }
};

// Polls the waits once a frame, in the order they began.
class Scheduler final : public System {
public:
    ~Scheduler() override {
        for (const auto& waits : {std::exchange(_update, {}), std::exchange(_endOfFrame, {})}) {
            for (const Wait& wait : waits) wait.state->Kill();
        }
    }

    void Add(Phase phase, Wait wait) {
        (phase == Phase::Tasks ? _update : _endOfFrame).push_back(std::move(wait));
    }

    void Tick(Phase phase) override {
        if (phase == Phase::Tasks) Poll(_update);
        if (phase == Phase::EndOfFrame) Poll(_endOfFrame);
    }

private:
    static void Poll(std::vector<Wait>& waits) {
        // The list is taken out because an ending wait resumes its awaiter, which may add waits
        // while the loop runs. Those are first polled at the next tick, and go behind the
        // survivors: if B of A, B, C ends and adds D, the list becomes A, C, D.
        auto polled = std::exchange(waits, {});
        for (const Wait& wait : polled) wait.Poll();
        std::erase_if(polled, [](const Wait& wait) { return wait.state->IsDone(); });
        std::ranges::move(waits, std::back_inserter(polled));
        waits = std::move(polled);
    }

    std::vector<Wait> _update;
    std::vector<Wait> _endOfFrame;
};

std::shared_ptr<State> Schedule(Phase phase, std::function<bool()> isOver, CancellationToken token) {
    auto state = std::make_shared<State>();
    if (token.IsCancelled()) {
        state->Finish(Status::Cancelled);
    } else {
        Runtime::Current().Get<Scheduler>().Add(phase, {state, std::move(isOver), std::move(token)});
    }
    return state;
}

Task<> DelayOn(Seconds (*now)(), Seconds duration, CancellationToken token) {
    // Begun at 2 s for 0.5 s, the deadline is 2.4999999 s. The frame test makes even a zero or
    // negative delay last until a later frame.
    auto isOver = [now, deadline = now() + duration - cTolerance, frame = Time::Frame()] {
        return Time::Frame() > frame && now() >= deadline;
    };
    return Task<>(Schedule(Phase::Tasks, isOver, std::move(token)));
}

}  // namespace

Task<> Delay(Seconds duration, CancellationToken token) {
    return DelayOn(Time::Now, duration, std::move(token));
}

Task<> DelayUnscaled(Seconds duration, CancellationToken token) {
    return DelayOn(Time::UnscaledNow, duration, std::move(token));
}

Task<> NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

Task<> DelayFrames(int frames, CancellationToken token) {
    // Begun in frame 10, 3 frames end in frame 13. Zero or less ends at the next poll, which may
    // still come in the same frame.
    auto isOver = [last = Time::Frame() + std::max(frames, 0)] { return Time::Frame() >= last; };
    return Task<>(Schedule(Phase::Tasks, isOver, std::move(token)));
}

Task<> EndOfFrame(CancellationToken token) {
    // The test holds at once, so the next end-of-frame poll ends it. A wait begun during that poll
    // lasts until the following one.
    return Task<>(Schedule(Phase::EndOfFrame, [] { return true; }, std::move(token)));
}

Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // A condition that holds already gives the empty task, and the awaiter goes on without losing
    // a frame. If this first call throws, the exception goes straight to the caller.
    if (!token.IsCancelled() && condition()) return {};
    return Task<>(Schedule(Phase::Tasks, std::move(condition), std::move(token)));
}

// The loop has no exit of its own: it runs until the token is cancelled or the task is destroyed.
Task<> Repeat(Seconds first, Seconds period, std::function<void()> tick, CancellationToken token) {
    for (Seconds next = Time::Now() + first;;) {
        co_await Delay(next - Time::Now(), token);
        RunReporting("a timer", tick);
        // The beat is kept, but ticks missed during a long frame are not made up for.
        next += period;
        // With a period of 1 and a tick due at 5, running at 5.4 leaves the next at 6, but running
        // at 7.3 moves it to 8.3.
        if (next <= Time::Now()) next = Time::Now() + period;
    }
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    const auto failed = [](const Task<>& task) { return task.IsDone() && !task.Succeeded(); };
    while (true) {
        // Throws the failure or cancellation out of this coroutine. The remaining tasks are
        // dropped with the list, which destroys those that have no owner.
        if (const auto task = std::ranges::find_if(tasks, failed); task != tasks.end()) task->Result();
        std::erase_if(tasks, [](const Task<>& task) { return task.IsDone(); });
        if (tasks.empty()) co_return;

        // Each round needs a new source, as the last one is spent. Callbacks left from earlier
        // rounds set a source that is already done, which has no effect.
        const CompletionSource<> oneEnded;
        for (const auto& task : tasks) task.OnDone([oneEnded] { oneEnded.TrySetResult(); });
        co_await oneEnded.GetTask();
    }
}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    const CompletionSource<std::size_t> first;
    // A task that is done already calls back at once, so among several of those the lowest index
    // wins.
    for (std::size_t i = 0; i < tasks.size(); ++i) tasks[i].OnDone([first, i] { first.TrySetResult(i); });
    const std::size_t index = co_await first.GetTask();
    // Throws if the first task to end failed or was cancelled, even if another might still
    // succeed.
    tasks[index].Result();
    co_return index;
}

// True means cancelled. Any other failure passes through to the awaiter.
Task<bool> SuppressCancellation(Task<> task) {
    try {
        co_await task;
    } catch (const OperationCancelled&) {
        co_return true;
    }
    co_return false;
}

Task<> Detail::WaitForCall(const std::function<void(std::function<void()>)>& watch, CancellationToken token) {
    auto state = Schedule(Phase::Tasks, nullptr, std::move(token));
    // The state is scheduled before `watch` runs, so the call may come even inside it. A second
    // call, or one after cancellation, finds the state done and changes nothing.
    watch([state] { state->Finish(Status::Succeeded); });
    return Task<>(std::move(state));
}

}  // namespace Engine
