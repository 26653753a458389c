// A fresh process, for what cannot be measured in a used one. It stops itself wherever it is to be measured.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/seconds.h"

namespace Bench {

// Since the process started.
struct Usage {
    Engine::Seconds elapsed{};
    Engine::Seconds processor{};
    double residentMebibytes = 0;
    double peakMebibytes = 0;
};

// Destroying it kills the process.
class ChildProcess final {
public:
    static ChildProcess BareWindow();
    // This program again, with an option from the table of probes in main.cpp.
    static ChildProcess Probe(const std::string& option, const std::filesystem::path& dataDir);

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // Throws std::runtime_error if the process ends instead.
    Usage RunToNextStop();
    // From its last stop. Ending in good order, it leaves its files and the driver's caches as a player
    // would.
    void RunToEnd();

private:
    explicit ChildProcess(std::vector<std::string> command);

    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
    int _id = 0;
    bool _isStopped = false;
};

// For a probe to call.
void StopToBeMeasured();

}  // namespace Bench
