/*
 * Takes one showing of an ad through its checks and then into the blackout. The subclass names a
 * placement, the profiles must allow it and the ad manager must offer a type for it. A check that
 * fails answers false before a fade begins.
 */
#include "game/shared/ad_display/ad_presenter.h"

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "frame/locator/di.h"
#include "game/shared/ad_display/ad_blackout.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

// Empty when the manager has no ad for the placement.
ShowAd FindAd(IAdvertisementManager& ads, const AdPlacement& placement) {
    const auto configs = GameConfigsAccessor::Instance();
    if (placement.kind == AdPlacement::Kind::Rewarded) {
        const auto type =
            ads.TryGetRewardedType(placement.name, AlwaysShowAd, configs->ConfigRewardedAdsTypes());
        // Binds the type found now, so that the call made later behind the blackout asks for this
        // very one. The manager is bound as a bare pointer and must live until then.
        if (type) return std::bind_front(&IAdvertisementManager::ShowRewardedV2, &ads, placement.name, type);
    } else {
        const auto type = ads.TryGetInterstitialType(placement.name, AlwaysShowAd,
                                                     configs->ConfigInterstitialAdsTypes(), false);
        if (type)
            return std::bind_front(&IAdvertisementManager::ShowInterstitialV2, &ads, placement.name, type);
    }
    // An empty function, which the caller tests before it darkens the screen.
    return nullptr;
}

}  // namespace

Task<bool> AdPresenter::ShowPlacement() const {
    auto* profiles = DI::Get<IProfilesManager>();
    auto* ads = DI::Get<IAdvertisementManager>();
    if (!profiles || !ads) co_return false;

    const auto placement = ChoosePlacement(*profiles);
    if (!placement || !profiles->CanShowAds(placement->name, true)) co_return false;
    ShowAd show = FindAd(*ads, *placement);
    if (!show) co_return false;
    co_return co_await ShowBehindBlackoutAsync(std::move(show));
}

}  // namespace Tindra
