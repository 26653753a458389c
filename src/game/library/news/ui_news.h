// The banner above the library, whose pages advertise packs or the hidden-pet mode.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/library/tabs/ui_feature_tab_with_scroll.h"
#include "game/shared/main_screen/data_linked.h"

namespace Engine {
class ScrollView;
class SnapPager;
}  // namespace Engine

namespace Tindra {

class MatchesProvider;
class UINewsTab;

class UINews final : public Engine::Component, public IDataLinked, public INewsHeader {
public:
    static constexpr const char* EventScreenID = "gallery_banner";

    struct Refs {
        Engine::SnapPager& scrollSnap;
        Engine::ScrollView& scrollRect;
        // Shown only while there is something to page to.
        Engine::Object& pagingControls;
    };

    explicit UINews(const Refs& refs) : _refs(refs) {}

    void LinkWithProvider(IAppDataProvider& provider) override;
    void UpdateNewsState() override;
    // Null, with an error in the log, when there is no such template.
    UINewsTab* CreateNewsTab(const std::string& templateName, std::string id, const std::any& data);

private:
    void OnRectChanged() override;
    void SetupWithPacksRealData(const MatchesProvider& matches);

    Refs _refs;
    std::vector<UINewsTab*> _uiNewsTabs;
};

Engine::Object& BuildNewsHeader(Engine::Object& parent);

}  // namespace Tindra
