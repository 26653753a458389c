/*
 * Keeps one page of pictures for each category and answers the requests to select or insert one.
 * `LinkWithProvider` rebuilds the pages, sets up the category bar and subscribes to the requests.
 * `SelectPage` does not turn the page itself: it asks `MetaController` for the category, and the
 * tab changes in `OnCategoryRequested`.
 */
#include "game/library/gallery/gallery_scroll_controller.h"

#include "frame/app/app_data.h"
#include "game/catalogue/matches_provider.h"
#include "game/library/gallery/ui_categories.h"
#include "game/library/scene/meta_controller.h"
#include "game/shared/cells/match_scroll_data.h"
#include "game/shared/inventory/app_data_provider_interface.h"

namespace Tindra {
namespace {

// Looks at the first cell only. If that is no picture, or a finished one, no other picture is
// invited to in its place.
void InviteToFirstPicture(const CellList& cells) {
    auto* first = cells.empty() ? nullptr : dynamic_cast<MatchScrollData*>(cells.front().get());
    if (first && !first->Match()->IsFinished()) first->SetMotivationalButton();
}

}  // namespace

void GalleryScrollController::LinkWithProvider(IAppDataProvider& provider) {
    const auto categories = provider.Matches()->Categories();
    _data.clear();
    for (const CategoryViewDataPtr& category : categories) {
        _data.push_back(MakePage(category));
        if (Orvane::CurrentAppData().IsFirstLaunch() == 1)
            InviteToFirstPicture(_data.back()->GetScrollData());
    }
    _categories.Setup(categories);

    const MetaRequests& requests = MetaRequests::Current();
    // Cleared before the handlers are added, or a second link would leave each of them subscribed
    // twice.
    _requests.Clear();
    _requests += requests.OnCategoryRequested.Subscribe(
        std::bind_front(&GalleryScrollController::OnCategoryRequested, this));
    _requests += requests.OnInsertCategoryRequested.Subscribe(
        std::bind_front(&GalleryScrollController::InsertCategory, this));
}

void GalleryScrollController::SelectPage(int index) {
    MetaController::RequestCategorySelection(_data[index]->GetCategory());
}

MatchScrollPageDataPtr GalleryScrollController::MakePage(const CategoryViewDataPtr& category) const {
    return std::make_shared<MatchScrollPageData>(category, UIMatchContext::Regular, ScreenIdForAnalytics(),
                                                 category->CategoryLocKey(), false);
}

void GalleryScrollController::OnCategoryRequested(const CategoryViewDataPtr& category) {
    // A null category and one without a page both give -1, and the current tab stays.
    if (const int index = category ? IndexOfPage(category->CategoryLocKey()) : -1; index >= 0)
        ChangeTab(index);
}

void GalleryScrollController::InsertCategory(const CategoryViewDataPtr& category, std::uint32_t order,
                                             bool changeTab) {
    // A known key gets a fresh page in its old place, and then neither `order` nor `changeTab`
    // counts. The page on show has to be refreshed, as it still displays the old data.
    if (const int existing = IndexOfPage(category->CategoryLocKey()); existing >= 0) {
        _data[existing] = MakePage(category);
        if (existing == CurrentTabIndex()) RefreshCurrentPage();
        return;
    }
    // With 5 pages, an order of 2 gives index 2, and an order of 9 gives 4, just before the last
    // page.
    const int index = InsertionIndex(order, DataCount());
    InsertPage(index, MakePage(category));
    if (changeTab) RequestTabChange(index);
}

}  // namespace Tindra
