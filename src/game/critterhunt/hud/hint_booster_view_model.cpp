/*
 * Decides what the hint button shows and what a click on it costs. A click uses a hint at once if
 * one is left or hints are endless, and otherwise an ad has to be shown first.
 */
#include "game/critterhunt/hud/hint_booster_view_model.h"

#include "frame/locator/di.h"
#include "game/shared/ad_display/ad_display_service.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

// 99 is shown as it is, and 100 as "99+".
constexpr int cMostShown = 99;
// From 10000 on the badge looks endless, but a click still uses the regular cost, since that
// depends on IsInfinite alone.
constexpr int cMostFinite = 9999;

}  // namespace

void HintBoosterViewModel::OnBoosterClicked() {
    // Further clicks are dropped while one is being handled, so a double tap cannot ask for two
    // ads.
    if (_click.IsDone()) _click = HandleClickAsync();
}

std::string HintBoosterViewModel::CountText() const {
    return Count() > cMostShown ? std::to_string(cMostShown) + "+" : std::to_string(Count());
}

BoosterViewState HintBoosterViewModel::State() const {
    if (IsInfinite() || Count() > cMostFinite) return BoosterViewState::Infinite;
    return Count() < 1 ? BoosterViewState::RunOut : BoosterViewState::Regular;
}

Task<> HintBoosterViewModel::HandleClickAsync() {
    if (!Boosters().CanUseBooster(BoosterIds::cHint)) co_return;
    const char* cost = IsInfinite() ? BoosterCosts::cUnlimited : BoosterCosts::cRegular;
    if (!IsInfinite() && Count() < 1) {
        // If the ad gives no success, the click ends here and no hint is used.
        if (!co_await DI::Get<IAdDisplayService>()->ShowPlacement(HogRewardedHintAdPresenterData{}, {}))
            co_return;
        cost = BoosterCosts::cAds;
    }
    // Not awaited, so the next click can be handled while this hint is still at work.
    Start(Boosters().UseBooster(BoosterIds::cHint, cost));
}

}  // namespace Tindra
