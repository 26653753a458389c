/*
 * Fills the hidden-pet tab with its levels and brings its header up to date. The list is built
 * once at the start, from the level table and the player's progress. Each time the tab is opened,
 * older rewards are collected, the task card and the chest bar get their current models, and the
 * page scrolls to the current level unless a reward is pending.
 */
#include "game/critterhunt/meta/critter_hunt_scroll_controller.h"

#include "config_game/config_levels.pb.h"
#include "data/configs/game_configs_accessor.h"
#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "game/critterhunt/level/level_config_provider.h"
#include "game/critterhunt/meta/critter_hunt_header.h"
#include "game/critterhunt/meta/hog_levels_progress_bar.h"
#include "game/shared/critterhunt/hog_player_progress_provider_interface.h"
#include "game/shared/scroller/meta_scroll_header.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

namespace {

const Logger cLog{"CritterHuntScrollController"};

constexpr int cDefaultMaxLevel = 500;

}  // namespace

void CritterHuntScrollController::OnFeatureTabActivate() {
    const HogDailyModelPtr daily = _dailyManager->HogDailyModel();
    _dailyManager->TryCollectOldReward();
    _refs.critterHuntHeader.Init(daily);
    // While the day's reward is coming, its card stays in full view.
    if (!daily->IsFinishedByItemsCount() || daily->IsFinished.Value())
        Start(ScrollToLatestLevelAsync(DestroyToken()));

    _progressManager->TryCollectOldReward();
    _refs.levelsProgressBar.Init(_progressManager->ProgressModel());
}

// With current index 4, index 3 is completed, 4 is active and 5 is locked.
CompletionState CritterHuntScrollController::GetItemCompletionState(int levelIndex, int currentLevelIndex) {
    if (levelIndex == currentLevelIndex) return CompletionState::Active;
    return levelIndex < currentLevelIndex ? CompletionState::Completed : CompletionState::Locked;
}

void CritterHuntScrollController::Init() {
    // With the mode switched off the page gets no data at all.
    if (!GameConfigsAccessor::Instance()->IsHogEnabled()) return;
    _refs.page.SetData(std::make_shared<PageViewData>("critterHunt", ListLevels()),
                       _refs.scrollHeader.GetSettings(),
                       /*logItemViews=*/false, /*spawnItems=*/true, /*offset=*/0);
    _refs.scrollHeader.LinkWithScroll(_refs.page);
}

CellList CritterHuntScrollController::ListLevels() const {
    const int levelCount = static_cast<int>(GameConfigsAccessor::Instance()->HogLevels().size());
    if (levelCount < IHogPlayerProgressProvider::cLeastLevelCount) {
        cLog.Error("The hidden-pet mode needs two levels or more, but its table has {0}", levelCount);
        return {};
    }
    const int maxLevel = GameConfigsAccessor::GetIntConstant("hog_max_level", cDefaultMaxLevel);
    const int currentIndex = _playerProgress->GetCurrentLevelIndex();
    const int progress = _playerProgress->GetCurrentLevelProgress();

    CellList cells;
    // The list runs to the maximum level whatever the size of the table, so a cell's place in the
    // list and its level id are separate numbers.
    for (int index = 0; index < maxLevel; ++index) {
        const int id = _playerProgress->CustomRepeat(index, levelCount);
        // A level without a config is left out, but the index still moves on. If index 5 is
        // missing, the cells go from number 5 to number 7.
        if (const LevelConfigPtr level = FindHogLevel(id)) {
            cells.push_back(std::make_shared<CritterHuntScrollData>(
                index, progress, id, GetItemCompletionState(index, currentIndex), level->prefabname()));
        }
    }
    return cells;
}

Task<> CritterHuntScrollController::ScrollToLatestLevelAsync(CancellationToken token) {
    _refs.page.SetScrollPositionForHog(_playerProgress->GetCurrentLevelIndex());
    // The header is refreshed only after the frame has ended, when the page has had time to take
    // up its new position. The token comes from this component's destruction, so the wait doesn't
    // outlive it.
    co_await EndOfFrame(token);
    _refs.scrollHeader.Refresh();
}

}  // namespace Tindra
