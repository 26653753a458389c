// The dependency scope of the services that outlive scenes. Every restart builds a new one.
#pragma once

#include "app/bootstrap/game_setup.h"
#include "engine/scope/dependency_scope.h"

namespace Tindra {

class ApplicationScope final : public Engine::DependencyScope {
public:
    explicit ApplicationScope(std::vector<ApplicationService> services) : _services(std::move(services)) {}

    // Built, on an object of its own that survives scene changes.
    static ApplicationScope& Create(const std::vector<ApplicationService>& services);

    Engine::Task<> InitializeServicesAsync(Engine::CancellationToken token);
    void ClearServices();

private:
    void Configure(Engine::ScopeBuilder& builder) override;

    std::vector<ApplicationService> _services;
};

}  // namespace Tindra
