/*
 * Lets many tokens and sources share one flag and one event. Cancelling sets the flag and raises
 * the event once, which runs the registered callbacks, and through them any linked sources. A
 * linked state holds its parents strongly, but their callbacks hold it weakly, so the two do not
 * keep each other alive.
 */
#include "engine/tasks/cancellation.h"

#include <vector>

namespace Engine {

struct CancellationToken::State {
    // Taken by value to keep the state alive if a callback drops its last source. The flag is set
    // before the event, so cancelling again from a callback does nothing.
    static void Cancel(const std::shared_ptr<State> state) {
        if (!state || std::exchange(state->isCancelled, true)) return;
        state->cancelled.Raise();
    }

    bool isCancelled = false;
    Event<> cancelled;
    Subscriptions links;
    // Held so that a chain of links stays whole when a source in its middle is dropped.
    std::vector<CancellationToken> parents;
};

bool CancellationToken::IsCancelled() const {
    return _state && _state->isCancelled;
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
}

Subscription CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (!_state->isCancelled) return _state->cancelled.Subscribe(std::move(callback));
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

CancellationTokenSource CancellationTokenSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationTokenSource source;
    auto& state = source._token._state;
    state->parents = tokens;
    for (const auto& token : tokens) {
        // A token that is cancelled already calls back at once, so the new source is returned
        // cancelled.
        state->links +=
            token.Register([weak = std::weak_ptr(state)] { CancellationToken::State::Cancel(weak.lock()); });
    }
    return source;
}

void CancellationTokenSource::Cancel() const {
    CancellationToken::State::Cancel(_token._state);
}

CancellationToken CancellationTokenSource::Renew() {
    // The new state is in place before the old one is cancelled, so callbacks see the new token.
    // If one of them renews again, `next` is cancelled too.
    const CancellationTokenSource previous = std::exchange(*this, {});
    CancellationToken next = _token;
    previous.Cancel();
    return next;
}

}  // namespace Engine
