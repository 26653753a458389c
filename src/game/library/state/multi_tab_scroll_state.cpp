/*
 * Turns the pager's current page and scroll position into payloads, and drives the pager back to
 * them. Load links the provider first, then RestoreAsync changes the page, waits for it and only
 * then scrolls. Whichever path is taken, it ends in SetReady once the page is ready, since the tab
 * switch waits for that.
 */
#include "game/library/state/multi_tab_scroll_state.h"

#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "game/library/scrollers/scroll_controller.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/meta_state/meta_state_saved_data.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

SavedState MultiTabScrollState::Save(const std::string& openedMatchId, int x, int y) {
    // With no current category the last Parameters are returned unchanged.
    if (const auto category = _scrollController.GetCurrentCategoryId()) {
        const MatchPositionData position{openedMatchId, x, y, _scrollController.GetCurrentScrollPosition()};
        Parameters = Payloads{{MatchDataKey, position}, {CategoryKey, *category}};
    }
    return Parameters;
}

void MultiTabScrollState::Load(const SavedState& data) {
    _restore.Stop();
    _scrollController.LinkWithProvider(*DI::Get<IAppDataProvider>());
    // With no page at all there is nothing to wait for, and the other tabs must still open.
    if (_scrollController.DataCount() == 0) return SetReady();

    const MetaStateSavedData& saved = MetaStateSavedData::Current();
    // A tab that was inactive or covered by a view restores from empty payloads, so it requests an
    // empty category and no position.
    const bool wasInView = data && saved.SelectedTab == TabName() && !saved.HasOpenViews;
    _restore = RestoreAsync(wasInView ? *data : Payloads());
}

// The payloads are taken by value because category and position point into them across the waits.
Task<> MultiTabScrollState::RestoreAsync(Payloads data) {
    const auto* category = data.FindIf<std::string>(CategoryKey);
    const auto* position = data.FindIf<MatchPositionData>(MatchDataKey);
    const bool hasPage = category && position && _scrollController.ContainsCategory(*category);
    const bool hasPosition = hasPage && _loadScrollPosition;

    // The cells are linked only where the page comes to rest.
    _scrollController.EnableMatchLinking(!hasPosition);
    _scrollController.RequestTabChange(hasPage ? *category : std::string());
    co_await WaitUntil([this] { return _scrollController.CurrentTabReady(); });
    if (hasPosition) {
        co_await EndOfFrame();
        _scrollController.SetScrollPositionForMatches(*position);
        _scrollController.EnableMatchLinking(true);
    }
    SetReady();
}

}  // namespace Tindra
