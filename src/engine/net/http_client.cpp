/*
 * Ties a request to its callback without letting other threads own the callback. Send keeps the
 * state in the HttpCall and gives Start a reply with only a weak pointer. Deliver posts the
 * response to the frame loop, where it is discarded if the call is gone. SendAsync wraps Send for
 * coroutines.
 */
#include "engine/net/http_client.h"

#include "engine/core/runtime.h"
#include "engine/net/url.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"

namespace Engine {

// Only the frame loop ever holds this, so the callback's captures die there.
struct HttpCall::State {
    std::function<void(HttpResponse)> onDone;
    BusyMark busy;
};

HttpReply::HttpReply(std::weak_ptr<HttpCall::State> state, MainThreadPort port)
    : _state(std::move(state)), _port(std::move(port)) {}

void HttpReply::Deliver(HttpResponse response) const {
    _port.Post([weak = _state, response = std::move(response)]() mutable {
        // The lock keeps the state alive through the callback, even if that drops its own
        // HttpCall.
        if (const auto state = weak.lock()) {
            state->busy.reset();
            CallOnce(state->onDone, std::move(response));
        }
    });
}

void HttpReply::StopHoldingClock() const {
    if (const auto state = _state.lock()) state->busy.reset();
}

HttpCall IHttpClient::Send(HttpRequest request, std::function<void(HttpResponse)> onDone) {
    const Runtime& runtime = Runtime::Current();
    HttpCall call;
    // Must read the address before Start takes the request by move.
    BusyMark busy = runtime.HoldBusy("a request to " + std::string(WithoutQuery(request.url)));
    call._state = std::make_shared<HttpCall::State>(HttpCall::State{std::move(onDone), std::move(busy)});
    Start(std::move(request), HttpReply(call._state, runtime.Port()));
    return call;
}

Task<HttpResponse> IHttpClient::SendAsync(HttpRequest request, CancellationToken token) {
    token.ThrowIfCancelled();
    const CompletionSource<> arrived;
    HttpResponse response;
    // Declared after the response it writes to, so leaving the coroutine early destroys the call
    // first, and the callback cannot reach a dead response.
    const HttpCall call = Send(std::move(request), [arrived, &response](HttpResponse result) {
        response = std::move(result);
        arrived.TrySetResult();
    });
    co_await WithCancellation(arrived.GetTask(), token);
    co_return std::move(response);
}

}  // namespace Engine
