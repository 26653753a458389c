// The command line that the game and the scripted player share.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace Tindra {

struct Options {
    std::filesystem::path dataDir;      // Empty: the desktop's own folders.
    std::filesystem::path contentDir;   // Empty: the content built with the program.
    std::optional<std::string> server;  // None: the offline transport.
    std::optional<Engine::Vec2i> size;  // None: whatever suits the screen.
};

struct ProgramInfo {
    std::string name;
    std::string description;
    std::string helpFooter;
};

// A program's `main`: answers --help, refuses a bad option with one line and exit code 2, and otherwise
// returns what `run` does. An exception from `run` becomes one line and exit code 1.
int RunWithOptions(const ProgramInfo& program, int argc, const char* const* argv,
                   const std::function<int(const Options&)>& run);

}  // namespace Tindra
