#include "support/frames.h"

#include <cmath>
#include <thread>

namespace Testing {

using Engine::Runtime;
using Engine::Time;

void StepFrames(int count) {
    for (int i = 0; i < count; ++i) Runtime::Current().Step(cFrame);
}

void Advance(Engine::Seconds duration) {
    StepFrames(static_cast<int>(std::ceil(duration / cFrame - 1e-6)));
}

bool StepUntil(const std::function<bool()>& condition, Engine::Seconds limit) {
    const auto gameDeadline = Time::UnscaledNow() + limit;
    const auto realDeadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        const bool isBusy = Runtime::Current().IsBusy();
        if (isBusy ? std::chrono::steady_clock::now() > realDeadline : Time::UnscaledNow() > gameDeadline)
            return false;
        if (isBusy) std::this_thread::sleep_for(1ms);
        Runtime::Current().Step(isBusy ? 0s : cFrame);
    }
    return true;
}

}  // namespace Testing
