// The two ways out of the main scene.
#include "config_game/config_levels.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "frame/analytics/analytics_values.h"
#include "frame/analytics/orvane_analytics.h"
#include "frame/locator/di.h"
#include "frame/scenes/payload_keys.h"
#include "frame/scenes/scene_controller.h"
#include "frame/scenes/scene_names.h"
#include "frame/storage/app_storage.h"
#include "frame/storage/player_prefs_keys.h"
#include "game/library/scene/match_start_analytics.h"
#include "game/library/scene/meta_controller.h"
#include "game/library/scene/ui_match_connection_problem.h"
#include "game/library/state/meta_state_save_controller.h"
#include "game/library/tabs/ui_feature_tab_controller.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"
#include "game/shared/loading/scene_transition.h"
#include "game/shared/previews/preview_loader_interfaces.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"MetaController"};

// The daily flag comes from the picture itself. Whether it is from a pack, the placement, the
// position, the screen and the tab describe where it was tapped.
Payloads MatchPayloads(const MatchViewData& match, const MatchOrigin& origin) {
    using namespace PayloadKeys;
    return {{cStartMatchId, match.MatchTypeID()},
            {cStartMatchDifficulty, match.Difficulty()},
            {cStartMatchUpdatedAt, match.UpdatedAt()},
            {cStartDailyMatch, match.IsMarkedAsThisDayDaily},
            {cStartMatchFromPack, origin.IsFromPack()},
            {cStartMatchPlacement, origin.placement},
            {cStartMatchPosX, origin.posX},
            {cStartMatchPosY, origin.posY},
            {cStartMatchScreenId, origin.screenId},
            {cStartMatchTabId, origin.tabId}};
}

// A current level that the configured levels do not contain is left out of the report, because its
// item count comes from there. The caller enters the hunt all the same.
void ReportHogLevelStart(const IHogPlayerProgressProvider& progress, const std::string& screenId) {
    const auto configs = GameConfigsAccessor::Instance();
    const auto level = configs->HogLevels().find(progress.GetCurrentLevelId());
    if (level == configs->HogLevels().end()) return;
    OrvaneAnalytics::HogLevelStart(progress.GetCurrentLevelPrefabName(), screenId,
                                   static_cast<int>(level->second->itemscount()),
                                   progress.GetCurrentLevelFoundItemsCount());
}

}  // namespace

// Both refusals come before any side effect, so a rejected tap leaves the saved state, the banner
// and the open views as they were.
void MetaController::StartMatchPaint(const MatchViewDataPtr& matchData, const MatchOrigin& origin,
                                     const TexturePtr& preview) {
    const std::string& matchId = matchData->MatchTypeID();
    // The check opens the offline panel itself when it fails. With no panel bound, the check is
    // skipped and the painting starts.
    if (auto* panel = UIMatchConnectionProblem::Instance(); panel && !panel->CheckIfConnectionAlive()) {
        cLog.Warn("No internet connection, ignore RequestMatchPaint with ID={0}", matchId);
        return OrvaneAnalytics::LogError(BAErrorReason::reason_no_internet_on_play, matchId);
    }
    if (DI::Get<ISceneController>()->IsInTransition()) {
        return cLog.Warn("Another transition is in progress, ignoring request to paint match {0}",
                         matchData->DebugString);
    }

    // First, while the view manager still knows which screens are open.
    _refs.metaStateSaveController.Save(matchId, origin.posX, origin.posY);
    // The banner and the views go only once both refusals are behind us, since from here on the
    // scene is being left.
    PrepareForTransition();
    SendMatchStartAnalytics(*matchData, origin);
    // The transition gets its preview before the navigation below is started.
    SceneTransition::Instance()->SetPreviewForMatch(preview, *matchData);
    Navigate(cSceneCore, MatchPayloads(*matchData, origin));
}

// Unlike a picture, the hunt starts without a connection check and without saving the scroll
// state.
void MetaController::NavigateToCritterHunt() {
    const auto* progress = DI::Get<IHogPlayerProgressProvider>();
    if (!progress || DI::Get<ISceneController>()->IsInTransition()) return;

    // The key of the open tab serves as the screen's id, both in the report and in the payloads.
    const std::string& screenId = _refs.featureTabs.ActiveTab();
    ReportHogLevelStart(*progress, screenId);
    // The presence of the key is the mark, so it is written on the first entry and left alone
    // afterwards.
    if (!AppStorage::HasKey(PlayerPrefsKeys::KeyHogEntered))
        AppStorage::Add(PlayerPrefsKeys::KeyHogEntered, true);
    // The index counts from 0 and the transition is given a number from 1: index 0 goes in as 1.
    SceneTransition::Instance()->SetHog(DI::Get<IHogPreviewLoader>()->CurrentLevelTexture(),
                                        progress->GetCurrentLevelIndex() + 1, true);
    Navigate(cSceneHog,
             {{PayloadKeys::cLevelId, progress->GetCurrentLevelId()}, {PayloadKeys::cScreenId, screenId}});
}

// The payloads are set before the navigation task is started, so they are in place when it runs.
// Callers get no task back and cannot wait for the new scene.
void MetaController::Navigate(const char* sceneName, Payloads payloads) {
    auto* scenes = DI::Get<ISceneController>();
    scenes->SetPayloads(std::move(payloads));
    Start(scenes->NavigateToSceneAsync(sceneName));
}

}  // namespace Tindra
