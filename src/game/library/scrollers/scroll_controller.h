// The pager of a tab: it holds the data of every page, and swaps them through the one page view.
#pragma once

#include <optional>

#include "engine/tasks/task.h"
#include "game/library/scrollers/match_scroll_page_data.h"
#include "game/shared/scroller/page_scroll_controller.h"

namespace Tindra {

class IAppDataProvider;
class MetaScrollHeader;

// The tab's `MultiTabScrollState` links it and asks for the first page.
class ScrollController : public Engine::Component {
public:
    ScrollController(MetaScrollHeader& header, PageScrollController& page) : _header(header), _page(page) {}

    // Builds the pages' data.
    virtual void LinkWithProvider(IAppDataProvider& provider) = 0;

    int DataCount() const { return static_cast<int>(_data.size()); }
    bool ContainsCategory(const std::string& id) const { return IndexOfPage(id) >= 0; }
    // -1, and no id, until a page is shown.
    int CurrentTabIndex() const { return _currentTabIndex; }
    std::optional<std::string> GetCurrentCategoryId() const;
    // The first page has settled.
    bool CurrentTabReady() const { return !_firstSpawn; }

    // These go by way of the tab's own selector, which answers with `ChangeTab`. An index is held to the
    // pages, and an unknown id is the first page.
    void RequestTabChange(int index);
    void RequestTabChange(const std::string& categoryId) { RequestTabChange(IndexOfPage(categoryId)); }
    void ChangeCategoryWithDrag(int nextIndex);
    void ChangeTab(int index);
    void RefreshCurrentPage();

    float GetCurrentScrollPosition() const { return _page.GetCurrentScrollPosition(); }
    void SetScrollPositionForMatches(const MatchPositionData& matches) const;
    void LogOnItemsBecameVisible() const { _page.LogOnItemsBecameVisible(); }
    void EnableMatchLinking(bool enable);
    void SetScreenForAnalytics(std::string screenId) { _screenIdForAnalytics = std::move(screenId); }

protected:
    virtual void SelectPage(int index) = 0;

    const std::string& ScreenIdForAnalytics() const { return _screenIdForAnalytics; }
    // -1 when there is none.
    int IndexOfPage(const std::string& id) const;
    // The page on show stays on show.
    void InsertPage(int index, MatchScrollPageDataPtr page);

    std::vector<MatchScrollPageDataPtr> _data;

private:
    Engine::Task<> SettlePageAsync();

    MetaScrollHeader& _header;
    PageScrollController& _page;
    std::string _screenIdForAnalytics;
    int _currentTabIndex = -1;
    bool _firstSpawn = true;
    bool _linkItems = true;
    Engine::Task<> _settling;
};

}  // namespace Tindra
