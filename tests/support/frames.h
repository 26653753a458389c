// Drives the current runtime's frames from a test.
#pragma once

#include <functional>

#include "engine/core/runtime.h"
#include "engine/tasks/task.h"

namespace Testing {

inline constexpr Engine::Seconds cFrame{1.0 / 60};

void StepFrames(int count = 1);
void Advance(Engine::Seconds duration);

// Steps until the condition holds. Game time stands still while work is under way off the loop, and the
// answer is false after `limit` of game time or half a minute of such work.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, Engine::Seconds limit = 30s);

// Steps until the task is done, and gives its result or throws its exception.
template <class T>
T Await(Engine::Task<T> task, Engine::Seconds limit = 30s) {
    static_cast<void>(StepUntil([&] { return task.IsDone(); }, limit));
    return task.Result();
}

}  // namespace Testing
