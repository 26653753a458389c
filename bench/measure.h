// Timing, and the report. Only ratios within one run are judged, so the machine's speed does not matter.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/seconds.h"

namespace Bench {

constexpr int cRuns = 7;

// Of all this process's threads, so with a software driver the drawing counts too.
Engine::Seconds ProcessorTimeOf(const std::function<void()>& work);

// The least processor time of several runs. `prepare` comes before each of them and is not timed.
Engine::Seconds Measure(const std::function<void()>& work, const std::function<void()>& prepare = [] {});

class Report final {
public:
    // Prints `measured` over `baseline` beside the most that it may be.
    void Ratio(std::string_view what, Engine::Seconds measured, Engine::Seconds baseline, double limit);
    // For what is counted rather than timed.
    void Figure(std::string_view what, double figure, double limit, std::string_view detail = "");

    bool IsWithinLimits() const { return _isWithinLimits; }

private:
    bool _isWithinLimits = true;
};

}  // namespace Bench
