// Calls back once, on the frame loop, after a span of real time.
#pragma once

#include <functional>

#include "engine/core/seconds.h"
#include "engine/tasks/task.h"

namespace Orvane {

class Timer final {
public:
    // A duration of zero calls back inside the constructor; a negative one is logged and never calls back.
    Timer(Engine::Seconds duration, std::function<void()> callback);
    Timer(double seconds, std::function<void()> callback)
        : Timer(Engine::Seconds(seconds), std::move(callback)) {}

    // Destroying the timer does the same. Either may be done from inside the callback.
    void Dispose() { _tasks.EndAll(); }

private:
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
