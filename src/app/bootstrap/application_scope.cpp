/*
 * Carries a list of service callbacks through the life of one dependency scope, taking them in
 * list order at each step and skipping those left empty.
 */
#include "app/bootstrap/application_scope.h"

#include "frame/features/mono_installer.h"

namespace Tindra {

using namespace Engine;

ApplicationScope& ApplicationScope::Create(const std::vector<ApplicationService>& services) {
    Object& object = Object::Create("ApplicationScope");
    object.KeepAcrossScenes();
    for (const ApplicationService& service : services) {
        if (service.addInstaller) service.addInstaller(object);
    }
    // The installers are on the object before the scope is built, so that Configure finds them
    // there.
    auto& scope = object.Add<ApplicationScope>(services);
    scope.Build();
    return scope;
}

Task<> ApplicationScope::InitializeServicesAsync(CancellationToken token) {
    for (const ApplicationService& service : _services) {
        // One at a time: an exception or a cancellation here leaves the later services
        // uninitialised.
        if (service.initialize) co_await service.initialize(Container(), token);
    }
}

void ApplicationScope::ClearServices() {
    for (const ApplicationService& service : _services) {
        if (service.clear) service.clear(Container());
    }
}

void ApplicationScope::Configure(ScopeBuilder& builder) {
    Orvane::ScopeExtensions::RegisterMonoInstallers(*this, builder);
    for (const ApplicationService& service : _services) {
        if (service.configure) service.configure(builder);
    }
}

}  // namespace Tindra
