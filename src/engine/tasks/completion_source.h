// A task that ends when somebody says so: the bridge from callbacks to `co_await`.
#pragma once

#include "engine/tasks/task.h"

namespace Engine {

// Copies share one task, so a callback can capture the source by value. The first result counts, and resumes
// the awaiters inside the call. If the last copy dies without one, they get `OperationCancelled`.
template <class T = void>
class CompletionSource {
public:
    // May be asked for, and awaited, any number of times.
    Task<T> GetTask() const { return Task<T>(_promise->state); }
    bool IsDone() const { return _promise->state->IsDone(); }

    template <class... Value>
    bool TrySetResult(Value&&... value) const {
        if (IsDone()) return false;
        _promise->state->value.emplace(std::forward<Value>(value)...);
        return _promise->state->Finish(Detail::TaskState::Status::Succeeded);
    }

    bool TrySetException(std::exception_ptr failure) const {
        return _promise->state->Fail(std::move(failure));
    }

private:
    struct Promise {
        Promise() { state->isShared = true; }
        ~Promise() { state->Kill(); }

        std::shared_ptr<Detail::TaskResult<T>> state = std::make_shared<Detail::TaskResult<T>>();
    };

    std::shared_ptr<Promise> _promise = std::make_shared<Promise>();
};

}  // namespace Engine
