// tindra-backend: a development server for the game, on this machine only.
#include <iostream>

#include <CLI/CLI.hpp>

#include "backend/server.h"
#include "platform/desktop/desktop_folders.h"

namespace Tindra::Backend {
namespace {

// Exit codes: 1 for an exception that reaches main, 2 for arguments that could not be parsed.
constexpr int cFailure = 1;
constexpr int cBadUsage = 2;
constexpr int cHighestPort = 65535;

// Each kind sets only the fields in which it differs from a default Fault. A new kind also belongs
// in the option text of --fault below.
const std::map<std::string, Fault> cFaults = {
    {"fail", {.code = 500}},
    {"outage", {.code = 503}},
    {"cut", {.isCut = true}},
    {"stall", {.delay = std::chrono::hours(1)}},
    {"garbage", {.body = "\xff\xff<html>This is no message.</html>"}},
};

int Run(int argc, char** argv) {
    // The defaults stand before parsing, so an option that is not given leaves its field alone.
    ServerOptions options{.contentFolder = Platform::ContentBesideProgram()};
    bool isVerbose = false;
    // Path, kind and times: "--fault /login/register fail 2" spoils the first two requests for
    // that path.
    std::vector<std::tuple<std::string, std::string, int>> faults;
    CLI::App app("Serves the game on this machine, and prints its address; see docs/online.md.",
                 "tindra-backend");
    app.add_option("--port", options.port, "8080 also opens 8081 and 8082; 0 is any free port")
        ->check(CLI::Range(0, cHighestPort));
    app.add_option("--data-dir", options.dataFolder,
                   "Where to keep the players and their logs; else nothing is kept");
    app.add_option("--content", options.contentFolder, "The built content to serve")
        ->check(CLI::ExistingDirectory);
    app.add_flag("--verbose", isVerbose, "Print every request");
    app.add_option("--fault", faults, "Answer the first requests for a path badly")
        ->option_text("PATH fail|outage|cut|stall|garbage TIMES");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help as a ParseError as well, and exit() prints the text and returns 0
        // for it. Any other code becomes 2.
        return app.exit(error) == 0 ? 0 : cBadUsage;
    }

    Server server(options);
    for (const auto& [path, kind, times] : faults) {
        // Thrown past the parser's handler, so a wrong kind or a negative count ends in main with
        // code 1.
        if (!cFaults.contains(kind) || times < 0) throw std::invalid_argument("no such fault (see --help)");
        server.Inject(path, cFaults.at(kind), times);
    }
    // The trace goes to the error stream, which leaves standard output to the address alone.
    const auto trace = server.OnAnswered.Subscribe([&](const Request& request, int code) {
        if (isVerbose) std::cerr << code << (request.isFrame ? " frame " : " http  ") << request.path << '\n';
    });
    // Flushed before the server runs, or a program reading it through a pipe might wait for an
    // address still in the buffer. With port 0 this line tells which port was taken.
    std::cout << server.Address() << '\n' << std::flush;
    server.Run();
    return 0;
}

}  // namespace
}  // namespace Tindra::Backend

int main(int argc, char** argv) {
    try {
        return Tindra::Backend::Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "tindra-backend: " << error.what() << '\n';
        return Tindra::Backend::cFailure;
    }
}
