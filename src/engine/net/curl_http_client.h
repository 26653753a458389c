// HTTP and HTTPS through curl, on one worker thread.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/net/http_client.h"

namespace Engine {

// Checks certificates and host names, keeps connections (four a server) and cookies, and caches nothing.
class CurlHttpClient final : public IHttpClient {
public:
    // A PEM file of authorities to trust, for a private server; by default the system's.
    explicit CurlHttpClient(std::filesystem::path trustedCertificates = {});
    ~CurlHttpClient() override;

    void Start(HttpRequest request, HttpReply reply) override;

private:
    class Worker;

    std::filesystem::path _trustedCertificates;
    std::unique_ptr<Worker> _worker;  // from the first request on
};

}  // namespace Engine
