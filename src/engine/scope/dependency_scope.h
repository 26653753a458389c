// The component that holds a set of services for as long as its object lives.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/scope/scope_builder.h"

namespace Engine {

class DependencyScope : public Component {
public:
    // Configures the scope, injects the components and initialises the entry points. Call it last in the
    // scene's builder. A scene's scope injects the whole scene; one kept across scenes, its own object.
    void Build(DependencyScope* parent = nullptr);

    Resolver& Container() const { return *_resolver; }

protected:
    virtual void Configure(ScopeBuilder& builder) = 0;

    void OnStart() override;
    void OnDestroy() override;

private:
    void InjectComponents();

    std::unique_ptr<Resolver> _resolver;
};

}  // namespace Engine
