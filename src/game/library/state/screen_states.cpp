/*
 * Saves how far each stacked screen was scrolled and what it showed, and opens it again from that.
 * Each Load looks for the value it can't do without and starts nothing if that is missing. Each
 * ReopenAsync opens the screen, waits a fixed time for its cells, and then sets the scroll
 * position, which would have no full page to act on earlier.
 */
#include "game/library/state/screen_states.h"

#include <algorithm>

#include "engine/tasks/waits.h"
#include "engine/ui/scroll/scroll_view.h"
#include "frame/locator/di.h"
#include "game/catalogue/matches_provider.h"
#include "game/shared/inventory/app_data_provider_interface.h"
#include "game/shared/scroller/page_scroll_controller.h"
#include "game/shared/views/view_manager.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

// How long each screen takes to fill its page.
constexpr Seconds cDailyDelay = 0.1s;
constexpr Seconds cGroupDelay = 0.2s;
constexpr Seconds cPackDelay = 0.5s;
// Used when a group was saved without a scroll position.
constexpr float cTop = 1;

ScrollView& AreaOf(const PageScrollController& page) {
    return page.GetMainScroller().Scroll();
}

const std::vector<PackGroupDataPtr>& PackGroups() {
    return DI::Get<IAppDataProvider>()->Matches()->PackGroups();
}

}  // namespace

SavedState UIDailyViewState::Save(const std::string&, int, int) {
    return Parameters = Payloads{{ScrollPositionKey, AreaOf(_scrollController).VerticalNormalizedPosition()}};
}

void UIDailyViewState::Load(const SavedState& data) {
    if (const float* position = data ? data->FindIf<float>(ScrollPositionKey) : nullptr)
        Start(ReopenAsync(*position));
}

Task<> UIDailyViewState::ReopenAsync(float scrollPosition) {
    const bool logsFirstItems = false;
    // The first items are not logged on opening, as the page is about to move; the visible ones
    // are logged at the end, a frame after the scroll.
    ViewManager::Instance()->StackView({.viewName = ViewData::DailyMatches, .value = logsFirstItems});
    co_await Delay(cDailyDelay);
    co_await NextFrame();
    AreaOf(_scrollController).SetVerticalNormalizedPosition(scrollPosition);
    co_await NextFrame();
    _scrollController.LogOnItemsBecameVisible();
}

SavedState UIPackViewState::Save(const std::string& openedMatchId, int x, int y) {
    Parameters =
        Payloads{{ScrollPositionKey,
                  MatchPositionData{openedMatchId, x, y, _scrollController.GetCurrentScrollPosition()}}};
    // The id is written only while a pack is open, and Load reopens nothing without it.
    if (const PackDataPtr pack = _screen.currentPack()) Parameters->Set({PackIdKey, pack->PackId});
    return Parameters;
}

void UIPackViewState::Load(const SavedState& data) {
    const auto* packId = data ? data->FindIf<std::string>(PackIdKey) : nullptr;
    if (!packId) return;
    for (const PackGroupDataPtr& group : PackGroups()) {
        // The id is looked up in the present catalogue, so a pack that has since gone is not
        // reopened.
        const auto pack = std::ranges::find(group->Packs, *packId, &PackData::PackId);
        if (pack != group->Packs.end()) Start(ReopenAsync(*pack, *data));
    }
}

// Both arguments are held by value, since the task outlives the saved data passed to Load.
Task<> UIPackViewState::ReopenAsync(PackDataPtr pack, Payloads data) {
    _screen.open(pack);
    co_await Delay(cPackDelay);
    // No default is needed: Save writes the position in the same payloads as the id.
    _scrollController.SetScrollPositionForMatches(data.Get<MatchPositionData>(ScrollPositionKey));
}

SavedState UIPackViewGroupState::Save(const std::string&, int, int) {
    Parameters = Payloads{{ScrollPositionKey, AreaOf(_scrollController).VerticalNormalizedPosition()}};
    if (const PackGroupDataPtr group = _screen.currentGroup())
        Parameters->Set({PackIdKey, group->PackGroupId});
    return Parameters;
}

void UIPackViewGroupState::Load(const SavedState& data) {
    const auto* groupId = data ? data->FindIf<std::string>(PackIdKey) : nullptr;
    if (!groupId) return;
    const auto group = std::ranges::find(PackGroups(), *groupId, &PackGroupData::PackGroupId);
    // PackGroups returns a reference, and this test holds only while both calls give the same
    // list.
    if (group != PackGroups().end()) Start(ReopenAsync(*group, data->Get<float>(ScrollPositionKey, cTop)));
}

Task<> UIPackViewGroupState::ReopenAsync(PackGroupDataPtr group, float scrollPosition) {
    _screen.open(group);
    co_await Delay(cGroupDelay);
    AreaOf(_scrollController).SetVerticalNormalizedPosition(scrollPosition);
}

}  // namespace Tindra
