// Drives the current runtime's frames from a test.
#pragma once

#include <functional>
#include <source_location>

#include "engine/core/runtime.h"
#include "engine/tasks/task.h"

namespace Testing {

inline constexpr Engine::Seconds cFrame{1.0 / 60};

using Caller = std::source_location;

// Game time stands still while work is under way off the loop, as the player's clock does: these step frames
// of no time until the work is done. Half a minute of real time on one stretch of work throws, naming it and
// the line of the test that waited.
void StepFrames(int count = 1, Caller caller = Caller::current());
void Advance(Engine::Seconds duration, Caller caller = Caller::current());

// For a test that holds work up on purpose, such as a request that must time out: game time passes
// regardless.
void AdvanceWhileBusy(Engine::Seconds duration);

// Steps until the condition holds, with game time standing still as above. The answer is false after `limit`
// of game time.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Engine::Seconds limit = 30s,
                             Caller caller = Caller::current());

// As StepUntil, but `limit` is real time, which passes between frames as well: for when real time must pass
// too, as for a socket, a server's thread or another process. Giving up while busy throws, naming the work.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, Engine::Seconds limit = 30s,
                              Caller caller = Caller::current());

// Steps until the task is done, and gives its result or throws its exception.
template <class T>
T Await(Engine::Task<T> task, Engine::Seconds limit = 30s, Caller caller = Caller::current()) {
    static_cast<void>(StepUntil([&] { return task.IsDone(); }, limit, caller));
    return task.Result();
}

}  // namespace Testing
