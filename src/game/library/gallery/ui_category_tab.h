// One name in the category bar.
#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"
#include "game/catalogue/view_data/category_view_data.h"

namespace Engine {
class Text;
}
namespace Orvane {
class HorizontalScrollCenterOnClick;
}

namespace Tindra {

// `LinkWith` has to come before a click, `OpenCategory` or a search by key, since the category is
// null until then.
class UICategoryTab final : public Engine::Component, public Engine::IPointerClickHandler {
public:
    UICategoryTab(Engine::Text& label, Orvane::HorizontalScrollCenterOnClick& alignProvider)
        : _label(label), _alignProvider(alignProvider) {}

    // Also names its object, after the key of the title.
    void LinkWith(CategoryViewDataPtr category);
    const CategoryViewDataPtr& Category() const { return _category; }
    // Lets `UICategories` bind the tab to its scroll view and centre it there.
    Orvane::HorizontalScrollCenterOnClick& AlignProvider() const { return _alignProvider; }

    // Changes the label's colour and font only, and asks for nothing; `OpenCategory` is what sends
    // the request.
    void SetSelected(bool isSelected) const;
    void OpenCategory() const;

    void OnPointerClick(const Engine::PointerEvent& event) override;

private:
    // Gives a new tab the deselected look, so that it matches its neighbours until it is chosen.
    void OnCreate() override { SetSelected(false); }

    Engine::Text& _label;
    Orvane::HorizontalScrollCenterOnClick& _alignProvider;
    CategoryViewDataPtr _category;
    bool _tabClickedSentToAnalytics = false;
};

Engine::Object& BuildCategoryTab(Engine::Object& parent);

}  // namespace Tindra
