/*
 * Passes the tab's key to the pager for its reports, and takes the sub-tab and visible items from
 * it.
 */
#include "game/library/tabs/ui_feature_tab_with_scroll.h"

#include "game/library/scrollers/scroll_controller.h"

namespace Tindra {

std::string UIFeatureTabWithScroll::SubTabId() const {
    return _scrollController.GetCurrentCategoryId().value_or("");
}

void UIFeatureTabWithScroll::LogVisibleItems() {
    _scrollController.LogOnItemsBecameVisible();
}

void UIFeatureTabWithScroll::OnCreate() {
    _scrollController.SetScreenForAnalytics(TabKey());
    Keep(OnFeatureTabActivate.Subscribe([this] {
        // The news header is optional, and is refreshed at each activation.
        if (_uiNews) _uiNews->UpdateNewsState();
    }));
}

}  // namespace Tindra
