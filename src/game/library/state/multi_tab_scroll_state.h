// The saved state of a tab with a pager: its page, and where the opened picture stood on it.
#pragma once

#include "engine/tasks/task.h"
#include "game/shared/meta_state/meta_element_state.h"

namespace Tindra {

class ScrollController;

// It is also what links the pager with the game's data.
class MultiTabScrollState final : public MetaElementState {
public:
    static constexpr const char* MatchDataKey = "MatchDataKey";
    static constexpr const char* CategoryKey = "CategoryKey";

    // The name is the tab's key. Without `loadScrollPosition` only the page is restored.
    MultiTabScrollState(std::string tabName, ScrollController& scrollController,
                        bool loadScrollPosition = true)
        : MetaElementState(std::move(tabName)),
          _scrollController(scrollController),
          _loadScrollPosition(loadScrollPosition) {}

    SavedState Save(const std::string& openedMatchId, int x, int y) override;
    void Load(const SavedState& data) override;
    void SetDefault() override { Load(std::nullopt); }

private:
    Engine::Task<> RestoreAsync(Orvane::Payloads data);

    ScrollController& _scrollController;
    bool _loadScrollPosition;
    Engine::Task<> _restore;
};

}  // namespace Tindra
