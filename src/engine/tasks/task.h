// A coroutine on the frame loop. It runs at once, up to its first real wait.
#pragma once

#include <coroutine>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/tasks/cancellation.h"
#include "engine/tasks/task_scope.h"
#include "engine/tasks/task_state.h"

namespace Engine {

namespace Detail {
template <class T>
class Promise;
}

// A member coroutine of a `TaskOwner` (every component is one) belongs to that owner. Any other belongs to
// this value: await it or hand it to `TaskScope::Start`, since dropping it destroys the work.
// Coroutines take their parameters by value and are never capturing lambdas.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::Promise<T>;

    // The empty task counts as done; an empty `Task<>` can be returned and awaited.
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskResult<T>> state) : _state(std::move(state)) {}
    Task(Task&&) noexcept = default;
    Task& operator=(Task&& other) noexcept {
        const Task previous(std::exchange(_state, std::move(other._state)));
        return *this;
    }
    ~Task() {
        if (_state) _state->Release();
    }

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool Succeeded() const { return !_state || _state->GetStatus() == Status::Succeeded; }
    bool IsCancelled() const { return _state && _state->GetStatus() == Status::Cancelled; }

    // The result of a task that is done, or its exception.
    T Result() {
        if (_state) _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            if (!_state) throw OperationCancelled();
            if constexpr (std::is_copy_constructible_v<T>) {
                if (_state->isShared) return *_state->value;
            }
            return std::move(*_state->value);
        }
    }

    // Calls back when the task is done in any way; at once if it is.
    void OnDone(std::function<void()> callback) const {
        _state ? _state->OnDone(std::move(callback)) : callback();
    }

    // Destroys the work whoever owns it, as its owner's death would.
    void Stop() {
        if (_state) _state->Kill();
    }

private:
    using Status = Detail::TaskState::Status;
    friend class TaskScope;
    friend class Detail::PromiseBase;

    std::shared_ptr<Detail::TaskResult<T>> _state;
};

template <class T>
Task<T> FromResult(T value) {
    co_return value;
}

namespace Detail {

class PromiseBase {
public:
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() { _failure = std::current_exception(); }

    auto final_suspend() noexcept {
        struct Ending : std::suspend_always {
            PromiseBase& promise;
            void await_suspend(std::coroutine_handle<>) const noexcept {
                promise._state->End(promise._failure);
            }
        };
        return Ending{{}, *this};
    }

    // Only tasks can be awaited, so that every wait is a point where a doomed task ends.
    template <class U>
    auto await_transform(Task<U>& task) {
        return Wait<U>{*_state, task};
    }

    template <class U>
    auto await_transform(Task<U>&& task) {
        return Wait<U>{*_state, task};
    }

protected:
    explicit PromiseBase(std::shared_ptr<TaskState> state) : _state(std::move(state)) {}

    template <class First>
    void BelongTo(First& first) {
        if constexpr (TaskOwner<std::remove_const_t<First>>) {
            const_cast<std::remove_const_t<First>&>(first).Tasks().Adopt(_state);
        }
    }

    std::shared_ptr<TaskState> _state;

private:
    template <class U>
    struct Wait {
        TaskState& awaiter;
        Task<U>& task;

        bool await_ready() const { return task.IsDone() && !awaiter.IsDoomed(); }
        void await_suspend(std::coroutine_handle<>) const {
            awaiter.Suspend(task._state ? *task._state : awaiter);
        }
        U await_resume() const { return task.Result(); }
    };

    std::exception_ptr _failure;
};

template <class T>
class PromiseReturn : public PromiseBase {
public:
    void return_value(T value) { static_cast<TaskResult<T>&>(*_state).value.emplace(std::move(value)); }

protected:
    using PromiseBase::PromiseBase;
};

template <>
class PromiseReturn<void> : public PromiseBase {
public:
    void return_void() const {}

protected:
    using PromiseBase::PromiseBase;
};

template <class T>
class Promise final : public PromiseReturn<T> {
public:
    Promise() : PromiseReturn<T>(std::make_shared<TaskResult<T>>()) {
        this->_state->Begin(std::coroutine_handle<Promise>::from_promise(*this));
    }

    // The compiler passes the coroutine's arguments, with the object first for a member.
    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) : Promise() {
        this->BelongTo(first);
    }

    Task<T> get_return_object() { return Task<T>(std::static_pointer_cast<TaskResult<T>>(this->_state)); }
};

}  // namespace Detail
}  // namespace Engine
