/*
 * Times a piece of work by the processor time that the whole process spends on it, and prints the
 * results against their limits. Measure repeats the work and keeps the cheapest run, and Ratio
 * divides two such times and hands the quotient to Figure, which prints and judges it.
 */
#include "measure.h"

#include <ctime>

#include <fmt/format.h>

namespace Bench {
namespace {

double Milliseconds(Engine::Seconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

}  // namespace

Engine::Seconds ProcessorTimeOf(const std::function<void()>& work) {
    // std::clock counts processor time and not elapsed time, so a work that sleeps or waits seems
    // cheaper than it looks on a wall clock.
    const std::clock_t start = std::clock();
    work();
    return Engine::Seconds(static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

Engine::Seconds Measure(const std::function<void()>& work, const std::function<void()>& prepare) {
    auto least = Engine::Seconds::max();
    for (int run = 0; run < cRuns; ++run) {
        prepare();
        least = std::min(least, ProcessorTimeOf(work));
    }
    return least;
}

void Report::Figure(std::string_view what, double figure, double limit, std::string_view detail) {
    // A figure equal to its limit passes. Dividing zero by zero gives NaN, which compares false
    // and so counts as over.
    const bool isWithin = figure <= limit;
    // Once false, this stays false whatever later figures say.
    _isWithinLimits &= isWithin;
    fmt::print("{0:<58} {1:6.2f}  limit {2:<5g} {3:<4} {4}\n", what, figure, limit, isWithin ? "ok" : "OVER",
               detail);
    std::fflush(stdout);
}

void Report::Ratio(std::string_view what, Engine::Seconds measured, Engine::Seconds baseline, double limit) {
    Figure(what, measured / baseline, limit,
           fmt::format("({0:.2f} ms / {1:.2f} ms)", Milliseconds(measured), Milliseconds(baseline)));
}

}  // namespace Bench
