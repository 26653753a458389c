// The saved states of the stacked screens. Each sits on its screen's root, and opens the screen again.
#pragma once

#include <functional>

#include "engine/tasks/task.h"
#include "game/catalogue/view_data/pack_data.h"
#include "game/shared/meta_state/meta_element_state.h"

namespace Tindra {

// Only a reference is kept here, so the full type is needed just in the source file.
class PageScrollController;

// Shares the page and the default between the screens, and leaves Save and Load to each of them.
class ScreenState : public MetaElementState {
public:
    // The type stored under this key differs: a float for the daily and group screens, a
    // MatchPositionData for the pack screen.
    static constexpr const char* ScrollPositionKey = "ScrollPos";

    explicit ScreenState(PageScrollController& scrollController) : _scrollController(scrollController) {}

    // A screen that was not open stays closed.
    void SetDefault() final { SetReady(); }

protected:
    // Held by reference, so the page must outlive the state.
    PageScrollController& _scrollController;
};

// Has no id to look up, because there is one daily view and its name is enough to open it.
class UIDailyViewState final : public ScreenState {
public:
    using ScreenState::ScreenState;

    SavedState Save(const std::string& openedMatchId, int x, int y) override;
    void Load(const SavedState& data) override;

private:
    Engine::Task<> ReopenAsync(float scrollPosition);
};

class UIPackViewState final : public ScreenState {
public:
    static constexpr const char* PackIdKey = "PackId";

    // Callbacks keep this state independent of the screen's class. currentPack may return null,
    // which means that no pack is open.
    struct Screen {
        std::function<PackDataPtr()> currentPack;
        std::function<void(const PackDataPtr&)> open;
    };

    UIPackViewState(PageScrollController& scrollController, Screen screen)
        : ScreenState(scrollController), _screen(std::move(screen)) {}

    SavedState Save(const std::string& openedMatchId, int x, int y) override;
    void Load(const SavedState& data) override;

private:
    Engine::Task<> ReopenAsync(PackDataPtr pack, Orvane::Payloads data);

    Screen _screen;
};

class UIPackViewGroupState final : public ScreenState {
public:
    // The same constant name as in UIPackViewState but another string, so the two ids do not mix.
    static constexpr const char* PackIdKey = "PackGroupId";

    struct Screen {
        std::function<PackGroupDataPtr()> currentGroup;
        // Called by ReopenAsync before its delay, with a group found in the catalogue.
        std::function<void(const PackGroupDataPtr&)> open;
    };

    UIPackViewGroupState(PageScrollController& scrollController, Screen screen)
        : ScreenState(scrollController), _screen(std::move(screen)) {}

    SavedState Save(const std::string& openedMatchId, int x, int y) override;
    void Load(const SavedState& data) override;

private:
    Engine::Task<> ReopenAsync(PackGroupDataPtr group, float scrollPosition);

    Screen _screen;
};

}  // namespace Tindra
