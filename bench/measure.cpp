#include "measure.h"

#include <ctime>

#include <fmt/format.h>

namespace Bench {
namespace {

constexpr int cRuns = 7;

Engine::Seconds ProcessorTime() {
    return Engine::Seconds(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

double Milliseconds(Engine::Seconds time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

}  // namespace

Engine::Seconds Measure(const std::function<void()>& work, const std::function<void()>& prepare) {
    auto least = Engine::Seconds::max();
    for (int run = 0; run < cRuns; ++run) {
        prepare();
        const Engine::Seconds start = ProcessorTime();
        work();
        least = std::min(least, ProcessorTime() - start);
    }
    return least;
}

void Report::Figure(std::string_view what, double figure, double limit) {
    _isWithinLimits &= figure <= limit;
    fmt::print("{0:<52} {1:6.2f}  limit {2:<5g} {3}\n", what, figure, limit, figure <= limit ? "ok" : "OVER");
}

void Report::Ratio(std::string_view what, Engine::Seconds measured, Engine::Seconds baseline, double limit) {
    const double ratio = measured / baseline;
    const bool isWithin = ratio <= limit;
    _isWithinLimits &= isWithin;
    fmt::print("{0:<52} {1:6.2f}  limit {2:<5g} {3:<4} ({4:.2f} ms / {5:.2f} ms)\n", what, ratio, limit,
               isWithin ? "ok" : "OVER", Milliseconds(measured), Milliseconds(baseline));
}

}  // namespace Bench
