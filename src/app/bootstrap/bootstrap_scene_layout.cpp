/*
 * Assembles the first scene's objects from a GameSetup. The managers and the ticker come first,
 * then the project context with the features of each scene, and the loading screen. Bootstrap is
 * added last, because it takes references to the ticker, the project context and the loading
 * screen.
 */
#include "ads_analytics/ads/advertisement_manager.h"
#include "app/bootstrap/bootstrap.h"
#include "app/bootstrap/global_ticker_mono.h"
#include "app/bootstrap/online_updater_mono.h"
#include "data/notifications/local_push_notifications_manager.h"
#include "frame/app/app_settings.h"
#include "frame/features/project_context.h"
#include "game/shared/loading/loading_screen.h"
#include "online/logging/online_log_manager.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

void BuildBootstrapScene(Object& root, const GameSetup& setup) {
    // Read once, while the scene is built, so the transport must be settled before; Game applies
    // its options ahead of loading this scene.
    const bool isOnline = AppSettings::Instance().TransportType == eTransportTypes::Online;
    root.AddChild("OnlineLogManager")
        .Add<OnlineLogManager>(OnlineLogManager::Settings{.enableOnlineAppender = isOnline});
    root.AddChild("LocalPushNotificationsManager").Add<LocalPushNotificationsManager>();
    root.AddChild("AnalyticsManager")
        .Add<AnalyticsManager>(AnalyticsManager::Settings{.trackers = setup.trackers});
    root.AddChild("AdvertisementManager").Add<AdvertisementManager>();
    root.AddChild("OnlineUpdater").Add<OnlineUpdaterMono>();
    auto& ticker = root.AddChild("GlobalTicker").Add<GlobalTickerMono>(setup.hooks.savePlayerData);

    auto& projectContext = root.AddChild("ProjectContext").Add<ProjectContext>(setup.projectFeatures);
    // Only the name and the features are used here. Game registers the builders of the same
    // entries with Scenes.
    for (const SceneEntry& scene : setup.scenes) projectContext.AddSceneContext(scene.name, scene.features);

    auto& loadingScreen = BuildLoadingScreen(root);
    root.AddChild("Bootstrap")
        .Add<Bootstrap>(Bootstrap::Refs{
            .projectContext = projectContext,
            .loadingScreen = loadingScreen,
            .ticker = ticker,
            .applicationServices = setup.applicationServices,
            .hooks = setup.hooks,
        });
}

}  // namespace Tindra
