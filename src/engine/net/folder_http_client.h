// Answers the addresses below one prefix from a folder, as a file server would, and passes the others on.
#pragma once

#include <filesystem>

#include "engine/net/http_client.h"
#include "engine/tasks/task_scope.h"

namespace Engine {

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
