// The gallery's pager: one page for each category, in step with the category bar.
#pragma once

#include "game/library/scrollers/scroll_controller.h"

namespace Tindra {

class UICategories;

class GalleryScrollController final : public ScrollController {
public:
    GalleryScrollController(MetaScrollHeader& header, PageScrollController& page, UICategories& categories)
        : ScrollController(header, page), _categories(categories) {}

    void LinkWithProvider(IAppDataProvider& provider) override;

private:
    // The index must be that of an existing page, since it is used without a check.
    void SelectPage(int index) override;

    MatchScrollPageDataPtr MakePage(const CategoryViewDataPtr& category) const;
    void OnCategoryRequested(const CategoryViewDataPtr& category);
    // A new page never goes behind the last one, however large `order` is.
    void InsertCategory(const CategoryViewDataPtr& category, std::uint32_t order, bool changeTab);

    // Borrowed from the layout, so the bar must outlive this controller.
    UICategories& _categories;
    // The handlers are bound to this controller, so the subscriptions must not outlast it.
    Engine::Subscriptions _requests;
};

Engine::Object& BuildGalleryTab(Engine::Object& parent);

}  // namespace Tindra
