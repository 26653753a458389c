// The things a task can wait for. Each throws `OperationCancelled` if its token is cancelled first.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/seconds.h"
#include "engine/tasks/task.h"

namespace Engine {

// In game time, which the time scale slows or stops. Even a delay of zero waits for the next frame.
Task<> Delay(Seconds duration, CancellationToken token = {});
Task<> DelayUnscaled(Seconds duration, CancellationToken token = {});

Task<> NextFrame(CancellationToken token = {});
Task<> DelayFrames(int frames, CancellationToken token = {});

// After this frame is drawn and before its destroyed objects go.
Task<> EndOfFrame(CancellationToken token = {});

// Asks now, and then once a frame.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

// A repeating timer in game time. A failing tick is logged and the timer goes on.
Task<> Repeat(Seconds first, Seconds period, std::function<void()> tick, CancellationToken token = {});

// Ends when all have, or with the first failure.
Task<> WhenAll(std::vector<Task<>> tasks);

// The index of the first to end, or its failure. The others are dropped, which ends those without an owner.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

// True if the task was cancelled, false if it succeeded; a failure passes.
Task<bool> SuppressCancellation(Task<> task);

template <class T>
Task<> IgnoreResult(Task<T> task) {
    co_await task;
}

namespace Detail {

template <class... T>
std::vector<Task<>> Gather(Task<T>... tasks) {
    std::vector<Task<>> gathered;
    (gathered.push_back(IgnoreResult(std::move(tasks))), ...);
    return gathered;
}

// `watch` is handed the call that ends the wait.
Task<> WaitForCall(const std::function<void(std::function<void()>)>& watch, CancellationToken token);

}  // namespace Detail

template <class... T>
Task<> WhenAll(Task<T>... tasks) {
    return WhenAll(Detail::Gather(std::move(tasks)...));
}

template <class... T>
Task<std::size_t> WhenAny(Task<T>... tasks) {
    return WhenAny(Detail::Gather(std::move(tasks)...));
}

// Lets a token end the wait for a task that takes none, such as a completion source's.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    co_await Detail::WaitForCall([&](std::function<void()> done) { task.OnDone(std::move(done)); }, token);
    co_return task.Result();
}

// Waits for the event's next raising, and resumes inside it.
template <class... Args>
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): not used after the first wait
Task<> WaitFor(const Event<Args...>& event, CancellationToken token = {}) {
    Subscription subscription;
    co_await Detail::WaitForCall(
        [&](std::function<void()> done) { subscription = event.Subscribe([done](Args...) { done(); }); },
        token);
}

}  // namespace Engine
