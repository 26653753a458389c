// Gives a StateMachine its states and transitions from the dependency scope.
#pragma once

#include <unordered_map>

#include "engine/scope/resolver.h"
#include "frame/state_machine/state.h"

namespace Orvane {

class IFactory {
public:
    virtual ~IFactory() = default;

    // The same object every time.
    template <std::derived_from<IState> T>
    T& GetState() {
        IState*& state = CachedState(typeid(T));
        if (!state) state = &Scope().Resolve<T>();
        return dynamic_cast<T&>(*state);
    }

    template <std::derived_from<ITransition> T>
    T& GetTransition() {
        return Scope().Resolve<T>();
    }

private:
    virtual Engine::Resolver& Scope() = 0;
    virtual IState*& CachedState(std::type_index type) = 0;
};

class Factory final : public IFactory {
public:
    explicit Factory(Engine::Resolver& resolver) : _resolver(resolver) {}

private:
    Engine::Resolver& Scope() override { return _resolver; }
    IState*& CachedState(std::type_index type) override { return _states[type]; }

    Engine::Resolver& _resolver;
    std::unordered_map<std::type_index, IState*> _states;
};

}  // namespace Orvane
