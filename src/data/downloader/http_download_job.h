// One of the downloader's workers: it makes one attempt at a time.
#pragma once

#include "data/downloader/get_request.h"
#include "engine/net/http_client.h"
#include "engine/tasks/completion_source.h"

namespace Orvane {

// A queued request, and the task that its caller awaits.
struct RequestHolder {
    std::shared_ptr<IGetRequest> request;
    Engine::CompletionSource<FileData> tcs;
};

class HttpDownloadJob final {
public:
    using OnComplete = std::function<void(RequestHolder)>;

    bool IsFree() const { return !_call; }

    // Calls back once the request has been given the attempt's result.
    void SendRequest(RequestHolder holder, OnComplete onComplete);

private:
    std::optional<Engine::HttpCall> _call;
};

}  // namespace Orvane
