// The owner of tasks and callbacks: when it ends, so do they.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "engine/tasks/cancellation.h"

namespace Engine {

template <class T>
class Task;

namespace Detail {
class TaskState;
class PromiseBase;
}  // namespace Detail

// A service keeps one as its last field, so that its tasks end before its other fields do.
class TaskScope final {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope();

    // Lets a task run on unawaited; its failure is logged. One that has an owner already keeps it.
    template <class T>
    void Start(Task<T> task) {
        Adopt(task._state);
    }

    // Cancelled when the scope ends.
    CancellationToken Token();

    // Wraps a callback so that it does nothing once the scope has ended.
    template <class Callback>
    auto Guard(Callback callback) {
        return [token = Token(), callback = std::move(callback)](auto&&... args) mutable {
            if (!token.IsCancelled()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    // Destroys the tasks, innermost first, and cancels the token. The scope can then be used afresh.
    void EndAll();

private:
    friend class Detail::TaskState;
    friend class Detail::PromiseBase;

    void Adopt(const std::shared_ptr<Detail::TaskState>& task);

    std::map<std::uint64_t, std::shared_ptr<Detail::TaskState>> _tasks;
    std::optional<CancellationTokenSource> _source;
};

// A class with a public `TaskScope& Tasks()` owns its member coroutines, whoever awaits them.
template <class T>
concept TaskOwner = requires(T& owner) {
    { owner.Tasks() } -> std::same_as<TaskScope&>;
};

}  // namespace Engine
