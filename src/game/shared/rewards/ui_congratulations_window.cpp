/*
 * Shows a reward with up to two ways to claim it, and keeps the state of the claim in a
 * RewardOffer made anew by Show. A direct claim closes the window at once. A doubled claim is paid
 * after an ad, or without one for profiles that are spared them, and then the appearance is
 * replayed with the larger reward before the window closes by itself. Both claims first ask
 * whether the offer is already settled. The appearance is a single sequence, and StopAndHide must
 * clear the old one before StartAppearAnimations builds the next.
 */
#include "game/shared/rewards/ui_congratulations_window.h"

#include "ads_analytics/ads/advertisement_manager_interface.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/popup/popups.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "frame/locator/di.h"
#include "game/shared/ad_display/ad_blackout.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/inventory/token_ids.h"
#include "game/shared/rewards/reward_offer.h"
#include "game/shared/rewards/rewards_aligned_block.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr int cPopupId = 4400;
constexpr int cDoubleButtonId = 0;
constexpr int cDirectButtonId = 1;

// The timeline of the appearance.
constexpr Seconds cHeaderAt = 0.4s;
constexpr Seconds cDoubleButtonAt = 1.0s;
constexpr Seconds cDirectButtonAt = 1.2s;
constexpr Seconds cRewardsAt = 1.2s;
constexpr Seconds cLingerAt = 1.4s;
constexpr Seconds cFadeIn = 0.6s;

constexpr Seconds cDoubledRewardStays = 1s;
constexpr Seconds cBlackoutStays = 0.5s;

constexpr std::uint32_t cMostStars = 30;
constexpr int cHintsTarget = 0;
constexpr int cWandsTarget = 1;

// Decoration that grants nothing, so a missing manager just means no stars. A token shoots one
// star per unit up to cMostStars: 12 hints give 12 stars, 100 give 30. The no-ads token has no
// amount to show and shoots one.
void ShootStars(const MSConfigGame::Reward& reward) {
    FlyingStarsManager* stars = FlyingStarsManager::Instance();
    if (!stars) return;
    const auto shoot = [&](const char* kind, std::uint32_t count, int target) {
        const Vec2 centre = Vec2(Screen::Current().Size()) / 2.0f;
        for (std::uint32_t i = 0; i < std::min(count, cMostStars); ++i) stars->Drop(kind, centre, target);
    };
    for (const auto& token : reward.tokens()) {
        const std::string& id = token.tokentypeid();
        if (id == TokenIds::cHint)
            shoot(FlyingStarsManager::FlyingStarRewardedHint, token.count(), cHintsTarget);
        if (id == TokenIds::cWand)
            shoot(FlyingStarsManager::FlyingStarRewardedWand, token.count(), cWandsTarget);
        if (id == TokenIds::cNoInterAds) shoot(FlyingStarsManager::FlyingStarRewardedNoAds, 1, cWandsTarget);
    }
}

}  // namespace

UICongratulationsWindow::UICongratulationsWindow(const Refs& refs)
    : PopupBase(cPopupId, "general_rewards"), _refs(refs) {}

void UICongratulationsWindow::OnCreate() {
    Keep(_refs.buttonDouble.button.OnClick.Subscribe([this] { HandleRewardDoubleClick(); }));
    Keep(_refs.buttonDirectly.button.OnClick.Subscribe([this] { HandleRewardDirectlyClick(); }));
    Keep(_refs.close.OnClick.Subscribe([this] { HandleOnViewHidden(); }));
}

void UICongratulationsWindow::Show(const ViewData& data) {
    PopupBase::Show(data);
    // Shared, because the callback of an ad can still hold this offer after the window has moved
    // on to another.
    _offer = std::make_shared<RewardOffer>(data.value);

    _refs.labelHeader.SetKey(_offer->Texts().header);
    _refs.labelNote.SetKey(_offer->Texts().note);
    SetUpButtons();

    StopAndHide();
    _refs.rewardsBlock.SetupRewards(_offer->Reward(false));
    StartAppearAnimations(nullptr, 0s);
}

void UICongratulationsWindow::SetUpButtons() {
    const bool canDouble = _offer->CanDouble();
    _refs.buttonDouble.label.SetKey(_offer->Texts().doubled);
    _refs.buttonDouble.button.GetObject().SetActive(canDouble);

    const ClaimButton& direct = _refs.buttonDirectly;
    direct.label.SetKey(_offer->Texts().directly);
    // AddDoubleReward switches this button off, so it has to be switched on again for a new offer.
    direct.button.GetObject().SetActive(true);
    // Alone, it is the main button.
    direct.face.SetColor(canDouble ? Theme::cSoftAccent : Theme::cAccent);
    direct.label.SetColor(canDouble ? Theme::cDeepAccent : Theme::cOnColor);

    _refs.close.GetObject().SetActive(_offer->CanWait());
}

// False before the first Show and once the offer is settled, which keeps a second tap from
// claiming again.
bool UICongratulationsWindow::IsClaimable() const {
    return _offer && !_offer->IsSettled();
}

void UICongratulationsWindow::HandleRewardDirectlyClick() {
    if (!IsClaimable()) return;
    LogButtonClicked(cDirectButtonId);
    _offer->Claim(false);
    Hide(0s);
    // The undoubled reward, the same one that was claimed above.
    if (_offer->GrantsDirectly()) ShootStars(_offer->Reward(false));
}

void UICongratulationsWindow::HandleRewardDoubleClick() {
    if (!IsClaimable() || !_offer->CanDouble()) return;
    LogButtonClicked(cDoubleButtonId);
    // Gone before the ad starts, so a second tap cannot ask for another. It also makes
    // StartAppearAnimations skip this button when the doubled reward appears.
    _refs.buttonDouble.button.GetObject().SetActive(false);

    const auto* profiles = DI::TryGet<IProfilesManager>();
    if (!profiles) return;
    // Profiles without rewarded ads get the doubled reward straight away.
    if (!profiles->GetNoRewardedAds()) return Start(ShowAd());
    _offer->Claim(true);
    AddDoubleReward();
}

void UICongratulationsWindow::HandleOnViewHidden() {
    // There is no offer before the first Show.
    if (_offer) _offer->Decline();
    Hide(0s);
}

Task<> UICongratulationsWindow::ShowAd() {
    if (!DI::Has<IAdvertisementManager>()) co_return;
    const auto showAd = [this](AdDoneCallback done) {
        // Holds its own pointer to the offer, so the ad pays the one it was started for even if
        // _offer is replaced meanwhile.
        const auto pay = [offer = _offer, done = std::move(done)](bool isEarned) {
            // An earned ad doesn't pay an offer that was settled in the meantime. The result is
            // then false, and the doubled reward isn't presented.
            const bool canAdd = isEarned && !offer->IsSettled();
            if (canAdd) offer->Claim(true);
            done(canAdd);
        };
        DI::Get<IAdvertisementManager>()->TryShowRewarded(
            _offer->Placement(), AlwaysShowAd, pay,
            GameConfigsAccessor::Instance()->ConfigRewardedAdsTypes());
    };
    // Payment has already happened inside the callback. What follows the wait is presentation.
    if (co_await ShowBehindBlackoutAsync(showAd, cBlackoutStays)) AddDoubleReward();
}

void UICongratulationsWindow::AddDoubleReward() {
    _refs.rewardsBlock.SetupRewards(_offer->Reward(true));
    StopAndHide();
    // The window closes itself when this sequence ends, and the stars fly after that, for the
    // doubled amount.
    StartAppearAnimations(
        [this] {
            Popups::Current().OnBack.Raise();
            Hide(0s);
            ShootStars(_offer->Reward(true));
        },
        cDoubledRewardStays);
    // Nothing is left to claim. SetUpButtons brings it back with the next offer.
    _refs.buttonDirectly.button.GetObject().SetActive(false);
}

void UICongratulationsWindow::StopAndHide() {
    // Comes first, since a callback still waiting in the old sequence could make a button respond
    // again or drop the tiles early.
    _sequence.Stop();
    _refs.labelHeader.SetAlpha(0);
    _refs.rewardsBlock.StopAndHide();
    // The window can come up under a finger that is still colouring, and an unseen button must not take that.
    for (CanvasGroup* button : {&_refs.buttonDouble.group, &_refs.buttonDirectly.group}) {
        button->SetAlpha(0);
        button->SetInteractable(false);
    }
    _refs.glow.SetActive(false);
}

void UICongratulationsWindow::StartAppearAnimations(std::function<void()> onComplete, Seconds delay) {
    const auto fadeIn = [](auto& target) { return Tween::Alpha(target, 1, {cFadeIn, Ease::InQuint}); };

    const auto bringIn = [&](CanvasGroup& button, Seconds at) {
        // The button responds as its fade begins, not when it ends. The callback runs long after
        // this function has returned, but the captured reference is bound to the group itself, not
        // to a local, so it stays valid.
        _sequence.Insert(at, fadeIn(button)).InsertCallback(at, [&button] { button.SetInteractable(true); });
    };
    // Must be assigned before bringIn is called, which inserts into it.
    _sequence = Sequence::Create(*this).Insert(cHeaderAt, fadeIn(_refs.labelHeader));
    if (_refs.buttonDouble.button.GetObject().IsActive()) {
        bringIn(_refs.buttonDouble.group, cDoubleButtonAt);
    } else {
        // The button is inactive, so there is nothing to fade in. StopAndHide sets this back to 0
        // before the next appearance.
        _refs.buttonDouble.group.SetAlpha(1);
    }
    bringIn(_refs.buttonDirectly.group, cDirectButtonAt);
    _sequence.InsertCallback(cRewardsAt, [this] { ShowRewardsBlock(); });
    // Stretches the sequence and so puts off onComplete: with a delay of 1 s it ends at 1.4 + 1 =
    // 2.4 s, whereas the last fade is over at 1.2 + 0.6 = 1.8 s.
    if (delay > 0s) _sequence.Insert(cLingerAt, Tween::Delay(*this, delay));
    if (onComplete) _sequence.OnComplete(*this, std::move(onComplete));
}

void UICongratulationsWindow::ShowRewardsBlock() {
    // Lit together with the tiles, so it doesn't give the moment away while the gift is still
    // there.
    _refs.glow.SetActive(true);
    _refs.rewardsBlock.ShowRewards();
}

}  // namespace Tindra
