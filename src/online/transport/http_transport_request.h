// Carries one call over HTTP.
#pragma once

#include "engine/net/http_client.h"
#include "online/transport/request_metadata.h"
#include "online/transport/web_request.h"

namespace Orvane {

struct HttpRequestDataContainer {
    std::string Method;  // the path
    std::string RequestData;
    Engine::Seconds Timeout{};
    std::string MethodType;
    UrlParams URLParams;
};

// Only a whole answer with status 200 succeeds. A time-out is 408, and no answer is 0.
class HttpTransportRequest final : public AbstractWebRequest<HttpRequestDataContainer> {
public:
    // Throws for a method type other than "GET" and "POST".
    void Initialize(const std::string& serverAddress, HttpRequestDataContainer container) override;

    bool CanPost() const override { return true; }
    void Post() override;
    void Reset() override;

private:
    void OnResponse(Engine::HttpResponse response);

    Engine::HttpCall _call;
};

}  // namespace Orvane
