// The services of the hidden-pet scene, and the scene itself.
#pragma once

#include "engine/scope/dependency_scope.h"

namespace Tindra {

class HogScope final : public Engine::DependencyScope {
private:
    void Configure(Engine::ScopeBuilder& builder) override;
};

// The parent scope offers the `IHogPlayerProgressProvider`.
void BuildHogScene(Engine::Object& root, Engine::DependencyScope* applicationScope);

}  // namespace Tindra
