// Runs the benchmarks named on the command line, or all of them, and fails if a ratio is over its limit.
#include <fmt/format.h>

#include "benchmarks.h"

namespace {

struct Benchmark {
    std::string_view name;
    void (*run)(Bench::Report&);
};

constexpr Benchmark cBenchmarks[] = {
    {"wallet", Bench::Wallet},
    {"catalogue", Bench::Catalogue},
    {"scrolling", Bench::Scrolling},
    {"colouring", Bench::Colouring},
};

}  // namespace

int main(int argc, char** argv) try {
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    for (const std::string_view name : wanted) {
        if (std::ranges::count(cBenchmarks, name, &Benchmark::name) == 0)
            throw std::invalid_argument(fmt::format("There is no benchmark named {0}", name));
    }
    Bench::Report report;
    for (const Benchmark& benchmark : cBenchmarks) {
        if (wanted.empty() || std::ranges::count(wanted, benchmark.name) > 0) benchmark.run(report);
    }
    return report.IsWithinLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{0}\n", error.what());
    return EXIT_FAILURE;
}
