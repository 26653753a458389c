// Builds and injects what a dependency scope does not own.
#pragma once

#include "engine/scope/resolver.h"

namespace Orvane {

using IInjectableComponent = Engine::IInjectable;

namespace ContainerExtensions {

// A new TConcrete, with its constructor's parameters taken from the scope. Throws when one is missing.
template <class T, std::derived_from<T> TConcrete = T>
std::unique_ptr<T> ActivateInstance(Engine::Resolver& resolver) {
    return resolver.Construct<TConcrete>();
}

inline void InjectComponents(Engine::Resolver& resolver, Engine::Object& object) {
    resolver.InjectInto(object);
}

}  // namespace ContainerExtensions
}  // namespace Orvane
