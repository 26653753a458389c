// Finds and reads the files that content is made from.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Tindra::Content {

// At any depth, sorted, and none when there is no such folder. Editors' hidden files are left out.
std::vector<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);

// Both throw ContentError. A key that occurs twice in one object is a fault.
std::string ReadSource(const std::filesystem::path& file);
nlohmann::json ReadJsonSource(const std::filesystem::path& file);

}  // namespace Tindra::Content
