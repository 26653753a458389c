// Clean-up that runs on every way out of a block, the death of a task's owner included.
#pragma once

#include <utility>

namespace Engine {

// `const ScopeGuard release([this] { _isBusy = false; });`
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : _action(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() {
        if (_armed) _action();
    }

    void Dismiss() { _armed = false; }

private:
    Action _action;
    bool _armed = true;
};

}  // namespace Engine
