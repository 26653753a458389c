/*
 * Steps the current runtime in frames of a sixtieth of a second, and keeps game time apart from
 * the real time that work off the loop takes. The waiting functions share a `Stepper`, which
 * passes a whole frame when the runtime is idle and a frame of no time when it is busy.
 * `AdvanceWhileBusy` goes round it and steps whole frames regardless.
 */
#include "support/frames.h"

#include <cmath>
#include <filesystem>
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

// Rounds up to whole frames: 0.01 s is 0.6 of a frame and takes one. The small subtraction keeps a
// rounding error from adding a frame, so that half a second stays at 30 even if the division gives
// slightly more.
int FramesIn(Engine::Seconds duration) {
    return static_cast<int>(std::ceil(duration / cFrame - 1e-6));
}

[[noreturn]] void GiveUp(Caller caller, Engine::Seconds waited) {
    throw std::runtime_error(fmt::format("{}:{}: still busy after {} s of real time with: {}",
                                         std::filesystem::path(caller.file_name()).filename().string(),
                                         caller.line(), waited.count(),
                                         fmt::join(Runtime::Current().BusyWith(), "; ")));
}

// One frame: of game time, or of none while work is under way off the loop, so that its results come back.
class Stepper {
public:
    explicit Stepper(Caller caller) : _caller(caller) {}

    // Whether game time passed.
    bool Step() {
        Runtime& runtime = Runtime::Current();
        if (!runtime.IsBusy()) {
            // Each idle frame starts the patience afresh, so short stretches of work do not add up
            // to the limit.
            _busySince.reset();
            runtime.Step(cFrame);
            return true;
        }
        const auto now = std::chrono::steady_clock::now();
        if (!_busySince) _busySince = now;
        if (now - *_busySince > cPatience) GiveUp(_caller, cPatience);
        std::this_thread::sleep_for(cPoll);
        runtime.Step(0s);
        return false;
    }

private:
    Caller _caller;
    std::optional<std::chrono::steady_clock::time_point> _busySince;
};

}  // namespace

void StepFrames(int count, Caller caller) {
    Stepper stepper(caller);
    int stepped = 0;
    while (stepped < count) stepped += stepper.Step() ? 1 : 0;
}

void Advance(Engine::Seconds duration, Caller caller) {
    StepFrames(FramesIn(duration), caller);
}

void AdvanceWhileBusy(Engine::Seconds duration) {
    for (int i = FramesIn(duration); i > 0; --i) Runtime::Current().Step(cFrame);
}

bool StepUntil(const std::function<bool()>& condition, Engine::Seconds limit, Caller caller) {
    const auto deadline = Time::UnscaledNow() + limit;
    Stepper stepper(caller);
    while (!condition()) {
        // The condition is tested before the deadline, so one that already holds succeeds without
        // a frame. Busy frames do not bring this deadline nearer; a stuck wait ends by the
        // exception from `Step`.
        if (Time::UnscaledNow() > deadline) return false;
        stepper.Step();
    }
    return true;
}

bool Eventually(const std::function<bool()>& condition, Engine::Seconds limit, Caller caller) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(limit);
    Stepper stepper(caller);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            if (Runtime::Current().IsBusy()) GiveUp(caller, limit);
            return false;
        }
        // A busy frame has waited already.
        if (stepper.Step()) std::this_thread::sleep_for(cPoll);
    }
    return true;
}

}  // namespace Testing
