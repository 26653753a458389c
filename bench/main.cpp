// Runs the benchmarks named on the command line, or all of them, and fails if a ratio is over its limit.
#include <cstdio>

#include <fmt/format.h>

#include "benchmarks.h"

namespace {

// One entry of the table that both the usage text and the run loop read, so a new benchmark needs
// only a line in cBenchmarks to be listed, accepted by name and run.
struct Benchmark {
    std::string_view name;
    void (*run)(Bench::Report&);
};

constexpr Benchmark cBenchmarks[] = {
    {"wallet", Bench::Wallet},       {"catalogue", Bench::Catalogue}, {"scrolling", Bench::Scrolling},
    {"colouring", Bench::Colouring}, {"launch", Bench::Launch},       {"frames", Bench::Frames},
    {"stillness", Bench::Stillness}, {"memory", Bench::Memory},
};

struct Probe {
    std::string_view name;
    void (*run)(const std::filesystem::path& dataDir);
};

constexpr Probe cProbes[] = {
    {"--probe-launch", Bench::ProbeLaunch},
    {"--probe-largest-picture", Bench::ProbeLargestPicture},
    {"--probe-trips", Bench::ProbeTrips},
};

void PrintUsage(std::FILE* to) {
    fmt::print(
        to,
        "Usage: tindra-bench [BENCHMARK...]\nRuns the named benchmarks, or all of them, and fails while a "
        "ratio is over its aim.\nBenchmarks:");
    for (const Benchmark& benchmark : cBenchmarks) fmt::print(to, " {0}", benchmark.name);
    fmt::print(to, "\n");
}

}  // namespace

int main(int argc, char** argv) try {
    // The program's own name is left out, so an empty list means that all benchmarks run.
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    if (wanted.size() == 1 && (wanted[0] == "--help" || wanted[0] == "-h")) {
        PrintUsage(stdout);
        return EXIT_SUCCESS;
    }
    // A probe is recognised only with exactly one argument after it, the data folder. With any
    // other count its name falls through to the check below and is refused as an unknown
    // benchmark.
    for (const Probe& probe : cProbes) {
        if (wanted.size() != 2 || wanted[0] != probe.name) continue;
        probe.run(wanted[1]);
        return EXIT_SUCCESS;
    }

    // Unless the caller chooses otherwise: no window to watch, no sound, and no wait for a monitor.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Names are all checked before anything runs, so a typing error at the end of a long list
    // costs no time. The exit code 2 tells it apart from a ratio over its limit.
    for (const std::string_view name : wanted) {
        if (std::ranges::count(cBenchmarks, name, &Benchmark::name) > 0) continue;
        fmt::print(stderr, "There is no benchmark named {0}\n", name);
        PrintUsage(stderr);
        return 2;
    }
    Bench::Report report;
    // The table sets the order, not the command line, and a name given twice still runs once.
    for (const Benchmark& benchmark : cBenchmarks) {
        if (wanted.empty() || std::ranges::count(wanted, benchmark.name) > 0) benchmark.run(report);
    }
    return report.IsWithinLimits() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{0}\n", error.what());
    return EXIT_FAILURE;
}
