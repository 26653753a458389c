// The hidden-pet tab of the main screen: the list of levels under the daily task and the chest.
#pragma once

#include "frame/locator/di.h"
#include "game/critterhunt/meta/critter_hunt_scroll_item.h"
#include "game/shared/main_screen/ui_feature_tab.h"
#include "game/shared/meta_state/meta_element_state.h"
#include "game/shared/scroller/page_scroll_controller.h"

namespace Tindra {

class CritterHuntHeader;
class HogLevelsProgressBar;
class IHogDailyManager;
class IHogPlayerProgressProvider;
class IHogProgressManager;
class MetaScrollHeader;

// Levels are played in another scene, so the list is built once.
class CritterHuntScrollController final : public Engine::Component {
public:
    struct Refs {
        PageScrollController& page;
        MetaScrollHeader& scrollHeader;
        CritterHuntHeader& critterHuntHeader;
        HogLevelsProgressBar& levelsProgressBar;
    };

    explicit CritterHuntScrollController(const Refs& refs) : _refs(refs) {}

    void OnFeatureTabActivate();
    static CompletionState GetItemCompletionState(int levelIndex, int currentLevelIndex);

private:
    void OnStart() override { Init(); }
    void Init();
    CellList ListLevels() const;
    Engine::Task<> ScrollToLatestLevelAsync(Engine::CancellationToken token);

    Refs _refs;
    Orvane::DIVar<IHogPlayerProgressProvider> _playerProgress;
    Orvane::DIVar<IHogDailyManager> _dailyManager;
    Orvane::DIVar<IHogProgressManager> _progressManager;
};

class CritterHuntFeatureTab final : public UIFeatureTab {
public:
    explicit CritterHuntFeatureTab(PageScrollController& scrollController)
        : UIFeatureTab({.associatedTabKey = FeatureTabKeys::cCritterHunt,
                        .subTabDefaultKey = FeatureTabKeys::cCritterHunt}),
          _scrollController(scrollController) {}

    void LogVisibleItems() override { _scrollController.LogOnItemsBecameVisible(); }

private:
    PageScrollController& _scrollController;
};

// The tab notes nothing: it goes to the current level whenever it opens.
class CritterHuntTabState final : public MetaElementState {
public:
    CritterHuntTabState() : MetaElementState(FeatureTabKeys::cCritterHunt) {}

    SavedState Save(const std::string&, int, int) override { return {}; }
    void Load(const SavedState&) override { SetDefault(); }
    void SetDefault() override { SetReady(); }
};

Engine::Object& BuildCritterHuntTab(Engine::Object& parent);

}  // namespace Tindra
