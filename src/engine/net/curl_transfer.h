// One HTTP exchange as a curl handle: sets it up from the request and gathers the response.
#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "engine/net/http_message.h"

struct curl_slist;

namespace Engine {

class CurlTransfer final {
public:
    // `share` is the curl share handle that holds the cookies.
    CurlTransfer(HttpRequest request, void* share, const std::filesystem::path& trustedCertificates);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    void* Handle() const { return _handle.get(); }
    HttpResponse Finish(int curlResult);

private:
    void SetHeaders();
    void SetMethod();
    static size_t OnHeader(char* data, size_t, size_t size, void* transfer);
    static size_t OnBody(char* data, size_t, size_t size, void* transfer);

    HttpRequest _request;
    HttpResponse _response;
    std::array<char, 256> _errorText{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers;
    std::unique_ptr<void, void (*)(void*)> _handle;
};

}  // namespace Engine
