// Whole-file reads and atomic writes. Safe on any thread; failures are std::filesystem::filesystem_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

enum class Durability {
    Synced,     // on the disk when the call returns: for what the player would miss
    CacheOnly,  // quick, but a power cut may lose it: for what can be fetched or made again
};

enum class FileAccess { Default, OwnerOnly };

// None when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

// Makes the file's folder. A reader sees the old bytes or the new, never a part, even if the process dies.
void WriteFile(const std::filesystem::path& file, std::string_view bytes,
               Durability durability = Durability::Synced, FileAccess access = FileAccess::Default);

// Joins a path that came from outside to a folder. None when it is empty, absolute or has a ".." step.
std::optional<std::filesystem::path> PathInside(const std::filesystem::path& folder,
                                                std::string_view relative);

}  // namespace Engine
