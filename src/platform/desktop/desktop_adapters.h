// The Linux desktop standing in for a phone: installs one adapter for each platform interface.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/adapters.h"

namespace Platform {

struct DesktopOptions {
    std::filesystem::path dataDir;      // empty: the XDG folders
    std::filesystem::path contentDir;   // empty: "content" beside the program's "bin"
    std::optional<std::string> server;  // none: the built-in content only
};

// Throws, with a line fit to show, when the data folder cannot be used.
void InstallDesktopAdapters(Adapters& adapters, const DesktopOptions& options);

}  // namespace Platform
