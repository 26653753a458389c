/*
 * Carries a coroutine from its start to its end and wakes whoever awaits it. A waiting coroutine
 * leaves a continuation with the awaited state, which resumes it when that state ends; its own end
 * passes through the same steps to its own awaiters. A kill destroys a suspended coroutine at once
 * but only marks a running one, which falls at its next wait. The first end counts, and later ones
 * change nothing.
 */
#include "engine/tasks/task_state.h"

#include <utility>

#include "engine/core/failure.h"
#include "engine/core/runtime.h"
#include "engine/tasks/task_scope.h"

namespace Engine::Detail {
namespace {

std::uint64_t lastId = 0;

void RunAll(const std::vector<std::function<void()>>& continuations) {
    for (const auto& continuation : continuations) RunReporting("a task's continuation", continuation);
}

}  // namespace

TaskState::TaskState() : _id(++lastId) {}

// A failure that no one asked for through ThrowUnlessSucceeded is reported here, when the last
// reference goes.
TaskState::~TaskState() {
    if (_status == Status::Failed && !_isObserved) ReportFailure("a task", _failure);
}

bool TaskState::Finish(Status status, std::exception_ptr failure) {
    if (IsDone()) return false;
    // Leaving the owner, or a continuation, may drop the last other reference to this state.
    const auto self = shared_from_this();
    _status = status;
    _failure = std::move(failure);
    Detach();
    RunAll(std::exchange(_continuations, {}));
    return true;
}

// Rethrown only to learn its type: OperationCancelled ends the task as cancelled, which is not
// reported as a failure.
bool TaskState::Fail(std::exception_ptr failure) {
    Status status = Status::Failed;
    try {
        std::rethrow_exception(failure);
    } catch (const OperationCancelled&) {
        status = Status::Cancelled;
    } catch (...) {
        status = Status::Failed;
    }
    return Finish(status, std::move(failure));
}

void TaskState::Kill() {
    if (IsDone()) return;
    const auto self = shared_from_this();
    _isDoomed = true;
    Detach();
    // A running frame is still on the call stack and cannot be destroyed here.
    if (_isRunning) return;

    // Set before the frame goes, so that a destructor inside it that kills this task again finds
    // it done.
    _status = Status::Cancelled;
    if (const auto frame = std::exchange(_frame, nullptr)) frame.destroy();

    // Later, because whoever is dying may be half gone by now.
    auto continuations = std::exchange(_continuations, {});
    // Without a runtime the continuations are dropped unrun.
    if (Runtime* runtime = Runtime::TryCurrent(); runtime && !continuations.empty()) {
        runtime->Post([continuations = std::move(continuations)] { RunAll(continuations); });
    }
}

void TaskState::Release() {
    if (!_owner && !isShared) Kill();
}

void TaskState::OnDone(std::function<void()> continuation) {
    if (IsDone()) return continuation();
    _continuations.push_back(std::move(continuation));
}

void TaskState::ThrowUnlessSucceeded() {
    _isObserved = true;
    if (_status == Status::Failed) std::rethrow_exception(_failure);
    if (_status == Status::Cancelled) throw OperationCancelled();
    if (_status == Status::Pending) throw std::logic_error("The task has not ended");
}

void TaskState::Suspend(TaskState& awaited) {
    // Cleared first, or the kill below would take the coroutine for a running one and only mark it
    // again.
    _isRunning = false;
    if (_isDoomed) return Kill();
    // Held weakly, so that an awaited task neither keeps a dead awaiter alive nor resumes it.
    awaited.OnDone([weak = weak_from_this()] {
        if (const auto awaiter = weak.lock()) awaiter->Resume();
    });
}

void TaskState::Resume() {
    if (IsDone()) return;
    if (_isDoomed) return Kill();
    _isRunning = true;
    _frame.resume();
}

void TaskState::End(std::exception_ptr failure) {
    const auto self = shared_from_this();
    // The promise dies with the frame, and its reference to this state with it; hence `self`, and
    // a failure passed by value. The coroutine's locals are gone before any awaiter resumes.
    std::exchange(_frame, nullptr).destroy();
    _isRunning = false;
    if (failure) {
        Fail(std::move(failure));
    } else {
        Finish(Status::Succeeded);
    }
}

void TaskState::Detach() {
    if (TaskScope* owner = std::exchange(_owner, nullptr)) owner->_tasks.erase(_id);
}

}  // namespace Engine::Detail
