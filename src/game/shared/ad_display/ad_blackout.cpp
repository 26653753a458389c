/*
 * Shows ads behind a full-screen blackout, in two separate ways. One is a task that waits for the
 * dark, runs any given ad and returns its result. The other checks whether an interstitial may
 * appear on resume, and chains the ad and the uncovering as callbacks.
 */
#include "game/shared/ad_display/ad_blackout.h"

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/core/scope_guard.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_controller.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

bool MayShowOnResume(const IAdvertisementManager& ads, const std::string& placement) {
    auto* profiles = DI::TryGet<IProfilesManager>();
    const auto* scenes = DI::TryGet<ISceneController>();
    // A missing profile manager forbids the ad, while a missing scene controller counts as no
    // transition.
    return profiles && !(scenes && scenes->IsInTransition()) && !profiles->GetNoInterAds() &&
           profiles->CanShowAds(placement, true) && ads.IsInterstitialAdsReady().Value() &&
           ads.IsGlobalInterstitialCooldownOver();
}

}  // namespace

Task<bool> ShowBehindBlackoutAsync(ShowAd show, Seconds stay) {
    const Handle<UIFullscreenFade> fade = UIFullscreenFade::Instance();
    if (!fade) co_return false;
    // Shared, since the fade's callback may outlive this task.
    const auto isDark = std::make_shared<bool>(false);
    fade->ShowBlackout([isDark] { *isDark = true; });
    // A changed count means that another fade has taken over, and that one must not be lifted from
    // here.
    const auto isOwnBlackout = [fade, own = fade->FadeCount()] { return fade && fade->FadeCount() == own; };
    // Lifts the blackout on every way out, including a false result.
    const ScopeGuard lift([&] {
        if (isOwnBlackout() && !fade->GetObject().IsDestroying()) fade->RemoveBlackout(nullptr, false, stay);
    });
    // Also wakes when the blackout is lost, as the dark might then never come.
    co_await WaitUntil([=] { return *isDark || !isOwnBlackout(); });
    if (!isOwnBlackout()) co_return false;

    const CompletionSource<bool> outcome;
    show([outcome](bool result) { outcome.TrySetResult(result); });
    co_return co_await outcome.GetTask();
}

void ShowResumeInterstitial(const std::string& placement, bool isBlackoutImmediate, TaskScope& tasks) {
    const auto* ads = DI::TryGet<IAdvertisementManager>();
    if (!ads || !MayShowOnResume(*ads, placement)) return;

    const auto uncover = tasks.Guard([](bool) { UIFullscreenFade::Instance()->RemoveBlackout(nullptr); });
    const auto show = [placement, uncover] {
        DI::Get<IAdvertisementManager>()->TryShowInterstitial(
            placement, AlwaysShowAd, uncover, GameConfigsAccessor::Instance()->ConfigInterstitialAdsTypes(),
            false);
    };
    UIFullscreenFade::Instance()->ShowBlackout(tasks.Guard(show), isBlackoutImmediate);
}

}  // namespace Tindra
