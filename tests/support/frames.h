// Drives the current runtime's frames from a test.
#pragma once

#include <functional>

#include "engine/core/runtime.h"
#include "engine/tasks/task.h"

namespace Testing {

inline constexpr Engine::Seconds cFrame{1.0 / 60};

// Game time stands still while work is under way off the loop, as the player's clock does: these step frames
// of no time until the work is done. Half a minute of real time on one stretch of work throws, naming it.
void StepFrames(int count = 1);
void Advance(Engine::Seconds duration);

// For a test that holds work up on purpose, such as a request that must time out: game time passes
// regardless.
void AdvanceWhileBusy(Engine::Seconds duration);

// Steps until the condition holds, with game time standing still as above. The answer is false after `limit`
// of game time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Engine::Seconds limit = 30s);

// As StepUntil, but `limit` is real time, and real time passes between frames: for what comes over a socket
// or from another process unasked, which nothing under way waits for.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, Engine::Seconds limit = 30s);

// Steps until the task is done, and gives its result or throws its exception.
template <class T>
T Await(Engine::Task<T> task, Engine::Seconds limit = 30s) {
    static_cast<void>(StepUntil([&] { return task.IsDone(); }, limit));
    return task.Result();
}

}  // namespace Testing
