/*
 * Lists the services that live as long as the application, each as a set of callbacks to register,
 * initialize and clear it. Services that load saved data share one template, and the daily task
 * swaps in its own start so that its tracker takes part. The tracker has an entry of its own,
 * which registers it through an installer.
 */
#include "app/tables/tables.h"
#include "frame/features/mono_installer.h"
#include "game/critterhunt/goals/daily_task_analytics_tracker.h"
#include "game/critterhunt/goals/hog_daily_manager.h"
#include "game/critterhunt/goals/hog_progress_manager.h"
#include "game/critterhunt/progress/hog_player_progress_provider.h"

namespace Tindra {

using namespace Engine;

namespace {

// A service that reads its file at start-up, and leaves the locator at a restart.
template <class Service, class Interface>
ApplicationService SavedService() {
    // Registers the class under its interface and reaches it only through that, so start and clear
    // act on whatever the scope resolves for the interface.
    return {.configure = [](ScopeBuilder& builder) { builder.Register<Service>().template As<Interface>(); },
            .initialize =
                [](Resolver& scope, CancellationToken token) {
                    return scope.Resolve<Interface>().InitializeAsync(token);
                },
            .clear = [](Resolver& scope) { scope.Resolve<Interface>().Clear(); }};
}

// The tracker listens before the file is read, so that it hears of a task that begins with this launch.
Task<> InitializeDailyTask(Handle<Resolver> scope, CancellationToken token) {
    // The tracker comes from the installer that DailyTaskTracker adds, so that must have been
    // configured before this runs. The scope is held by value and stays at hand across the wait.
    auto& tracker = scope->Resolve<DailyTaskAnalyticsTracker>();
    tracker.SubscribeToNewDailyInitialized();
    co_await scope->Resolve<IHogDailyManager>().InitializeAsync(token);
    tracker.Initialize();
}

ApplicationService DailyTask() {
    ApplicationService service = SavedService<HogDailyManager, IHogDailyManager>();
    // Replaces only the start; registration and clearing stay those of a saved service.
    service.initialize = InitializeDailyTask;
    return service;
}

class AppAnalyticsInstaller final : public Orvane::MonoInstaller {
    void Configure(ScopeBuilder& builder) override { builder.Register<DailyTaskAnalyticsTracker>(); }
};

// Has no start of its own, because InitializeDailyTask already starts the tracker around the
// loading of the file.
ApplicationService DailyTaskTracker() {
    return {.addInstaller = [](Object& object) { object.Add<AppAnalyticsInstaller>(); },
            .clear = [](Resolver& scope) { scope.Resolve<DailyTaskAnalyticsTracker>().Dispose(); }};
}

}  // namespace

std::vector<ApplicationService> ApplicationServiceTable() {
    std::vector<ApplicationService> services;
    services.push_back(SavedService<HogPlayerProgressProvider, IHogPlayerProgressProvider>());
    services.push_back(DailyTask());
    services.push_back(SavedService<HogProgressManager, IHogProgressManager>());
    services.push_back(DailyTaskTracker());
    return services;
}

}  // namespace Tindra
