#include "frame/state_machine/state_machine.h"

namespace Orvane {

using namespace Engine;

Task<> StateMachine::SwitchAsync(Target target, EnterStep enter) {
    const CancellationToken token = _disposeCts.Token();
    ITransition* transition = FindTransitionTo(target.type);

    if (transition) co_await transition->ExitCurrentState(token);
    if (IState* current = _currentState.Value()) co_await current->Exit(token);
    IState& next = target.get(_factory);
    _currentState.Set(&next);
    co_await enter(next, token);
    if (transition) co_await transition->EnterNextState(token);
}

void StateMachine::AddTransition(ITransition& (*get)(IFactory&)) {
    ITransition& transition = get(_factory);
    _transitions[{transition.From(), transition.To()}] = &transition;
}

ITransition* StateMachine::FindTransitionTo(std::type_index to) const {
    TransitionKey key{std::nullopt, to};
    if (const IState* current = _currentState.Value()) key.first = typeid(*current);
    const auto found = _transitions.find(key);
    return found == _transitions.end() ? nullptr : found->second;
}

}  // namespace Orvane
