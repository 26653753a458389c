/*
 * Runs the two helpers of the colouring scene, from the tap to the painted fragments. A tap passes
 * CanHelp, then GetConsumable, which either takes a token and lets the action run or offers an ad.
 * The hint moves the camera to one fragment and blinks it; the wand runs as a task that saves,
 * zooms out, launches stars and paints as they land. While it runs, a flag shared through
 * WandState blocks both helpers, and field input is off. A repeating timer wiggles the buttons as
 * a reminder, and a refused paint request may bring up the auto-colour widget.
 */
#include "game/colouring/consumables/ui_consumable_controller.h"

#include "config_game/config_reward.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "data/profiles/profiles_manager_interface.h"
#include "engine/core/scope_guard.h"
#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/tasks/waits.h"
#include "engine/ui/canvas_group.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/spend_earn_details.h"
#include "frame/locator/di.h"
#include "game/catalogue/local_saved_match_provider.h"
#include "game/catalogue/wand_state.h"
#include "game/colouring/consumables/wand_batch.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/easel/floated_nums_container.h"
#include "game/colouring/easel/highlight_manager.h"
#include "game/colouring/field/input_controller.h"
#include "game/colouring/offers/core_ad_steps.h"
#include "game/colouring/overlay/foreground_controller.h"
#include "game/shared/consumables/ui_auto_color_widget.h"
#include "game/shared/consumables/ui_consumable.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/inventory/player_inventory.h"
#include "platform/adapters.h"
#include "platform/random.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UIConsumableController"};

constexpr Vec2 cHintOffset{15, 0};

constexpr int cWandStarOrigin = 0;
// Launching a batch of 50 takes about 1.5 seconds, as the wait follows each star.
constexpr Seconds cTimeBetweenStars = 0.03s;
constexpr Seconds cWandRest = 0.1s;

constexpr Seconds cSpendMeNotificationCooldown = 15s;
// Rolled separately for each button, so both wiggle about 44% of the time (0.66 × 0.66) and
// neither about 12%.
constexpr float cWiggleChance = 0.66f;
// Counted from start to start. One wiggle lasts 0.4 seconds, so even two end after 3.4, well
// within the 15 seconds before the next round.
constexpr Seconds cTimeBetweenWiggles = 3s;
constexpr float cWiggleDegrees = 5;
constexpr Seconds cWiggleSwing = 0.08s;
constexpr Seconds cWiggleReturn = 0.24s;

// None when the inventory has no such item.
std::optional<std::uint32_t> HeldCount(const std::string& tokenTypeId) {
    const InventoryItemPtr item = PlayerInventory::Instance()->GetInventoryItem(tokenTypeId);
    return item ? std::optional(item->TokenRewardEntry().count()) : std::nullopt;
}

}  // namespace

UIConsumableController::UIConsumableController(const Refs& refs)
    : _refs(refs),
      _hintActivity(BAUserActivityAction::action_ads_hint),
      _wandActivity(BAUserActivityAction::action_ads_wand) {}

void UIConsumableController::OnStart() {
    Keep(_refs.inputController.OnColliderPaintRequestRefused.Subscribe([this] { OnPaintRequestRefused(); }));
    Start(Repeat(cSpendMeNotificationCooldown, cSpendMeNotificationCooldown,
                 [this] { PlaySpendMeNotification(); }));
}

bool UIConsumableController::IsAllConsumablesSpent() {
    // An empty optional is not equal to 0U, so an item missing from the inventory doesn't count as
    // spent.
    return HeldCount(TokenIds::cWand) == 0U && HeldCount(TokenIds::cHint) == 0U;
}

void UIConsumableController::TrySpendConsumableHint() {
    if (!CanHelp()) return;
    AnalyticsManager::LeaveBreadcrumb("click_consumable_hint");
    _hintActivity.Send();
    // With no colour selected, or a finished one, the cost is 0: a player who holds a hint keeps
    // it and sees the widget instead. A player with none is still offered the ad.
    if (GetConsumable(_refs.hint, "rewarded_hint", HasSomethingToHighlight() ? 1 : 0)) ApplyHintImmediately();
}

void UIConsumableController::TrySpendConsumableWand() {
    if (!CanHelp()) return;
    _wandActivity.Send();
    AnalyticsManager::LeaveBreadcrumb("click_consumable_wand");
    if (!GetConsumable(_refs.wand, "rewarded_wand", 1)) return;
    cLog.Info("TrySpendConsumableWand Handle");
    Start(ApplyWandAsync());
}

bool UIConsumableController::CanHelp() const {
    // The easel is null until LinkWith, so it is tested first. The methods behind this check use
    // it without testing again.
    return _easel && _easel->RemainingNotPaintedFragments() > 0 && !WandState::Current().IsWandInProgress;
}

bool UIConsumableController::GetConsumable(UIConsumableBase& counter, const char* placementName,
                                           int spendAmount) {
    const std::string token = counter.TokenTypeId();
    // A missing item counts as zero here, so a player who never held the token gets the ad path
    // too.
    if (HeldCount(token).value_or(0) > 0) {
        if (spendAmount == 0) return true;
        PlayerInventory::Instance()->PutItem(std::make_shared<ItemConsumable>(token, -spendAmount), false,
                                             BASpendEarnDetails::spend_cat_cons_in_core,
                                             OpenPicture::Current().id, CoreController::SelectedColorIndex());
        // The counter is brought up to date before the events go out, so their listeners find it
        // in step with the inventory.
        counter.SyncWithItem();
        OnConsumableSpent.Raise();
        if (IsAllConsumablesSpent()) OnAllConsumablesSpent.Raise();
        return true;
    }

    auto* ads = DI::TryGet<IAdvertisementManager>();
    // With no way to offer an ad, the action runs free of charge.
    if (!ads || !DI::Has<IProfilesManager>()) return true;
    // The ad's reward is one token, not the action itself. False is returned at once, so the
    // player has to tap again to use it.
    ads->TryShowRewarded(placementName, CanShowAdCounted,
                         PayIfWatched(std::make_shared<ItemConsumable>(token, 1),
                                      BASpendEarnDetails::earn_cat_cons_in_core_for_ads,
                                      counter.Guard([&counter](bool) { counter.SyncWithItem(); })),
                         GameConfigsAccessor::Instance()->ConfigRewardedAdsTypes());
    return false;
}

bool UIConsumableController::HasSomethingToHighlight() const {
    const int selected = CoreController::SelectedColorIndex();
    // An index of -1 stops at the first test, before it can reach the groups. The easel must be
    // linked by then.
    return selected >= 0 && !_easel->Groups()[selected].IsComplete();
}

void UIConsumableController::ApplyHintImmediately() const {
    const int selected = CoreController::SelectedColorIndex();
    cLog.Info("TrySpendConsumableHint for color group {0}", selected);
    if (!HasSomethingToHighlight()) return _refs.autoColorWidget.ShowAsHintConsumable();

    // At its number: the corner of a large or curved fragment's box may be far from any of it.
    const FragmentData& fragment = *_easel->Groups()[selected].GetRandomUnpaintedFragment();
    // The fragment can't be null: HasSomethingToHighlight has just shown that the selected group
    // has one left.
    _refs.fieldBounds.LookAt(fragment.NumberCenter() + cHintOffset);
    _easel->Highlights().Blink(fragment);
}

Task<> UIConsumableController::ApplyWandAsync() {
    // Nothing is saved while a wand paints, so closing the game then would cost the strokes before it.
    LocalSavedMatchProvider::SaveMatchProgressLocally(CoreController::Instance()->MatchProgress());
    {
        SetWandInProgress(true);
        // Clears the flag when the block ends, and also if the task is destroyed during one of its
        // waits. Without it, both helpers would stay blocked.
        const ScopeGuard over([this] { SetWandInProgress(false); });
        // Asked for again each frame, since the window or the banner may change the default view.
        co_await WaitUntil([&bounds = _refs.fieldBounds] {
            bounds.ResetToSeeEverything(FieldBounds::cHeuristicCenterIndentValue);
            return bounds.InMaxOrtho();
        });
        // Chosen after the camera has zoomed out and passed on as a list of its own, so painting
        // can shrink the groups without disturbing the loops over it.
        co_await PaintWithStarsAsync(ChooseWandBatch(_easel->Groups(), CoreController::SelectedColorIndex()));
        co_await Delay(cWandRest);
    }
    // Reached after the guard has cleared the flag. The next colour is requested only if the
    // selected one has nothing left, whether or not the wand painted its last fragment.
    if (CoreController::SelectedColorIndex() >= 0 && !HasSomethingToHighlight()) {
        CoreController::Instance()->RequestNextColorAutoSelection();
    }
}

// The overlay is cut at once, under white covers that the stars then take away one by one.
Task<> UIConsumableController::PaintWithStarsAsync(std::vector<const FragmentData*> batch) {
    for (const FragmentData* fragment : batch) {
        _easel->Foreground().KnockOut(*fragment);
        _easel->Highlights().Highlight(*fragment, false);
    }

    // Both this count and the subscriptions live in the task, and the handlers change the count by
    // reference. It starts at the full batch size, so early landings can't bring it to zero while
    // stars are still to be launched.
    std::size_t starsToLand = batch.size();
    Subscriptions landings;
    for (const FragmentData* fragment : batch) {
        // Taken at launch and reused on landing for the paint and the progress star. It holds
        // because the camera has settled and the player's input is off.
        const Vec2 point =
            _refs.camera.WorldToScreen(_easel->FloatedNums().GetFloatedNumPosition(fragment->Index));
        auto& star =
            FlyingStarsManager::Instance()->Drop(FlyingStarsManager::FlyingStarWand, cWandStarOrigin, point);
        landings += star.OnComplete.Subscribe([this, &starsToLand, fragment, point](BaseFlyingStar&) {
            --starsToLand;
            _easel->Paint(*fragment, point, true, false);
            CoreController::DropProgressStar(point);
        });
        co_await Delay(cTimeBetweenStars);
    }
    // Returning earlier would drop the subscriptions, and fragments whose stars are still flying
    // would stay unpainted. An empty batch passes straight through.
    co_await WaitUntil([&starsToLand] { return starsToLand == 0; });
}

void UIConsumableController::SetWandInProgress(bool isInProgress) const {
    WandState::Current().IsWandInProgress = isInProgress;
    const CoreController* core = CoreController::Instance();
    // Input comes back only if the scene's controller still exists and the picture isn't won;
    // otherwise it stays off after the wand.
    _refs.fieldBounds.ToggleInput(!isInProgress && core && !core->IsWinState());
    _refs.footerCanvasGroup.SetBlocksRaycasts(!isInProgress);
}

void UIConsumableController::OnPaintRequestRefused() const {
    // Once the coloured count has moved from its initial value, the widget no longer appears from
    // here.
    if (!_easel || _easel->TotalFragmentsColored() != _easel->TotalFragmentsColoredInitial()) return;
    if (!CoreController::IsAutoSelectionAllowed() && !HasSomethingToHighlight()) {
        _refs.autoColorWidget.ShowAsInitial();
    }
}

void UIConsumableController::PlaySpendMeNotification() {
    if (!GetObject().IsActiveInHierarchy()) return;
    // The previous sequence is stopped first, so two of them never turn the same button.
    _wiggle.Stop();
    _wiggle = Sequence::Create(*this);
    Seconds at{0};
    for (const UIConsumableBase* counter : {&_refs.hint, &_refs.wand}) {
        if (Platform::Get<Platform::IRandom>().Range(0.0f, 1.0f) >= cWiggleChance) continue;
        Transform& button = counter->GetTransform();
        _wiggle.Insert(at, Tween::Rotation(button, cWiggleDegrees, {cWiggleSwing}))
            .Chain(Tween::Rotation(button, -cWiggleDegrees, {cWiggleSwing}))
            .Chain(Tween::Rotation(button, 0, {cWiggleReturn}));
        // Moves on only after a button that wiggles. If the hint is skipped, the wand starts at 0
        // seconds; if both are drawn, it starts at 3.
        at += cTimeBetweenWiggles;
    }
}

}  // namespace Tindra
