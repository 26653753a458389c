/*
 * Leads from the win request to the action buttons and serves those buttons afterwards. Construct
 * subscribes to the request, and the first one makes OnWin prepare the replay and start
 * WinSequenceAsync, which frames and captures the picture and ends in RewardAndShowButtonsAsync. A
 * replay swaps the buttons for a tap catcher until it ends or is skipped. The button handlers for
 * saving, sharing and restarting need _completedMatchActions, which is filled only by the win.
 */
#include "game/colouring/completion/ui_match_completion_controller.h"

#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "engine/render/camera.h"
#include "engine/tasks/waits.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_values.h"
#include "frame/locator/di.h"
#include "game/colouring/completion/completion_reward.h"
#include "game/colouring/completion/ui_completion_actions.h"
#include "game/colouring/completion/ui_completion_coloration.h"
#include "game/colouring/completion/ui_completion_image_frame.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/field/align_world_space_to_overlay.h"
#include "game/colouring/field/camera_frame_saver.h"
#include "game/colouring/hud/core_navigation.h"
#include "game/shared/cells/spent_time_text.h"
#include "game/shared/loading/scene_transition.h"
#include "game/shared/media/watermark.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "game/shared/views/view_manager.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UIMatchCompletionController"};

constexpr Color cWinBackground = Color::Hex(0x60659B);
constexpr Seconds cPauseBeforeFraming = 0.4s;
constexpr Seconds cFramingDuration = 0.5s;
constexpr Seconds cPauseAfterFraming = 0.1s;
constexpr Seconds cPauseBeforeReward = 0.2s;

}  // namespace

void UIMatchCompletionController::Construct(TexturePtr textureForSharing, MatchViewDataPtr matchViewData) {
    _textureForSharing = std::move(textureForSharing);
    _matchViewData = std::move(matchViewData);
    _refs.imageFrame.Initialize(_matchViewData->Aspect);
    for (UICompletionActions* group : {&_refs.heading, &_refs.actions, &_refs.skipAnimationButton})
        group->Reset();
    Keep(CoreController::OnWinStateRequest().Subscribe([this](EaselController& easel) { OnWin(easel); }));
}

void UIMatchCompletionController::OnWin(EaselController& easel) {
    // A wand that completes the picture asks for the win, and so does each swatch that it finished.
    if (_completedMatchActions) return;
    _matchProgress = easel.MatchProgress();
    // Filling the optional also closes the guard above, so a repeated request can neither start a
    // second sequence nor use the texture that is moved away here.
    _completedMatchActions.emplace(DrawWatermark())
        .Init(_matchViewData, _matchProgress, std::move(_textureForSharing));
    _refs.ceiling.SetActive(false);

    const bool isFilled = easel.GetPaintingMode() == PaintingMode::ColorFill;
    TexturePtr skipImage;
    // For any other picture skipImage stays null, which is how ForceReset knows that there is no
    // still image to show.
    if (isFilled) {
        skipImage = CameraFrameSaver::MakeTextureCopy(
            *_refs.cameraPreviewSaver.CaptureCamera(*_matchViewData, Screen::Current().Width()));
    }
    _refs.coloration.InitializeWith(easel, std::move(skipImage));
    _refs.durationText.SetText(GetSpentTimeText(*_matchProgress));
    // Set before the sequence starts, so that there is no moment after the win in which leaving
    // seems free of loss.
    _isRewardPending = true;
    Start(WinSequenceAsync(isFilled));
}

Task<> UIMatchCompletionController::WinSequenceAsync(bool isFilled) {
    _refs.fillCamera.SetBackground(cWinBackground);
    co_await Delay(cPauseBeforeFraming);
    co_await FramePictureAsync();

    _refs.imageFrame.Play();
    // Hidden before the capture below, so that it is taken without them. In a filled picture the
    // overlay is the picture itself and has to stay.
    if (!isFilled) {
        _refs.outlineMesh.SetActive(false);
        _refs.foregroundCanvasGroup.SetAlpha(0);
    }
    RunReporting("Capturing the finished picture", [this] {
        SceneTransition::Instance()->SetPreviewRaw2(_refs.cameraPreviewSaver.CaptureCamera(*_matchViewData));
    });
    co_await Delay(cPauseBeforeReward);
    co_await RewardAndShowButtonsAsync();
}

Task<> UIMatchCompletionController::FramePictureAsync() {
    // The glide aims at the fit as it is now. If the frame moves meanwhile, OnLateUpdate corrects
    // the camera once the glide is over.
    const auto fit =
        AlignWorldSpaceToOverlay::CalculateFit(_refs.pictureRectInScreenSpace, _refs.pictureRectInWorldSpace);
    const TweenSettings glide{cFramingDuration, Ease::Linear};
    co_await Sequence::Create(*this)
        .Chain(Tween::Property<float>(_refs.fillCamera, &Camera::OrthographicSize,
                                      &Camera::SetOrthographicSize, fit.orthographicSize, glide))
        .Group(Tween::Position(_refs.fillCamera.GetTransform(), fit.position, glide))
        .ChainDelay(cPauseAfterFraming)
        .Play();
    // Set only after the glide, because OnLateUpdate would otherwise put the camera straight at
    // its goal in every frame.
    _isFramed = true;
}

// The frame moves with the window's shape and with the banner.
void UIMatchCompletionController::OnLateUpdate() {
    if (!_isFramed) return;
    const auto fit =
        AlignWorldSpaceToOverlay::CalculateFit(_refs.pictureRectInScreenSpace, _refs.pictureRectInWorldSpace);
    _refs.fillCamera.SetOrthographicSize(fit.orthographicSize);
    _refs.fillCamera.GetTransform().SetPosition(fit.position);
}

Task<> UIMatchCompletionController::RewardAndShowButtonsAsync() {
    // The progress is tested first, so an unfinished picture never queues a window.
    if (_matchProgress->isfinished() && ShowCongratulationWindow(*_matchViewData, _matchProgress)) {
        _refs.rewardCounters.Show();
        bool isRewardViewOpen = true;
        // Nothing is awaited between queueing the window and subscribing, so its closing cannot be
        // missed. Other views that close leave the flag as it is, and once false it stays false.
        // The flag is declared before the subscription and so outlives it, which keeps the
        // captured reference valid.
        const Subscription closing = ViewManager::Instance()->OnViewClosedEvent().Subscribe(
            [&](const std::string& viewName) { isRewardViewOpen &= viewName != ViewData::Rewards; });
        co_await WaitUntil([&isRewardViewOpen] { return !isRewardViewOpen; });
    }
    _isRewardPending = false;
    ShowActionButtons(true);
}

// Switches between two states: heading and actions on show, or the skip button together with the
// overlay that catches taps.
void UIMatchCompletionController::ShowActionButtons(bool show) {
    for (UICompletionActions* group : {&_refs.heading, &_refs.actions}) show ? group->Show() : group->Hide();
    show ? _refs.skipAnimationButton.Hide() : _refs.skipAnimationButton.Show();
    _refs.clickOverlay.SetActive(!show);
}

void UIMatchCompletionController::OnActionButtonReplay() {
    AnalyticsManager::LeaveBreadcrumb("click_replay");
    cLog.Debug("OnActionButtonReplay Handle");
    // Unscaled time keeps the immunity in OnClickOverlayHandle independent of the game's time
    // scale.
    _replayStartTime = Time::UnscaledNow();
    ShowActionButtons(false);
    Start(ReplayAsync());
}

Task<> UIMatchCompletionController::ReplayAsync() {
    // Kept in a member so that OnClickOverlayHandle can tell whether the replay is still running.
    _replay = _refs.coloration.Play();
    co_await _replay;
    ShowActionButtons(true);
}

void UIMatchCompletionController::OnClickOverlayHandle() {
    const std::chrono::milliseconds immunity(
        GameConfigsAccessor::GetIntConstant("completion_coloration_skip_immunity_duration_ms", 0));
    // With an immunity of 500, a tap 300 ms into the replay is ignored and one at 500 ms skips it.
    // The default of 0 lets every tap through while the replay runs.
    if (_replay.IsDone() || Time::UnscaledNow() - _replayStartTime < immunity) return;
    // The tasks end first, since a replay still running could undo what ForceReset sets.
    _refs.coloration.Tasks().EndAll();
    _refs.coloration.ForceReset();
    Start(RewardAndShowButtonsAsync());
}

void UIMatchCompletionController::OnActionButtonRestart() {
    // The restart waits for ResetMatch to call back, so the scene is not reloaded before that.
    _completedMatchActions->ResetMatch([this] { Start(RestartAsync()); });
}

Task<> UIMatchCompletionController::RestartAsync() {
    CoreController& core = *CoreController::Instance();
    // Loading the preview may take a while, and the actions should take no more taps during it.
    _refs.actions.Hide();
    CoreNavigation::SetCompleteMatchPayloads();
    core.PrepareForTransition();

    TexturePtr preview;
    if (auto* previews = DI::TryGet<IMatchPreviewLoader>()) {
        // The token ties the loading to the life of this component. Without a loader the preview
        // stays null and is handed on as such.
        preview = co_await previews->LoadPreviewAsync(_matchViewData, DestroyToken());
    }
    SceneTransition::Instance()->SetPreviewForMatch(preview, *_matchViewData);

    // Gathered before the reload, while the present core can still describe its level. The start
    // is reported from this copy afterwards.
    OrvaneAnalytics::LevelInfo level = core.DescribeLevel();
    level.placement = BAStartLevelPlacement::placement_restart;
    level.isFinished = true;
    CoreController::ReloadCore();
    OrvaneAnalytics::LevelStart(level);
}

}  // namespace Tindra
