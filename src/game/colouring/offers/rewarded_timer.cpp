/*
 * Shows one offer at a time from a configured chain of steps and gives its reward for a watched
 * ad. OnStart picks the steps and starts a countdown, which leads to Activate; OnUpdate then uses
 * up the step's time on screen, and Deactivate moves to the next step and starts its countdown. A
 * tap leads to ShowAdAsync, which stops the clock until the ad has been answered. Pause ends this
 * cycle for good, since nothing clears _paused. _onScreen tells whether the offer can be tapped or
 * run out, whatever its animations are still doing.
 */
#include "game/colouring/offers/rewarded_timer.h"

#include <fmt/format.h>

#include "config_game/config_ads_types.pb.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/core/runtime.h"
#include "engine/core/scope_guard.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/icon.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/spend_earn_details.h"
#include "frame/locator/di.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/haptic_controller.h"
#include "game/colouring/offers/core_ad_steps.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/inventory/stackable_item.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr const char* cPlacementName = "rewarded_chain";

constexpr Seconds cStarsDelay = 0.5s;
constexpr Seconds cTimeBetweenStars = 0.3s;

const TweenSettings cBeat{0.17s, Ease::InOutSine};
constexpr Seconds cWigglePause = 1s;
constexpr float cWiggleDegrees = 5;
constexpr float cHiddenScale = 0.5f;
constexpr float cHalfway = 0.8f;  // of both scale and alpha
constexpr float cOvershootScale = 1.1f;
constexpr float cGradientDegrees = -60;

bool MayOfferAds() {
    const auto* profiles = DI::TryGet<IProfilesManager>();
    return profiles && !profiles->GetNoRewardedAds();
}

// Steps with a show period of 0 are dropped because OnUpdate divides by it. The sort is stable, so
// steps with equal order ids keep the order of the config.
ConfigList<MSConfigGame::RewardedChainAdsType> StepsOf(const MSConfigGame::AdsType& adsType) {
    auto steps = GameConfigsAccessor::Instance()->RewardedChainAdsTypes();
    std::erase_if(steps, [&](const auto& step) {
        return step->parentadstypeid() != adsType.adstypeid() || step->showperiod() == 0;
    });
    std::ranges::stable_sort(steps, {}, [](const auto& step) { return step->chainorderid(); });
    return steps;
}

}  // namespace

RewardedTimer::RewardedTimer(Refs refs)
    : _refs(std::move(refs)), _clickActivity(BAUserActivityAction::action_ads_rewarded_timer) {}

void RewardedTimer::OnStart() {
    HideAtOnce();
    if (!MayOfferAds()) return;
    const auto adsTypes = GameConfigsAccessor::Instance()->ConfigAdsTypes();
    if (!adsTypes.contains(cPlacementName)) return;

    const MSConfigGame::AdsType& adsType = *adsTypes.at(cPlacementName);
    _chain = StepsOf(adsType);
    Keep(CoreController::OnWinStateRequest().Subscribe([this](EaselController&) { Pause(); }));
    if (adsType.isenabled() && !_chain.empty()) StartCountdown();
}

void RewardedTimer::OnUpdate() {
    // The clock stands still during an ad, so that the offer cannot run out and move the chain on
    // beneath ShowAdAsync.
    if (!_onScreen || _isWaitingForAd) return;
    // Adds up shares, not seconds: with a period of 20, a frame of 0.5 s adds 0.025, and the offer
    // is over when the sum reaches 1.
    _timeOnScreenElapsed += Time::Delta() / static_cast<float>(Step().showperiod());
    _refs.fillImage.SetFillAmount(_timeOnScreenElapsed);
    if (_timeOnScreenElapsed >= 1) Deactivate(true);
}

void RewardedTimer::TryActivate() {
    if (_onScreen || _paused || _chain.empty() || !MayOfferAds()) return;
    // Otherwise the countdown would activate the same step a second time.
    _countdown.Stop();
    Activate();
}

// An ad may still be running at this point. ShowAdAsync checks _paused afterwards and leaves
// before Deactivate, which would start a new countdown.
void RewardedTimer::Pause() {
    _paused = true;
    _onScreen = false;
    _countdown.Stop();
    HideAtOnce();
}

const RewardedTimerUIData* RewardedTimer::StepLook() const {
    // Only the first token of a reward is looked at, here as well as for the quantity and the
    // payment.
    const auto& tokens = Step().reward().tokens();
    if (tokens.empty()) return nullptr;
    const auto look =
        std::ranges::find(_refs.uiData, tokens[0].tokentypeid(), &RewardedTimerUIData::tokenTypeId);
    return look == _refs.uiData.end() ? nullptr : &*look;
}

void RewardedTimer::StartCountdown() {
    _countdown =
        Tween::Delay(*this, Seconds(Step().cooldownbeforeshow())).OnComplete(*this, [this] { Activate(); });
}

void RewardedTimer::Activate() {
    const RewardedTimerUIData* look = StepLook();
    if (!look) return;
    _refs.iconBackgroundImage.SetColor(look->backgroundColor1);
    _refs.iconBackgroundImage.SetGradient(Gradient{look->backgroundColor2, cGradientDegrees});
    _refs.iconImage.SetIcon(look->icon);
    _refs.quantityText.SetText(fmt::format("+{0}", Step().reward().tokens(0).count()));

    PlayAppear();
    PlayWiggle();
    HapticController::TriggerForRewarded();
    _onScreen = true;
    _timeOnScreenElapsed = 0;
    _refs.fillImage.SetFillAmount(0);
    OnActivatedEvent.Raise();
}

void RewardedTimer::Deactivate(bool showAnimation) {
    // Comes before StartCountdown, which reads the cooldown of the new step. After the last step
    // the chain begins again: with three steps, index 2 goes to 0. The chain must not be empty
    // here.
    _currentChainIndex = (_currentChainIndex + 1) % _chain.size();
    showAnimation ? PlayDisappear() : HideAtOnce();
    _onScreen = false;
    StartCountdown();
}

void RewardedTimer::OnPointerClick(const PointerEvent&) {
    // Ignores taps on an offer that is already disappearing, and a second tap while an ad is
    // awaited.
    if (!_onScreen || _isWaitingForAd) return;
    AnalyticsManager::LeaveBreadcrumb("click_rewarded_timer");
    _clickActivity.Send();
    if (DI::Has<IAdvertisementManager>() && DI::Has<IProfilesManager>()) Start(ShowAdAsync());
}

Task<> RewardedTimer::ShowAdAsync() {
    _isWaitingForAd = true;
    const ScopeGuard answered([this] { _isWaitingForAd = false; });
    // StepLook cannot be null here: Activate puts an offer on screen only when it has a look, and
    // the step does not change while the ad is awaited.
    const RewardedTimerUIData& look = *StepLook();
    const auto count = static_cast<int>(Step().reward().tokens(0).count());

    const auto showAd = [&](AdDoneCallback done) {
        // The reward is given inside the callback by PayIfWatched, so it does not depend on this
        // task going on after the ad.
        DI::Get<IAdvertisementManager>()->TryShowRewardedChain(
            cPlacementName, Step().adstypeid(), AlwaysShowAd,
            PayIfWatched(std::make_shared<ItemConsumable>(look.tokenTypeId, count),
                         BASpendEarnDetails::earn_cat_cons_in_core_for_ads_chain, std::move(done)),
            GameConfigsAccessor::Instance()->RewardedChainAdsTypes());
    };
    const bool granted = co_await ShowBehindBlackoutAsync(showAd, cRewardedBlackoutStay);
    if (_paused) co_return;
    if (granted) Start(PlayReceiveAnimationAsync(look, count));
    // A watched ad hides the offer at once, as the stars take over; a refused one lets it leave
    // with its animation.
    Deactivate(!granted);
}

// Only for show, since the reward has been given by now. The look is taken by value because this
// task outlives the one that starts it. One star flies for each token: a count of 3 drops them
// after about 0.5, 0.8 and 1.1 s.
Task<> RewardedTimer::PlayReceiveAnimationAsync(RewardedTimerUIData look, int count) {
    co_await Delay(cStarsDelay);
    for (int star = 0; star < count; ++star) {
        FlyingStarsManager::Instance()->Drop(look.starKind, FlyingStarsManager::CoreRewarded,
                                             look.starTarget);
        co_await Delay(cTimeBetweenStars);
    }
}

void RewardedTimer::PlayAppear() {
    // Also stops a disappearance still under way, whose last callback would switch the container
    // off in the middle of the new offer.
    HideAtOnce();
    Transform& container = _refs.container.GetTransform();
    container.SetScale(cHiddenScale);
    container.SetRotation(0);
    _refs.canvasGroup.SetAlpha(0);
    _refs.container.SetActive(true);
    // Three beats of 0.17 s, about half a second: the scale goes 0.5, 0.8, 1.1, 1, and alpha is
    // full after the second beat.
    _transition = Sequence::Create(*this)
                      .Chain(Tween::Scale(container, cHalfway, cBeat))
                      .Group(Tween::Alpha(_refs.canvasGroup, cHalfway, cBeat))
                      .Chain(Tween::Scale(container, cOvershootScale, cBeat))
                      .Group(Tween::Alpha(_refs.canvasGroup, 1, cBeat))
                      .Chain(Tween::Scale(container, 1, cBeat));
}

void RewardedTimer::PlayWiggle() {
    _wiggle = Sequence::Create(*this, {.cycles = cEndlessCycles});
    // The last turn returns to 0, so each cycle starts upright. Four beats and the pause make 0.68
    // + 1 = 1.68 s a cycle. It repeats until PlayDisappear or HideAtOnce stops it.
    for (const float degrees : {cWiggleDegrees, -cWiggleDegrees, cWiggleDegrees, 0.0f}) {
        _wiggle.Chain(Tween::Rotation(_refs.container.GetTransform(), degrees, cBeat));
    }
    _wiggle.ChainDelay(cWigglePause);
}

void RewardedTimer::PlayDisappear() {
    _wiggle.Stop();
    _transition.Stop();
    Transform& container = _refs.container.GetTransform();
    _transition = Sequence::Create(*this)
                      .Chain(Tween::Scale(container, cOvershootScale, cBeat))
                      .Chain(Tween::Scale(container, cHalfway, cBeat))
                      .Group(Tween::Alpha(_refs.canvasGroup, cHalfway, cBeat))
                      .Chain(Tween::Scale(container, cHiddenScale, cBeat))
                      .Group(Tween::Alpha(_refs.canvasGroup, 0, cBeat))
                      .ChainCallback([this] { _refs.container.SetActive(false); });
}

void RewardedTimer::HideAtOnce() {
    _wiggle.Stop();
    _transition.Stop();
    _refs.container.SetActive(false);
}

}  // namespace Tindra
