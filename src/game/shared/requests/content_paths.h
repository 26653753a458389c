// Where a file lies on the content server, and where its copy is kept on the device.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Tindra::ContentPaths {

// The path replaces any that the server's address has. An address without a scheme is taken as HTTPS.
std::string WebAddress(std::string_view path);
// In the current user's folder. Empty when the folder or the name is not safe in a path.
std::filesystem::path CacheFile(std::string_view folder, std::string_view name);

}  // namespace Tindra::ContentPaths
