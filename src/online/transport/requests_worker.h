// The one queue of calls to the backend, which runs them one at a time.
#pragma once

#include <list>
#include <memory>

#include "online/transport/request_interface.h"

namespace Orvane {

// A request that waits for its repeat keeps its place, and holds up those behind it. A service may add
// requests, or dispose the worker, while it is being notified.
class RequestsWorker final {
public:
    explicit RequestsWorker(std::size_t maxLength) : _maxLength(maxLength) {}

    // A full queue aborts the request at once, unless it is to go first.
    void AddRequest(std::shared_ptr<IRequest> request, bool addFirst);
    // Once a frame.
    void Update();
    // Drops every request, now and later, without notifying anybody.
    void Dispose();

private:
    void PostHead();
    void ProcessRequest(const std::shared_ptr<IRequest>& request);

    std::size_t _maxLength;
    std::list<std::shared_ptr<IRequest>> _requests;
    std::shared_ptr<IRequest> _current;
    bool _isDisposed = false;
};

}  // namespace Orvane
