/*
 * Builds a resolver from what the subclass configures, injects the components and then initialises
 * the entry points. Their start waits for OnStart, and OnDestroy disposes the services, though the
 * resolver itself lives on until the component is deleted.
 */
#include "engine/scope/dependency_scope.h"

#include "engine/scene/stage.h"

namespace Engine {

void DependencyScope::Build(DependencyScope* parent) {
    ScopeBuilder builder;
    Configure(builder);
    _resolver = builder.Build(parent ? &parent->Container() : nullptr);
    InjectComponents();
    for (IInitializable* entryPoint : _resolver->ResolveAll<IInitializable>()) {
        RunReporting("an entry point's initialisation", [&] { entryPoint->Initialize(); });
    }
}

void DependencyScope::OnStart() {
    if (!_resolver) return;
    for (IStartable* entryPoint : _resolver->ResolveAll<IStartable>()) {
        RunReporting("an entry point's start", [&] { entryPoint->Start(); });
    }
}

void DependencyScope::OnDestroy() {
    if (_resolver) _resolver->Dispose();
}

void DependencyScope::InjectComponents() {
    if (GetObject().IsKeptAcrossScenes()) return _resolver->InjectInto(GetObject());
    const auto tops = Stage::Root().Children();
    // Walks a copy, since an injected component may add or remove top-level objects.
    for (Object* top : std::vector(tops.begin(), tops.end())) {
        if (!top->IsKeptAcrossScenes()) _resolver->InjectInto(*top);
    }
}

}  // namespace Engine
