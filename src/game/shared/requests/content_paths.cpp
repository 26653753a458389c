/*
 * Builds the two addresses of a piece of content: its URL on the CDN, and a cache path under the
 * user's id.
 */
#include "game/shared/requests/content_paths.h"

#include <fmt/format.h>

#include "frame/app/app_data.h"
#include "frame/storage/safe_path.h"
#include "platform/folders.h"

namespace Tindra {

std::string ContentPaths::WebAddress(std::string_view path) {
    constexpr std::string_view cAfterScheme = "://";
    std::string server = Orvane::CurrentAppData().CDNAddress();
    if (server.find(cAfterScheme) == std::string::npos) server.insert(0, "https://");
    // The search starts behind "://", or its slashes would end the host. A server of "host/base"
    // is cut to "host", so the path "/a/b" lands directly under it.
    const auto hostEnd = server.find_first_of("/?#", server.find(cAfterScheme) + cAfterScheme.size());
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{0}/{1}", server.substr(0, hostEnd), path);
}

std::filesystem::path ContentPaths::CacheFile(std::string_view folder, std::string_view name) {
    using namespace Orvane::SafePath;
    const auto& root = Platform::Get<Platform::Folders>().data;
    return Join(root, {Id(Orvane::CurrentAppData().UserID()), Relative(folder), Id(name)}).value_or("");
}

}  // namespace Tindra
