/*
 * Asks the social service to unlink and handles its answer in one callback: log, filter out
 * everything but success, tell the caller, then signal the restart.
 */
#include "game/library/linking/unlink_account.h"

#include "engine/log/logger.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/locator/di.h"
#include "frame/signals/reload_meta_signal.h"
#include "frame/signals/signal_tower.h"
#include "online/online_interface.h"
#include "online/session/social_service_interface.h"

namespace Tindra {
namespace {

using namespace Orvane;

const Engine::Logger cLog{"UnlinkAccount"};

}  // namespace

void UnlinkAccount(const std::string& socialType, std::function<void()> onUnlinked) {
    auto* online = DI::TryGet<IOnline>();
    if (!online) return;

    // The name and the function are captured by copy, since the answer may come after the caller's
    // own are gone.
    online->SocialService().Unlink(
        socialType, [socialType, onUnlinked](const SocialData&, LinkUnlinkResult result) {
            cLog.Warn("unlink resultCallback: {0} {1}", socialType, ToString(result));
            if (result != LinkUnlinkResult::Unlinked) return;
            if (onUnlinked) onUnlinked();
            // Looked up only when the answer arrives. Without a tower the caller's callback has
            // still run, but there is no breadcrumb and no restart.
            if (auto* tower = DI::TryGet<ISignalTower>()) {
                AnalyticsManager::LeaveBreadcrumb("UnlinkAccountButton_Unlink_ReloadGame");
                tower->FireSignal(ReloadMetaSignal{});
            }
        });
}

}  // namespace Tindra
