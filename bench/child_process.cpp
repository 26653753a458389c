/*
 * Starts another program, lets it run until it stops itself, and reads its times and memory while
 * it stands still. RunToNextStop waits for such a stop, and RunToEnd wakes the child for the last
 * time and waits for its exit. An id of zero marks a child that has already been waited for: the
 * destructor must not signal it, since the system may have given its number to another process.
 */
#include "child_process.h"

#include <csignal>
#include <fstream>

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "session.h"

namespace Bench {
namespace {

std::filesystem::path ThisProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

Engine::Seconds ProcessorTime(int process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0)
        throw std::runtime_error("A child's clock cannot be read");
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Mebibytes(int process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{0}/status", process));
    for (std::string line; std::getline(status, line);) {
        // The number is in kibibytes after some blanks, which stod skips, and it stops at the
        // unit: "VmRSS: 2048 kB" gives 2.
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("A child's memory cannot be read");
}

}  // namespace

ChildProcess ChildProcess::BareWindow() {
    return ChildProcess({ThisProgram().replace_filename("tindra-bare-window"), std::to_string(cWindowSize.x),
                         std::to_string(cWindowSize.y)});
}

ChildProcess ChildProcess::Probe(const std::string& option, const std::filesystem::path& dataDir) {
    return ChildProcess({ThisProgram(), option, dataDir});
}

ChildProcess::ChildProcess(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (posix_spawn(&_id, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0)
        throw std::runtime_error(command[0] + " cannot be started");
}

ChildProcess::~ChildProcess() {
    if (_id == 0) return;
    kill(_id, SIGKILL);
    waitpid(_id, nullptr, 0);
}

Usage ChildProcess::RunToNextStop() {
    // The first call finds false and sends nothing, since the child has been running from its
    // start.
    if (std::exchange(_isStopped, true)) kill(_id, SIGCONT);
    int status = 0;
    // WUNTRACED makes the wait return at a stop as well as at an end.
    waitpid(_id, &status, WUNTRACED);
    if (!WIFSTOPPED(status)) {
        _id = 0;
        throw std::runtime_error("A child process ended before it was measured");
    }
    return {std::chrono::steady_clock::now() - _start, ProcessorTime(_id), Mebibytes(_id, "VmRSS:"),
            Mebibytes(_id, "VmHWM:")};
}

void ChildProcess::RunToEnd() {
    kill(_id, SIGCONT);
    waitpid(std::exchange(_id, 0), nullptr, 0);
}

void StopToBeMeasured() {
    std::raise(SIGSTOP);
}

}  // namespace Bench
