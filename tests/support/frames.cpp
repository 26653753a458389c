#include "support/frames.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace Testing {
namespace {

using Engine::Runtime;
using Engine::Time;

constexpr auto cPatience = 30s;
constexpr auto cPoll = 200us;

int FramesIn(Engine::Seconds duration) {
    return static_cast<int>(std::ceil(duration / cFrame - 1e-6));
}

// One frame: of game time, or of none while work is under way off the loop, so that its results come back.
class Stepper {
public:
    // Whether game time passed.
    bool Step() {
        Runtime& runtime = Runtime::Current();
        if (!runtime.IsBusy()) {
            _busySince.reset();
            runtime.Step(cFrame);
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!_busySince) _busySince = now;
        if (now - *_busySince > cPatience) {
            throw std::runtime_error(fmt::format("Still busy after {} s of real time with: {}",
                                                 cPatience.count(), fmt::join(runtime.BusyWith(), "; ")));
        }
        std::this_thread::sleep_for(cPoll);
        runtime.Step(0s);
        return false;
    }

private:
    std::optional<std::chrono::steady_clock::time_point> _busySince;
};

}  // namespace

void StepFrames(int count) {
    Stepper stepper;
    for (int i = 0; i < count; i += stepper.Step() ? 1 : 0) {
    }
}

void Advance(Engine::Seconds duration) {
    StepFrames(FramesIn(duration));
}

void AdvanceWhileBusy(Engine::Seconds duration) {
    for (int i = FramesIn(duration); i > 0; --i) Runtime::Current().Step(cFrame);
}

bool StepUntil(const std::function<bool()>& condition, Engine::Seconds limit) {
    const auto deadline = Time::UnscaledNow() + limit;
    Stepper stepper;
    while (!condition()) {
        if (Time::UnscaledNow() > deadline) return false;
        stepper.Step();
    }
    return true;
}

bool Eventually(const std::function<bool()>& condition, Engine::Seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
    Stepper stepper;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(cPoll);
        stepper.Step();
    }
    return true;
}

}  // namespace Testing
