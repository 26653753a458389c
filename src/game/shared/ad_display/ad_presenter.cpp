#include "game/shared/ad_display/ad_presenter.h"

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/tasks/completion_source.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

using ShowAd = std::function<void(AdDoneCallback)>;

// Empty when the manager has no ad for the placement.
ShowAd FindAd(IAdvertisementManager& ads, const AdPlacement& placement) {
    const auto configs = GameConfigsAccessor::Instance();
    if (placement.kind == AdPlacement::Kind::Rewarded) {
        const auto type =
            ads.TryGetRewardedType(placement.name, AlwaysShowAd, configs->ConfigRewardedAdsTypes());
        if (type) return std::bind_front(&IAdvertisementManager::ShowRewardedV2, &ads, placement.name, type);
    } else {
        const auto type = ads.TryGetInterstitialType(placement.name, AlwaysShowAd,
                                                     configs->ConfigInterstitialAdsTypes(), false);
        if (type)
            return std::bind_front(&IAdvertisementManager::ShowInterstitialV2, &ads, placement.name, type);
    }
    return nullptr;
}

Task<bool> ShowBehindBlackoutAsync(Handle<UIFullscreenFade> fade, ShowAd show) {
    const auto isDark = std::make_shared<bool>(false);
    fade->ShowBlackout([isDark] { *isDark = true; });
    const auto isOwnBlackout = [fade, own = fade->FadeCount()] { return fade && fade->FadeCount() == own; };
    co_await WaitUntil([=] { return *isDark || !isOwnBlackout(); });
    if (!isOwnBlackout()) co_return false;

    const CompletionSource<bool> outcome;
    show([outcome](bool result) { outcome.TrySetResult(result); });
    const bool result = co_await outcome.GetTask();
    if (isOwnBlackout()) fade->RemoveBlackout(nullptr);
    co_return result;
}

}  // namespace

Task<bool> AdPresenter::ShowPlacement() const {
    auto* profiles = DI::Get<IProfilesManager>();
    auto* ads = DI::Get<IAdvertisementManager>();
    if (!profiles || !ads) co_return false;

    const auto placement = ChoosePlacement(*profiles);
    if (!placement || !profiles->CanShowAds(placement->name, true)) co_return false;
    ShowAd show = FindAd(*ads, *placement);
    UIFullscreenFade* fade = show ? UIFullscreenFade::Instance() : nullptr;
    if (!fade) co_return false;
    co_return co_await ShowBehindBlackoutAsync(fade, std::move(show));
}

}  // namespace Tindra
