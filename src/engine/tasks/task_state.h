// What a task, its owner and its awaiters share. Only the task machinery includes this.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace Engine {

class TaskScope;

namespace Detail {

class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    TaskState();
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    Status GetStatus() const { return _status; }
    bool IsDone() const { return _status != Status::Pending; }
    bool IsDoomed() const { return _isDoomed; }

    // Ends the task and resumes its awaiters. False if it had ended already.
    bool Finish(Status status, std::exception_ptr failure = nullptr);
    bool Fail(std::exception_ptr failure);

    // Destroys the coroutine now or, if it is running, at its next wait. Awaiters hear of it on the loop.
    void Kill();

    // The `Task` that referred to this state is gone: without an owner, nobody wants the work.
    void Release();

    void OnDone(std::function<void()> continuation);
    void ThrowUnlessSucceeded();

    // The coroutine's side.
    void Begin(std::coroutine_handle<> frame) { _frame = frame, _isRunning = true; }
    void Suspend(TaskState& awaited);
    void End(std::exception_ptr failure);

    // Set by a completion source, whose task may be handed out and awaited many times.
    bool isShared = false;

private:
    friend class Engine::TaskScope;

    void Resume();
    void Detach();

    std::uint64_t _id;  // Counts up, so an inner task has a higher one than the task that called it.
    Status _status = Status::Pending;
    std::exception_ptr _failure;
    std::coroutine_handle<> _frame;
    TaskScope* _owner = nullptr;
    std::vector<std::function<void()>> _continuations;
    bool _isRunning = false;
    bool _isDoomed = false;
    bool _isObserved = false;
};

template <class T>
struct TaskResult final : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

}  // namespace Detail
}  // namespace Engine
