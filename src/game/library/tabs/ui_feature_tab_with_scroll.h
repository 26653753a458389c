// A tab whose page is a pager of pictures, which reports under the tab's key.
#pragma once

#include "game/shared/main_screen/ui_feature_tab.h"

namespace Tindra {

class ScrollController;

// The root of the news header's template implements this.
class INewsHeader {
public:
    virtual ~INewsHeader() = default;
    virtual void UpdateNewsState() = 0;
};

class UIFeatureTabWithScroll final : public UIFeatureTab {
public:
    UIFeatureTabWithScroll(FeatureTabSettings settings, ScrollController& scrollController,
                           Engine::Handle<INewsHeader> uiNews = nullptr)
        : UIFeatureTab(std::move(settings)),
          _scrollController(scrollController),
          _uiNews(std::move(uiNews)) {}

    std::string SubTabId() const override;
    void LogVisibleItems() override;

private:
    void OnCreate() override;

    ScrollController& _scrollController;
    Engine::Handle<INewsHeader> _uiNews;
};

}  // namespace Tindra
