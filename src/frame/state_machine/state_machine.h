// The flow of one scene, as states that are left and entered in awaitable steps.
#pragma once

#include <functional>
#include <map>

#include "engine/core/reactive_property.h"
#include "frame/state_machine/factory.h"

namespace Orvane {

// A switch belongs to the machine, so its task may be dropped. Switches are neither queued nor refused: a
// second runs beside the first.
class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    // Changes before the new state is entered.
    virtual const Engine::ReactiveProperty<IState*>& CurrentState() const = 0;

    template <std::derived_from<ISimpleState> TState>
    Engine::Task<> GoTo() {
        return SwitchAsync(TargetOf<TState>(), [](IState& state, Engine::CancellationToken token) {
            return dynamic_cast<ISimpleState&>(state).Enter(token);
        });
    }

    template <class TState, class TPayload>
        requires std::derived_from<TState, IPayloadState<TPayload>>
    Engine::Task<> GoTo(TPayload payload) {
        return SwitchAsync(TargetOf<TState>(), [payload](IState& state, Engine::CancellationToken token) {
            return dynamic_cast<IPayloadState<TPayload>&>(state).Enter(payload, token);
        });
    }

    // Replaces an earlier transition between the same two states.
    template <std::derived_from<ITransition> TTransition>
    void RegisterTransition() {
        AddTransition([](IFactory& factory) -> ITransition& { return factory.GetTransition<TTransition>(); });
    }

protected:
    struct Target {
        std::type_index type;
        IState& (*get)(IFactory&);
    };
    using EnterStep = std::function<Engine::Task<>(IState&, Engine::CancellationToken)>;

private:
    template <class TState>
    static Target TargetOf() {
        return {typeid(TState), [](IFactory& factory) -> IState& { return factory.GetState<TState>(); }};
    }

    virtual Engine::Task<> SwitchAsync(Target target, EnterStep enter) = 0;
    virtual void AddTransition(ITransition& (*get)(IFactory&)) = 0;
};

class StateMachine final : public IStateMachine, public Engine::IDisposable {
public:
    explicit StateMachine(IFactory& factory) : _factory(factory) {}

    const Engine::ReactiveProperty<IState*>& CurrentState() const override { return _currentState; }

    // Cancels the token that the steps were given.
    void Dispose() override { _disposeCts.Cancel(); }

    Engine::TaskScope& Tasks() { return _tasks; }

private:
    using TransitionKey = std::pair<std::optional<std::type_index>, std::type_index>;

    Engine::Task<> SwitchAsync(Target target, EnterStep enter) override;
    void AddTransition(ITransition& (*get)(IFactory&)) override;
    ITransition* FindTransitionTo(std::type_index to) const;

    IFactory& _factory;
    Engine::ReactiveProperty<IState*> _currentState;
    std::map<TransitionKey, ITransition*> _transitions;
    Engine::CancellationTokenSource _disposeCts;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
