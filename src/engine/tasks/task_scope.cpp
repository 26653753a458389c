#include "engine/tasks/task_scope.h"

#include "engine/tasks/task_state.h"

namespace Engine {

// A cancellation callback may start a task here or take a new token, and neither may outlive the scope.
TaskScope::~TaskScope() {
    while (!_tasks.empty() || _source) EndAll();
}

CancellationToken TaskScope::Token() {
    if (!_source) _source.emplace();
    return _source->Token();
}

void TaskScope::EndAll() {
    while (!_tasks.empty()) {
        // All are doomed first: one task's clean-up must not wake another.
        for (const auto& [id, task] : _tasks) task->_isDoomed = true;
        const auto doomed = _tasks;
        for (auto entry = doomed.rbegin(); entry != doomed.rend(); ++entry) entry->second->Kill();
    }
    if (const auto source = std::exchange(_source, std::nullopt)) {
        RunReporting("a cancellation callback", [&] { source->Cancel(); });
    }
}

void TaskScope::Adopt(const std::shared_ptr<Detail::TaskState>& task) {
    if (!task || task->IsDone() || task->_isDoomed || task->_owner || task->isShared) return;
    task->_owner = this;
    _tasks.emplace(task->_id, task);
}

}  // namespace Engine
