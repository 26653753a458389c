// Text files in the data folder. A path is relative to that folder; an absolute one is used as it is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tasks/task.h"

namespace Orvane::PersistentUtils {

const std::filesystem::path& PersistentPath();

// Atomic and synced, with a byte-order mark. A failure of the disk is logged, gives false and leaves the
// earlier file as it was.
bool Save(const std::filesystem::path& path, std::string_view data);
// The same, but the failure is thrown.
bool SaveThroughTemp(const std::filesystem::path& path, std::string_view data);

// In one step. False when the source is missing, when the target exists and may not be replaced, or on an
// error, which is logged.
bool Move(const std::filesystem::path& source, const std::filesystem::path& target, bool overrideTarget);

// None when the file does not exist.
Engine::Task<std::optional<std::string>> LoadAsync(std::filesystem::path path,
                                                   Engine::CancellationToken token);

}  // namespace Orvane::PersistentUtils
