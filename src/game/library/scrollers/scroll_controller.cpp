/*
 * Moves a tab between its pages by refilling a single page view. A request goes to the subclass's
 * selector, which is expected to answer with the actual change; that fills the view and starts a
 * short settling task. Once settled, the header is linked to the scroll again and the visible
 * items are reported, except for the first page.
 */
#include "game/library/scrollers/scroll_controller.h"

#include <algorithm>

#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/orvane_analytics.h"
#include "game/shared/scroller/meta_scroll_header.h"

namespace Tindra {
namespace {

using namespace Engine;

const Logger cLog{"ScrollController"};

}  // namespace

std::optional<std::string> ScrollController::GetCurrentCategoryId() const {
    if (_currentTabIndex < 0 || _currentTabIndex >= DataCount()) return std::nullopt;
    return _data[_currentTabIndex]->GetTypeId();
}

void ScrollController::RequestTabChange(int index) {
    // With four pages, -1 becomes 0 and 9 becomes 3. The check for emptiness is needed because
    // clamping to an upper bound of -1 is undefined.
    if (!_data.empty()) SelectPage(std::clamp(index, 0, DataCount() - 1));
}

void ScrollController::ChangeCategoryWithDrag(int nextIndex) {
    if (nextIndex != _currentTabIndex) return RequestTabChange(nextIndex);

    // The page is filled again, but a slip of the finger must not lose the player's place in it.
    const float position = GetCurrentScrollPosition();
    // Linking stays off while the page is refilled and scrolled back, and is turned on at the old
    // position.
    EnableMatchLinking(false);
    ChangeTab(nextIndex);
    _page.GetMainScroller().SetScrollPosition(position);
    EnableMatchLinking(true);
}

void ScrollController::ChangeTab(int index) {
    const MatchScrollPageDataPtr data = _data.at(index);
    // The header lets go of the scroll before the refill; settling links it again.
    _header.Unlink();
    _page.SetData(data, _header.GetSettings(), false, _linkItems, _page.GetCurrentScrollPosition());
    // The old index is -1 only before the first page, which is not reported as a screen change.
    const bool isFirstPage = std::exchange(_currentTabIndex, index) < 0;
    // Drops a settling still under way, so quick changes do not report a page that is already
    // gone.
    _settling.Stop();
    _settling = SettlePageAsync();
    if (!isFirstPage) Orvane::OrvaneAnalytics::ScreenShow(_screenIdForAnalytics, data->GetTypeId());
}

void ScrollController::RefreshCurrentPage() {
    if (_currentTabIndex >= 0)
        _page.SetData(_data.at(_currentTabIndex), _header.GetSettings(), true, true, 0);
}

void ScrollController::SetScrollPositionForMatches(const MatchPositionData& matches) const {
    if (_currentTabIndex < 0) return cLog.Error("Current tab is not ready!");
    _page.SetScrollPositionForMatches(matches);
}

void ScrollController::EnableMatchLinking(bool enable) {
    _linkItems = enable;
    _page.EnableMatchLinking(enable);
}

int ScrollController::IndexOfPage(const std::string& id) const {
    const auto found = std::ranges::find(_data, id, &PageViewData::GetTypeId);
    return found == _data.end() ? -1 : static_cast<int>(found - _data.begin());
}

void ScrollController::InsertPage(int index, MatchScrollPageDataPtr page) {
    _data.insert(_data.begin() + index, std::move(page));
    // With page 2 on show, inserting at 1 or 2 makes it 3, and inserting at 3 leaves it. Before a
    // page is shown, -1 is below every valid index and stays.
    if (index <= _currentTabIndex) ++_currentTabIndex;
}

Task<> ScrollController::SettlePageAsync() {
    // A task stopped during this wait leaves the first-spawn flag set for the next one.
    co_await DelayFrames(2);
    _header.LinkWithScroll(_page);
    // The first page's cells are reported when their tab opens.
    if (!std::exchange(_firstSpawn, false)) _page.LogOnItemsBecameVisible();
}

}  // namespace Tindra
