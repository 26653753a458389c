/*
 * Sends link and unlink requests to the online service and reacts to the answers. Linking restarts
 * the game only when the player ended up on another account; unlinking restarts it after each
 * success. The restart itself is a signal fired through the signal tower.
 */
#include "game/library/linking/account_requests.h"

#include "engine/log/logger.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/locator/di.h"
#include "frame/signals/reload_meta_signal.h"
#include "frame/signals/signal_tower.h"
#include "game/library/linking/social_service_force_link_delegate.h"
#include "online/online_interface.h"

namespace Tindra {
namespace {

using namespace Orvane;

const Engine::Logger cLog{"AccountRequests"};

// Without a signal tower it leaves no breadcrumb either, so a breadcrumb always stands for a
// restart that was asked for.
void Restart(const char* breadcrumb) {
    auto* signalTower = DI::TryGet<ISignalTower>();
    if (!signalTower) return;
    AnalyticsManager::LeaveBreadcrumb(breadcrumb);
    signalTower->FireSignal(ReloadMetaSignal{});
}

// A plain function with no captured state, so the answer may come after the view that asked is
// gone. Other results, a plain successful link among them, are only logged.
void OnLinkResult(const SocialData& socialData, LinkUnlinkResult result) {
    cLog.Info("Link ResultCallback: {0} {1}", socialData.SocialType, ToString(result));
    if (result == LinkUnlinkResult::LinkedToOtherAccount)
        Restart("UIProfileController_ResultCallback_ReloadGame");
}

}  // namespace

void LinkAccount(const std::string& socialType) {
    auto* online = DI::TryGet<IOnline>();
    if (!online) return cLog.Warn("Skip {0} connect request as no Online found...", socialType);
    cLog.Info("Handle {0} connect request...", socialType);
    online->SocialService().Link(socialType, std::make_shared<Linking::SocialServiceForceLinkDelegate>(),
                                 OnLinkResult, /*silent=*/false);
}

void UnlinkAccount(const std::string& socialType, std::function<void()> onUnlinked) {
    auto* online = DI::TryGet<IOnline>();
    if (!online) return;
    // The callback owns `onUnlinked` and takes the service's name from the answer, so it holds
    // nothing of the caller's.
    online->SocialService().Unlink(socialType, [onUnlinked = std::move(onUnlinked)](
                                                   const SocialData& socialData, LinkUnlinkResult result) {
        cLog.Warn("unlink resultCallback: {0} {1}", socialData.SocialType, ToString(result));
        if (result != LinkUnlinkResult::Unlinked) return;
        // Runs before the restart signal, while the current game state is still there; it may be
        // empty.
        if (onUnlinked) onUnlinked();
        Restart("UnlinkAccountButton_Unlink_ReloadGame");
    });
}

}  // namespace Tindra
