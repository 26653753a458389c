// Sends HTTP requests off the frame loop, and brings their responses back to it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/main_thread_port.h"
#include "engine/net/http_message.h"
#include "engine/tasks/task.h"

namespace Engine {

// A request under way. Dropping it aborts the request, and the callback is never called.
class [[nodiscard]] HttpCall final {
public:
    HttpCall() = default;
    HttpCall(HttpCall&&) noexcept = default;
    HttpCall& operator=(HttpCall&&) noexcept = default;

private:
    friend class IHttpClient;
    friend class HttpReply;
    struct State;

    std::shared_ptr<State> _state;
};

// The way from a client back to a caller. Copyable, and safe on any thread.
class HttpReply final {
public:
    // The caller hears of it on a later pass of the loop. Only the first response counts.
    void Deliver(HttpResponse response) const;
    bool IsAbandoned() const { return _state.expired(); }

    // For a fake that holds its answer back: lets virtual time run on meanwhile. Frame-loop thread only.
    void StopHoldingClock() const;

private:
    friend class IHttpClient;
    HttpReply(std::weak_ptr<HttpCall::State> state, MainThreadPort port);

    std::weak_ptr<HttpCall::State> _state;
    MainThreadPort _port;
};

// A failure is a response like any other, never an exception. The runtime is busy until it arrives.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    // Calls back once, on the frame loop, and never inside this call.
    HttpCall Send(HttpRequest request, std::function<void(HttpResponse)> onDone);
    Task<HttpResponse> SendAsync(HttpRequest request, CancellationToken token = {});

    // What a client implements, and what one that wraps another calls.
    virtual void Start(HttpRequest request, HttpReply reply) = 0;
};

}  // namespace Engine
