// Where the game keeps and finds its files.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/adapters.h"

namespace Platform {

// All absolute. The data and cache folders exist.
struct Folders {
    std::filesystem::path data;     // persistent: what must survive
    std::filesystem::path cache;    // temporary: the system may empty it
    std::filesystem::path content;  // shipped with the game, read-only
};

// The file of the content that a `builtin://content/` address names, whether it exists or not. None for any
// other address, and for one that would leave the content.
std::optional<std::filesystem::path> ShippedFile(std::string_view url);

}  // namespace Platform
