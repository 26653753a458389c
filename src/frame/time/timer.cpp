/*
 * Runs one coroutine in the timer's own scope, which waits for a deadline and then calls back, if
 * there is a callback.
 */
#include "frame/time/timer.h"

#include <stdexcept>

#include "engine/core/runtime.h"
#include "engine/tasks/waits.h"

namespace Orvane {
namespace {

using namespace Engine;

Task<> CallAfter(Seconds duration, std::function<void()> callback) {
    if (duration < 0s) throw std::invalid_argument("A timer cannot wait for a negative time");
    // The deadline is computed once, when the lambda is created.
    co_await WaitUntil([deadline = Time::Real() + duration] { return Time::Real() >= deadline; });
    if (callback) callback();
}

}  // namespace

Timer::Timer(Seconds duration, std::function<void()> callback) {
    _tasks.Start(CallAfter(duration, std::move(callback)));
}

}  // namespace Orvane
