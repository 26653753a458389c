// The states of a StateMachine, and the transitions that may bracket a switch between two of them.
#pragma once

#include <optional>
#include <typeindex>

#include "engine/tasks/task.h"

namespace Orvane {

class IState {
public:
    virtual ~IState() = default;
    virtual Engine::Task<> Exit(Engine::CancellationToken token) = 0;
};

class ISimpleState : public virtual IState {
public:
    virtual Engine::Task<> Enter(Engine::CancellationToken token) = 0;
};

template <class T>
class IPayloadState : public virtual IState {
public:
    virtual Engine::Task<> Enter(T payload, Engine::CancellationToken token) = 0;
};

class ITransition {
public:
    virtual ~ITransition() = default;

    // None for the machine's first switch.
    virtual std::optional<std::type_index> From() const = 0;
    virtual std::type_index To() const = 0;

    // Before the old state's Exit, and after the new state's Enter.
    virtual Engine::Task<> ExitCurrentState(Engine::CancellationToken token) = 0;
    virtual Engine::Task<> EnterNextState(Engine::CancellationToken token) = 0;
};

}  // namespace Orvane
