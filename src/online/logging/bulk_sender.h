// Posts one batch of log records at a time, and tries it again, ever more slowly, until it is taken.
#pragma once

#include <mutex>
#include <vector>

#include "engine/core/seconds.h"
#include "engine/net/http_client.h"
#include "online/logging/online_logging_event.h"

namespace Orvane {

struct BulkSenderOptions {
    std::string ListenerUrl;  // empty: nothing is posted
    std::string UserAgent;
    std::string Lang;
    bool Debug = false;
};

class BulkSender final {
public:
    // These two are safe on any thread. A batch is ignored unless it can be sent.
    bool CanSend(const std::string& listenerUrl) const;
    void Send(std::vector<OnlineLoggingEvent> records, const BulkSenderOptions& options);

    // Once a frame.
    void Update();

private:
    enum class State { Idle, Pending, Posting };

    Engine::HttpRequest BuildUpload() const;
    void OnPosted(const Engine::HttpResponse& response);

    mutable std::mutex _mutex;
    State _state = State::Idle;
    std::vector<OnlineLoggingEvent> _logz;
    BulkSenderOptions _options;
    Engine::Seconds _nextAttemptAt{};
    int _retryAttempt = 0;
    Engine::HttpCall _upload;
};

}  // namespace Orvane
