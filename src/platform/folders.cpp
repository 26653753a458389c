/*
 * Resolves built-in content addresses to paths under the shipped content folder.
 */
#include "platform/folders.h"

#include "engine/net/folder_http_client.h"
#include "platform/network.h"

namespace Platform {

std::optional<std::filesystem::path> ShippedFile(std::string_view url) {
    return Engine::FileOfAddress(cBuiltInContentUrl, Get<Folders>().content, url);
}

}  // namespace Platform
