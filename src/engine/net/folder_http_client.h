// Answers the addresses below one prefix from a folder, as a file server would, and passes the others on.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/net/http_client.h"
#include "engine/tasks/task_scope.h"

namespace Engine {

// The file of `folder` that an address below `prefix` names, as the client below serves it. None for another
// address, or for one that would leave the folder.
std::optional<std::filesystem::path> FileOfAddress(std::string_view prefix,
                                                   const std::filesystem::path& folder, std::string_view url);

class FolderHttpClient final : public IHttpClient {
public:
    // The prefix ends in a slash.
    FolderHttpClient(std::string prefix, std::filesystem::path folder, IHttpClient& others);

    void Start(HttpRequest request, HttpReply reply) override;

private:
    std::string _prefix;
    std::filesystem::path _folder;
    IHttpClient& _others;
    TaskScope _reads;
};

}  // namespace Engine
