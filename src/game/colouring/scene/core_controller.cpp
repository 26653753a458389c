/*
 * Runs a colouring scene from its opening to the finished picture. InitializeAsync fetches the
 * progress and the picture, and StartMatchPaint hands them to the easel, links the other parts to
 * it and asks for a first colour. From then on control goes through events kept for the whole
 * process: a request for the next colour either selects a group or, when nothing is left to paint,
 * leads to FinishPicture. That saves, reports and, after a possible ad, raises the win request.
 * CleanAsync undoes the wiring.
 */
#include "game/colouring/core/core_controller.h"

#include "config_game/config_matches_catalog.pb.h"
#include "data/profiles/profiles_manager_interface.h"
#include "data/profiles/rules/match_utils.h"
#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_names.h"
#include "frame/locator/di.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/time/time_data.h"
#include "game/catalogue/local_saved_match_provider.h"
#include "game/catalogue/matches_provider.h"
#include "game/catalogue/settings/player_settings_provider.h"
#include "game/catalogue/wand_state.h"
#include "game/colouring/completion/ui_match_completion_controller.h"
#include "game/colouring/consumables/ui_consumable_controller.h"
#include "game/colouring/core/field_bounds.h"
#include "game/colouring/core/haptic_controller.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/easel/fragment_collider.h"
#include "game/colouring/field/camera_frame_saver.h"
#include "game/colouring/field/input_controller.h"
#include "game/colouring/hud/core_navigation.h"
#include "game/colouring/hud/ui_core_hud_controller.h"
#include "game/colouring/loading/core_game_feature.h"
#include "game/colouring/loading/picture_setup.h"
#include "game/colouring/palette/ui_color_selector.h"
#include "game/colouring/progress/ui_progress_bar.h"
#include "game/colouring/scene/core_offers.h"
#include "game/shared/ad_display/ad_display_service.h"
#include "game/shared/flying_stars/flying_stars_manager.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/loading/scene_transition.h"
#include "game/shared/previews/preview_loader_interfaces.h"
#include "game/shared/temp_constants.h"
#include "game/shared/views/view_manager.h"
#include "pdata/match_info.pb.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"CoreController"};

// Negative, so that it can never equal the index of a group; OnColliderPaintRequest relies on
// that.
constexpr int cNoColor = -1;
constexpr int cProgressStarTarget = 2;

// There is one colouring scene at a time, and its parts subscribe before they know its controller.
struct SceneState {
    Handle<CoreController> instance;
    int selectedColorIndex = cNoColor;
    Event<const ColorGroup&> colorSelectRequested;
    Event<> nextColorRequested;
    Event<int> matchFinished;
    Event<EaselController&> winStateRequest;
};

SceneState& State() {
    return ProcessWide<SceneState>();
}

Task<> ShowAdAsync(IAdPresenterData data, CancellationToken token) {
    // With no ad service bound, the task simply ends and the caller goes on.
    if (auto* ads = DI::TryGet<IAdDisplayService>()) co_await ads->ShowPlacement(std::move(data), token);
}

}  // namespace

CoreController* CoreController::Instance() {
    return State().instance.Get();
}

int CoreController::SelectedColorIndex() {
    return State().selectedColorIndex;
}

// The index is stored before the event goes out, so a listener that asks for SelectedColorIndex
// gets the new one. Asking for the colour already selected does nothing unless ignoreEqualityCheck
// is set, which announces it again.
void CoreController::RequestColorSelect(const ColorGroup& requestedGroup, bool ignoreEqualityCheck) {
    if (SelectedColorIndex() == requestedGroup.Index() && !ignoreEqualityCheck) return;
    State().selectedColorIndex = requestedGroup.Index();
    State().colorSelectRequested.Raise(requestedGroup);
}

// Counts as not allowed while the provider or its settings are absent.
bool CoreController::IsAutoSelectionAllowed() {
    const auto* provider = DI::TryGet<IAppDataProvider>();
    return provider && provider->Settings() && provider->Settings()->IsAutoSelectionAllowed();
}

const Event<const ColorGroup&>& CoreController::OnColorSelectRequested() {
    return State().colorSelectRequested;
}

const Event<>& CoreController::OnNextColorAutoSelectionRequested() {
    return State().nextColorRequested;
}

const Event<int>& CoreController::OnMatchFinished() {
    return State().matchFinished;
}

const Event<EaselController&>& CoreController::OnWinStateRequest() {
    return State().winStateRequest;
}

const MatchProgressPtr& CoreController::MatchProgress() const {
    return _refs.easel.MatchProgress();
}

bool CoreController::IsWinRewardPending() const {
    return _refs.matchCompletionController.IsRewardPending();
}

// A match marked both as daily and as part of a pack is reported as daily. The progress is a
// share: 30 of 120 regions give 0.25, and a picture with no regions gives 0 instead of a division
// by zero.
OrvaneAnalytics::LevelInfo CoreController::DescribeLevel() const {
    const MSPData::MatchProgress& progress = *MatchProgress();
    const double painted = progress.coloredregions_size();
    return {.levelName = progress.matchid(),
            .type = _origin.IsDailyMatch      ? BAParam::match_type_daily
                    : _origin.IsMatchFromPack ? BAParam::match_type_pack
                                              : BAParam::match_type_regular,
            .category = _category,
            .placement = _origin.Placement,
            .posX = _origin.PosX,
            .posY = _origin.PosY,
            .difficulty = progress.difficultylevel(),
            .isFinished = progress.isfinished(),
            .progress = progress.allregionscount() == 0 ? 0 : painted / progress.allregionscount(),
            .screenId = _origin.ScreenId,
            .tabId = _origin.TabId};
}

std::int64_t CoreController::VisitSeconds() const {
    // The server's time may lie before the stored start of the try; the visit then counts as 0
    // seconds, not as a negative time.
    return std::max<std::int64_t>(TimeData::ServerUnixTimeNow() - MatchProgress()->lasttryat(), 0);
}

void CoreController::OnCreate() {
    DI::Bind<ISceneLifecycle>(*this);
}

void CoreController::OnDestroy() {
    DI::Unbind<ISceneLifecycle>(*this);
    // StartMatchPaint sets this id outside the controller, so it would otherwise outlast the
    // scene.
    OpenPicture::Current().id.clear();
}

void CoreController::OnFocusChanged(bool hasFocus) {
    // No ad on return while the scene is still loading or being left, nor on top of an ad break.
    if (hasFocus && _isGameplayReady && !_refs.offers.IsAdBreakOnScreen()) _ads.ShowOnResumeInterstitial();
}

void CoreController::OnPauseChanged(bool isPaused) {
    // A mobile system may end a paused app without any further call, so the progress is saved here
    // and not only in OnQuit.
    if (isPaused) LocalSavedMatchProvider::SaveMatchProgressLocally(MatchProgress());
}

void CoreController::OnQuit() {
    LocalSavedMatchProvider::SaveMatchProgressLocally(MatchProgress());
}

Task<> CoreController::InitializeAsync(CancellationToken token) {
    _refs.rootFatalMessage.SetActive(false);
    // This state outlives the scene, so the colour chosen in the previous picture must be dropped
    // before anyone reads it.
    State().selectedColorIndex = cNoColor;
    State().instance = this;

    const ICoreGameRepository& repository = DI::Get<ICoreGameFeature>()->Repository();
    const auto progress = LocalSavedMatchProvider::LoadLocalMatchProgress(repository.MatchProgress());
    const auto bundle = repository.Bundle();
    _origin = repository.Origin();
    if (const auto type = GameConfigsAccessor::Instance()->FindMatchType(progress->matchid())) {
        _category = type->categoryid();
    }
    _viewData = DI::Get<IAppDataProvider>()->Matches()->GetMatchViewDataForKey(progress->matchid());

    // Without view data there is no ad, and StartMatchPaint will show the fatal message.
    if (_viewData) co_await ShowAdAsync(MatchStartAdPresenterData{_viewData}, token);
    co_await NextFrame(token);
    co_await StartMatchPaint(progress, bundle, token);
    co_await NextFrame(token);
}

Task<> CoreController::StartMatchPaint(MatchProgressPtr progress, std::shared_ptr<PictureBundle> bundle,
                                       CancellationToken token) {
    _refs.coreHudController.Init();
    // The HUD is set up before this check, so it is there behind the fatal message too. Leaving
    // here keeps _isGameplayReady false, which also rules out an ad on resume.
    if (!bundle || !_viewData) co_return ShowFatalMessage(progress->matchid());

    LevelData levelData =
        PictureSetup::SetupLevelData(PictureSetup::SetupDifficulty(*progress, *bundle), *bundle);
    // Copied now, because the level data is moved into the easel before the field bounds need the
    // size.
    const Vec2i size = levelData.upscaledTexSize;
    const auto [texture, paintingMode] = co_await PictureSetup::TryGetTextureAndPaintMode(
        std::move(bundle->upscaled), _viewData->PaintingMode, progress->matchid(), token);
    _pictureTexture = texture;

    OpenPicture::Current().id = progress->matchid();
    // The easel has to read the bundle here, as it is emptied right after. That clears the shared
    // object itself, so anyone else holding the pointer sees an empty bundle as well.
    _refs.easel.Init(progress, *bundle, std::move(levelData), texture, paintingMode);
    *bundle = {};
    _refs.cameraPreviewSaver.Construct(progress->matchid(), progress->updatedat());
    _refs.consumableController.LinkWith(_refs.easel);
    _refs.matchCompletionController.Construct(texture, _viewData);
    _refs.progressBar.Construct(_refs.easel);
    _refs.offers.StartOffers(_refs.easel);

    ListenToInput();
    // This must be subscribed, and the palette linked, before RequestNextColorAutoSelection below:
    // the event is raised at once, and a later listener would miss the first colour.
    _wiring += OnNextColorAutoSelectionRequested().Subscribe([this] { OnNextColorAutoSelection(); });
    _wiring += OnWinStateRequest().Subscribe([this](EaselController&) { _isWinState = true; });
    _refs.colorSelector.LinkWithColorGroups(_refs.easel.Groups());
    _refs.fieldBounds.Setup(size);
    RequestNextColorAutoSelection();
    _refs.offers.StartTriggers(_refs.easel);

    _ads.SetupAds(progress);
    _isGameplayReady = true;
    DI::Get<IProfilesManager>()->ResetMatchStartedCache();
}

void CoreController::ShowFatalMessage(const std::string& matchTypeId) const {
    cLog.Error("Received incorrect bundle from the beginning, skip initialization...");
    for (Object* object : _refs.objectsToDeactivateOnFatal) object->SetActive(false);
    _refs.rootFatalMessage.SetActive(true);
    OrvaneAnalytics::LogError(BAErrorReason::reason_no_bundle, matchTypeId);
}

Task<> CoreController::CleanAsync(CancellationToken) {
    _ads.Clear();
    _wiring.Clear();
    _refs.offers.Clear();
    // This handler is a plain callback and not part of _wiring, so it has to be removed by itself;
    // it captures this controller.
    _refs.inputController.ColliderInterestHandler = nullptr;
    _pictureTexture.reset();
    Tasks().EndAll();
    return {};
}

void CoreController::ListenToInput() {
    InputController& input = _refs.inputController;
    // Only unpainted fragments of the selected colour are of interest. The selection is read at
    // each call, so the handler need not be set again when the colour changes.
    input.ColliderInterestHandler = [this](const FragmentCollider& collider) {
        const FragmentData& fragment = _refs.easel[collider.Index()];
        return !fragment.IsPainted && fragment.ColorIndex == SelectedColorIndex();
    };
    _wiring +=
        input.OnColliderPaintRequest.Subscribe([this](const FragmentCollider& collider, Vec2 position) {
            OnColliderPaintRequest(collider, position);
        });
    _wiring += input.OnColliderColorSwitchRequested.Subscribe([this](const FragmentCollider& collider) {
        const FragmentData& fragment = _refs.easel[collider.Index()];
        // A painted fragment leaves the selection as it is.
        if (!fragment.IsPainted) RequestColorSelect(_refs.easel.Groups()[fragment.ColorIndex]);
    });
}

void CoreController::OnColliderPaintRequest(const FragmentCollider& collider, Vec2 screenPosition) const {
    if (SelectedColorIndex() < 0) return cLog.Warn("CoreController: no color selected");
    _refs.easel.Paint(_refs.easel[collider.Index()], screenPosition, false, false);
    DropProgressStar(screenPosition);
}

void CoreController::DropProgressStar(Vec2 screenPosition) {
    if (TempConstants::FlyingStarsToMarkMatchProgressIsAllowed()) {
        FlyingStarsManager::Instance()->Drop(FlyingStarsManager::FlyingStarExperience, screenPosition,
                                             cProgressStarTarget);
    }
}

void CoreController::RequestNextColorAutoSelection() {
    // Even with auto-selection off, the event is raised once nothing is left to paint, because its
    // handler is also the way to FinishPicture.
    if (IsAutoSelectionAllowed() || _refs.easel.RemainingNotPaintedFragments() == 0)
        State().nextColorRequested.Raise();
}

void CoreController::OnNextColorAutoSelection() {
    // At the opening of the scene no colour is selected yet, so there is nothing to save.
    if (SelectedColorIndex() != cNoColor) {
        // A preview or a save that fails is logged and goes no further; the next colour must still
        // be chosen, or the picture finished.
        try {
            SaveAfterCompletedColor();
        } catch (const std::exception& error) {
            cLog.Error(error, "CameraFrameSaver.Instance");
        }
    }

    // There are three outcomes: a suggested colour is selected, a missing suggestion with
    // fragments left is only logged, and a missing suggestion with none left finishes the picture.
    if (const auto next = _refs.easel.SuggestNextColorIndex(SelectedColorIndex())) {
        // A wand chooses its own colours.
        if (!WandState::Current().IsWandInProgress) RequestColorSelect(_refs.easel.Groups()[*next]);
    } else if (const int remaining = _refs.easel.RemainingNotPaintedFragments(); remaining > 0) {
        cLog.Warn("Win state was requested, but there is/are {0} unpainted fragments remains", remaining);
    } else {
        FinishPicture();
    }
}

// The player is in mid-stroke, so nothing here waits for the disk, which a busy device may hold for long.
void CoreController::SaveAfterCompletedColor() {
    // While a wand is at work no preview is captured, but the progress below is saved all the
    // same.
    if (!WandState::Current().IsWandInProgress) {
        SceneTransition::Instance()->SetPreviewRaw2(
            _refs.cameraPreviewSaver.CaptureCamera(*_viewData, CameraFrameSaver::Saving::InBackground));
    }
    if (IsAutoSelectionAllowed()) HapticController::TriggerForColorGroupCompletion();
    LocalSavedMatchProvider::SaveMatchProgressLocally(MatchProgress(), Durability::CacheOnly);
}

void CoreController::FinishPicture() {
    MSPData::MatchProgress& progress = *MatchProgress();
    // Read before the flag is set. A picture that was already finished still reaches the win
    // state, but is not saved, counted or reported a second time.
    const bool isFirstTime = !progress.isfinished();
    progress.set_isfinished(true);
    GameConfigsAccessor::Instance()->MatchesPaintedThisSession.insert(progress.matchid());
    ClearCachedPreview();
    State().selectedColorIndex = cNoColor;

    if (isFirstTime) {
        // Comes before the save, so that what it writes into the progress is part of the stored
        // copy.
        MatchUtilsImpl::CalculateSpentTime(progress);
        LocalSavedMatchProvider::SaveMatchProgressLocally(MatchProgress());
        CoreNavigation::SetCompleteMatchPayloads();
        SendLevelEndToAnalytics();
        // The count takes this picture from the local copy, which only a fresh cache reads.
        auto* profiles = DI::Get<IProfilesManager>();
        profiles->ResetMatchStartedCache();
        State().matchFinished.Raise(static_cast<int>(profiles->GetFinishedMatches().size()));
    }
    // Ad breaks and banner go before the win sequence starts, so that they do not meet the ad it
    // may show.
    _refs.offers.EndAdBreaks();
    _ads.HideBanner();
    Start(RequestWinStateAsync());
}

// The win request waits for the ad to end, so listeners do not start the win state underneath it.
Task<> CoreController::RequestWinStateAsync() {
    co_await CoreNavigation::ShowMatchStopAdAsync(CoreNavigation::StopAdMoment::BeforeWin, MatchProgress());
    State().winStateRequest.Raise(_refs.easel);
}

// Goes straight to the win request: no fragment is painted, and the save, the level-end report and
// the ad of FinishPicture are left out.
void CoreController::DebugWinButtonHandle() {
    if (!MatchProgress()) return;
    cLog.Warn("Debug Win emulate");
    MatchProgress()->set_isfinished(true);
    GameConfigsAccessor::Instance()->MatchesPaintedThisSession.insert(MatchProgress()->matchid());
    CoreNavigation::SetCompleteMatchPayloads();
    State().winStateRequest.Raise(_refs.easel);
}

void CoreController::SendLevelEndToAnalytics() {
    // The flag is raised in the same step that tests it, so one controller reports the level's end
    // at most once. A call without progress returns before touching the flag.
    if (!MatchProgress() || std::exchange(_wasLevelEndSentToAnalytics, true)) return;
    if (DI::Has<IProfilesManager>()) OrvaneAnalytics::LevelEnd(DescribeLevel(), VisitSeconds());
}

void CoreController::SaveProgressBeforeTransitionToMeta() {
    if (!MatchProgress()) return;
    // A preview that cannot be made must not keep the player in the scene.
    RunReporting("Capturing the picture's preview", [this] {
        SceneTransition::Instance()->SetPreviewForMatch(_refs.cameraPreviewSaver.CaptureCamera(*_viewData),
                                                        *_viewData);
    });
}

void CoreController::ClearCachedPreview() const {
    auto* previews = DI::TryGet<IMatchPreviewLoader>();
    if (previews && MatchProgress()) previews->ClearCachedMatchPreview(MatchProgress()->matchid());
}

void CoreController::PrepareForTransition() {
    // Cleared first, so that regaining focus during the change of scene brings up no ad.
    _isGameplayReady = false;
    _ads.HideBanner();
    if (ViewManager* views = ViewManager::Instance()) views->Clear();
}

void CoreController::LoadMeta() {
    auto* scenes = DI::TryGet<ISceneController>();
    // The change belongs to the scene controller, so it goes on without its task being kept.
    if (scenes && !scenes->IsInTransition()) static_cast<void>(scenes->NavigateToSceneAsync(cSceneMeta));
}

void CoreController::ReloadCore() {
    auto* scenes = DI::TryGet<ISceneController>();
    // As in LoadMeta, a request during a running change is dropped, so a double tap starts only
    // one reload.
    if (scenes && !scenes->IsInTransition()) static_cast<void>(scenes->ReloadSceneAsync());
}

}  // namespace Tindra
