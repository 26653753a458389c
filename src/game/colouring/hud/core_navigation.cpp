/*
 * Leads the player out of the colouring scene. A back press saves unfinished progress, may open a
 * question, and goes on to FullfitGoToMeta, which fills the payloads, reports the level end and
 * starts the coroutine that shows the ad and then loads the library. _isLeaving is set there and
 * not cleared in this class, so later presses do nothing. Filling the payloads and showing the ad
 * are static and work without an instance.
 */
#include "game/colouring/hud/core_navigation.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/locator/di.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/shared/ad_display/ad_display_service.h"
#include "game/shared/settings/user_activity.h"
#include "pdata/match_info.pb.h"
#include "ui/popups/popup_factory_interface.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"CoreNavigation"};

constexpr float cLeastProgressToAsk = 0.001f;

}  // namespace

void CoreNavigation::SetCompleteMatchPayloads() {
    auto* scenes = DI::TryGet<ISceneController>();
    if (!scenes) return cLog.Debug("Could not find scene controller, ignore saving payloads....");
    if (scenes->IsInTransition())
        return cLog.Warn("Another transition is in progress, something broken in logic");

    // Edits a copy and stores it back whole, so the payloads that were already there survive.
    Payloads payloads = scenes->GetPayloads();
    payloads.Set({PayloadKeys::cLoadSource, PayloadKeys::cColoringSource});
    // The two keys are set together because CompleteMatchRepository saves nothing unless it finds
    // both.
    if (const CoreController* core = CoreController::Instance(); core && core->MatchProgress()) {
        payloads.Set({PayloadKeys::cCompleteMatchData, core->MatchProgress()});
        payloads.Set({PayloadKeys::cCompleteMatchIsDaily, core->Origin().IsDailyMatch});
    }
    scenes->SetPayloads(std::move(payloads));
}

Task<> CoreNavigation::ShowMatchStopAdAsync(StopAdMoment moment, MatchProgressPtr progress) {
    // With the default of 1 only OnLeaving shows the ad, and a call with BeforeWin ends here; a
    // configured 0 turns that round.
    if (GameConfigsAccessor::GetIntConstant("inter_stop_match_before_meta", 1) != static_cast<int>(moment))
        co_return;
    if (auto* ads = DI::TryGet<IAdDisplayService>())
        co_await ads->ShowPlacement(MatchStopAdPresenterData{progress}, {});
}

void CoreNavigation::OnCreate() {
    Keep(Runtime::Current().Get<Input>().OnBack.Subscribe([this] {
        if (!IsCovered()) HandleBackButton();
    }));
}

void CoreNavigation::HandleBackButton() {
    const auto* scenes = DI::TryGet<ISceneController>();
    if (_isLeaving || _coreController.IsWinRewardPending() || (scenes && scenes->IsInTransition())) return;
    AnalyticsManager::LeaveBreadcrumb("click_back_button");
    SendUserActivity(BAUserActivityAction::action_back_button);

    if (const auto& progress = _coreController.MatchProgress(); progress && !progress->isfinished()) {
        // The save comes before the question, so it is done whatever the player answers.
        _coreController.SaveProgressBeforeTransitionToMeta();
        if (TryAskToLeave()) return;
    }
    FullfitGoToMeta();
}

void CoreNavigation::FullfitGoToMeta() {
    // The exchange returns the old value: the first call sees false and goes on, a second sees
    // true and stops, so the level end is sent once and one transition is started.
    if (std::exchange(_isLeaving, true)) return;
    // Must come before the transition starts, as the payloads are not written during one.
    SetCompleteMatchPayloads();
    _coreController.SendLevelEndToAnalytics();
    _coreController.ClearCachedPreview();
    Start(GoToMetaAsync());
}

bool CoreNavigation::IsCovered() const {
    auto& events = Runtime::Current().Get<EventSystem>();
    // One ray at the centre of the controls stands for the whole screen: a hit outside the HUD
    // means that something lies over it, while no hit counts as uncovered.
    const Handle<Object> top = events.Raycast(_hud.GetTransform().WorldRect().Center()).object;
    return events.IsSuspended() || (top && !top->IsInside(_hud));
}

bool CoreNavigation::TryAskToLeave() {
    const float painted = _coreController.Easel().CurrentProgress();
    auto* popups = DI::TryGet<IPopupFactory>();
    // Progress of exactly 0.001 still leaves without asking, and so does a missing popup factory.
    if (painted <= cLeastProgressToAsk || !popups ||
        GameConfigsAccessor::GetIntConstant("core_to_meta_popup_enabled", 1) != 1) {
        return false;
    }
    // A wand still at work may finish the picture while the question is open: then its reward comes first.
    const auto leave = [this] {
        const auto& progress = _coreController.MatchProgress();
        if (!progress || !progress->isfinished()) FullfitGoToMeta();
    };
    popups->GenerateLeaveConfirmationPopup(Guard(leave), nullptr, painted);
    return true;
}

Task<> CoreNavigation::GoToMetaAsync() {
    _coreController.PrepareForTransition();
    co_await ShowMatchStopAdAsync(StopAdMoment::OnLeaving, _coreController.MatchProgress());
    CoreController::LoadMeta();
}

}  // namespace Tindra
