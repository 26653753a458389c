// Cooperative cancellation: a source cancels, and every wait that holds its token throws.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/failure.h"

namespace Engine {

// Cheap to copy. The empty token, `{}`, is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancelled() const;
    void ThrowIfCancelled() const;

    // Calls back inside `Cancel`, or at once if that has happened already.
    Subscription Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    struct State;

    std::shared_ptr<State> _state;
};

// Copies share one state. Destroying a source does not cancel it.
class CancellationTokenSource {
public:
    CancellationTokenSource();

    // A source that is also cancelled by any of these tokens.
    static CancellationTokenSource Linked(std::initializer_list<CancellationToken> tokens);

    const CancellationToken& Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }

    // The waits throw on the loop's next pass, not inside this call.
    void Cancel() const;

    // Cancels the run under way and gives the token of the next.
    CancellationToken Renew();

private:
    CancellationToken _token;
};

}  // namespace Engine
