#include "app/tables/tables.h"
#include "game/critterhunt/progress/hog_player_progress_provider.h"

namespace Tindra {

using namespace Engine;

namespace {

// A service that reads its file at start-up, and leaves the locator at a restart.
template <class Service, class Interface>
ApplicationService SavedService() {
    return {.configure = [](ScopeBuilder& builder) { builder.Register<Service>().template As<Interface>(); },
            .initialize =
                [](Resolver& scope, CancellationToken token) {
                    return scope.Resolve<Interface>().InitializeAsync(token);
                },
            .clear = [](Resolver& scope) { scope.Resolve<Interface>().Clear(); }};
}

}  // namespace

std::vector<ApplicationService> ApplicationServiceTable() {
    std::vector<ApplicationService> services;
    services.push_back(SavedService<HogPlayerProgressProvider, IHogPlayerProgressProvider>());
    return services;
}

}  // namespace Tindra
