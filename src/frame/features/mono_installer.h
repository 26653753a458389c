// A component that adds services to the dependency scope on its object or above it.
#pragma once

#include "engine/scene/object.h"
#include "engine/scope/dependency_scope.h"

namespace Orvane {

class MonoInstaller : public Engine::Component {
public:
    virtual void Configure(Engine::ScopeBuilder& builder) = 0;
};

namespace ScopeExtensions {

// Every scope calls this first in its own Configure.
inline void RegisterMonoInstallers(Engine::DependencyScope& scope, Engine::ScopeBuilder& builder) {
    for (auto* installer : scope.GetObject().FindAllInChildren<MonoInstaller>())
        installer->Configure(builder);
}

}  // namespace ScopeExtensions
}  // namespace Orvane
