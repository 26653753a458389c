// Where the game keeps and finds its files.
#pragma once

#include <filesystem>

#include "platform/adapters.h"

namespace Platform {

// All absolute. The data and cache folders exist.
struct Folders {
    std::filesystem::path data;     // persistent: what must survive
    std::filesystem::path cache;    // temporary: the system may empty it
    std::filesystem::path content;  // shipped with the game, read-only
};

}  // namespace Platform
