// A table on disk: a file named by its id, holding the scrambled JSON of its checksum and bytes.
#pragma once

#include <filesystem>

#include "data/configs/config_types.h"

namespace Orvane::ConfigFiles {

// Where the remote configuration puts whole tables, which then win at the next start.
std::filesystem::path OverrideFolder();
std::filesystem::path FileOf(const std::filesystem::path& folder, int configId);

std::string Encode(const ClientProto::ConfigCrcEntry& entry);
// Throws std::runtime_error.
ClientProto::ConfigCrcEntry Decode(std::string_view text);

}  // namespace Orvane::ConfigFiles
