/*
 * Runs one background loop that from time to time breaks into painting with an interstitial ad.
 * Start launches the loop if CanShowAdBreak agrees, and ProcessAsync asks it again before each
 * interval. A single break is ShowBreakAsync: it announces the ad with a countdown, hides the
 * banner, plays the ad behind a blackout and waits until the screen is visible again. The
 * countdown widget is loaded for the first break and reused until Clear releases it.
 */
#include "game/colouring/offers/ad_break_controller.h"

#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/core/scope_guard.h"
#include "engine/tasks/waits.h"
#include "frame/app/app_data.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/offers/ad_break_item.h"
#include "game/colouring/offers/core_ad_steps.h"
#include "game/colouring/offers/widget_assets.h"
#include "game/shared/ui_kit/ui_fullscreen_fade.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr const char* cPlacement = "inter_ad_break";
constexpr Seconds cAppearTime = 0.3s;
constexpr Seconds cCountdownTime = 5s;

bool IsInterstitialAvailable() {
    const auto* ads = DI::TryGet<IAdvertisementManager>();
    return ads && ads->IsInterstitialAdsReady().Value() && ads->IsGlobalInterstitialCooldownOver();
}

void BringBannerBack() {
    auto* ads = DI::TryGet<IAdvertisementManager>();
    if (!ads) return;
    ads->ShowTemporaryHiddenBanner([] {
        const auto* profiles = DI::TryGet<IProfilesManager>();
        return profiles && !profiles->GetNoBannerAds();
    });
}

}  // namespace

AdBreakController::AdBreakController(const EaselController& easel, Object& parent)
    : _easel(easel),
      _parent(parent),
      _minShowTime(GameConfigsAccessor::GetIntConstant("min_show_time", 420)),
      _showInterval(GameConfigsAccessor::GetIntConstant("show_interval", 420)),
      _maxProgress(GameConfigsAccessor::GetIntConstant("max_progress", 50)),
      _segmentsLeft(GameConfigsAccessor::GetIntConstant("segments_left", 100)),
      _maxAdBreaksPerSession(GameConfigsAccessor::GetIntConstant("max_ad_breaks_per_session", 100)) {}

void AdBreakController::Start() {
    if (CanShowAdBreak()) _tasks.Start(ProcessAsync());
}

void AdBreakController::Clear() {
    // The tasks end before the widget is released, because a break under way still uses it after
    // its waits. The exchange leaves null behind, so a later Clear, such as the destructor's, has
    // no old widget to release twice.
    _tasks.EndAll();
    ReleaseWidget(std::exchange(_adBreakItem, nullptr));
}

bool AdBreakController::CanShowAdBreak() const {
    const auto* profiles = DI::TryGet<IProfilesManager>();
    // The order matters: a player without interstitials is turned away before CanShowAdCounted
    // counts an occasion. _maxProgress is a percentage, so 50 becomes 0.5 and a picture exactly
    // half done gets no break.
    return profiles && !profiles->GetNoInterAds() && CanShowAdCounted(cPlacement) &&
           _easel.RemainingNotPaintedFragments() >= _segmentsLeft &&
           _easel.CurrentProgress() < static_cast<float>(_maxProgress) / 100 &&
           CurrentAppData().CurrentAdBreakCount() < _maxAdBreaksPerSession;
}

Task<> AdBreakController::ProcessAsync() {
    co_await Delay(_minShowTime);
    while (CanShowAdBreak()) {
        // A missing ad or a set SkipThisCountdown costs one interval, whereas a false
        // CanShowAdBreak ends the loop.
        if (IsInterstitialAvailable() && !SkipThisCountdown) co_await ShowBreakAsync();
        co_await Delay(_showInterval);
    }
    Clear();
}

Task<> AdBreakController::ShowBreakAsync() {
    _countdownIsOnScreen = true;
    // The guard exists before the widget is loaded, hence its null check.
    const ScopeGuard over([this] {
        _countdownIsOnScreen = false;
        if (_adBreakItem) _adBreakItem->Clear();
    });
    if (!_adBreakItem) _adBreakItem = co_await LoadWidgetAsync<AdBreakItem>(_parent);
    _adBreakItem->Show(cAppearTime, cCountdownTime);
    // Covers the fade and the count that Show chains, 0.3 s + 5 s = 5.3 s.
    co_await Delay(cAppearTime + cCountdownTime);

    DI::Get<IAdvertisementManager>()->HideBannerTemporary();
    const ScopeGuard bannerBack(&BringBannerBack);
    const auto showAd = [this](AdDoneCallback done) {
        _adBreakItem->Clear();
        DI::Get<IAdvertisementManager>()->TryShowInterstitial(
            cPlacement, AlwaysShowAd, std::move(done),
            GameConfigsAccessor::Instance()->ConfigInterstitialAdsTypes(), false);
    };
    co_await ShowBehindBlackoutAsync(showAd);
    // The ad's result is not looked at, so the break counts towards the session's limit either
    // way.
    CurrentAppData().SetCurrentAdBreakCount(CurrentAppData().CurrentAdBreakCount() + 1);
    // Keeps _countdownIsOnScreen set and the banner hidden until the blackout has gone.
    co_await WaitUntil([] { return !UIFullscreenFade::Instance()->IsShown(); });
}

}  // namespace Tindra
