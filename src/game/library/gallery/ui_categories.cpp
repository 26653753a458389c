/*
 * Keeps the row of category tabs and marks the selected one. A click or a `ChangeCategorySignal`
 * only sends a request through the tab; the selection moves when `OnMetaCategoryRequested` hears
 * of it, which restyles the old and the new tab and then centres the row and the highlight.
 * `_tabs` is kept in the order of the objects in the row, and `_selectedIndex` shifts when a tab
 * is inserted at or before the selected one.
 */
#include "game/library/gallery/ui_categories.h"

#include <algorithm>

#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "frame/widgets/horizontal_scroll_center_on_click.h"
#include "game/library/gallery/ui_category_highlight.h"
#include "game/library/gallery/ui_category_tab.h"
#include "game/library/scene/meta_controller.h"
#include "game/shared/cells/meta_pool_factory.h"
#include "game/shared/temp_constants.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

const Logger cLog{"UICategories"};

}  // namespace

void UICategories::Setup(const std::vector<CategoryViewDataPtr>& categories) {
    for (const CategoryViewDataPtr& category : categories) {
        if (category->CategoryLocKey() != TempConstants::cObsoleteIgnoreMatchCategory)
            InsertTab(category, static_cast<int>(_tabs.size()));
    }
}

int UICategories::FindIndexWithCategoryData(const CategoryViewDataPtr& category) const {
    // Compares the pointers themselves, while `FindTab` compares keys: an equal key in another
    // object is no match here.
    const auto found = std::ranges::find(_tabs, category, &UICategoryTab::Category);
    return found == _tabs.end() ? -1 : static_cast<int>(found - _tabs.begin());
}

void UICategories::SetTabSelection(int index, bool selected) const {
    if (index >= 0 && index < std::ssize(_tabs)) _tabs[index]->SetSelected(selected);
}

void UICategories::ReceiveSignal(const ChangeCategorySignal& signal) {
    if (const UICategoryTab* tab = FindTab(signal.CategoryLocKey)) tab->OpenCategory();
}

void UICategories::OnCreate() {
    const MetaRequests& requests = MetaRequests::Current();
    Keep(requests.OnCategoryRequested.Subscribe(
        std::bind_front(&UICategories::OnMetaCategoryRequested, this)));
    // The last argument, whether to change the tab, is left to the gallery's pager.
    Keep(requests.OnInsertCategoryRequested.Subscribe(
        [this](const CategoryViewDataPtr& category, std::uint32_t order, bool) {
            InsertTab(category, InsertionIndex(order, static_cast<int>(_tabs.size())));
        }));
    // The tower may be absent, in which case the tabs work without signals.
    if (auto* tower = DI::TryGet<ISignalTower>()) tower->Register<ChangeCategorySignal>(*this);
}

void UICategories::OnDestroy() {
    // The tower was given a reference to this object, which must not stay there after its end.
    if (auto* tower = DI::TryGet<ISignalTower>()) tower->Unregister<ChangeCategorySignal>(*this);
}

void UICategories::InsertTab(const CategoryViewDataPtr& category, int index) {
    // One tab for each key: a repeated `Setup` or insertion adds nothing for a name already in the
    // row.
    if (FindTab(category->CategoryLocKey())) return;
    auto& tab = MetaPoolFactory::SpawnCategoryTab(_scroll.Content().GetObject()).Get<UICategoryTab>();
    tab.GetObject().SetSiblingIndex(index);
    tab.LinkWith(category);
    tab.AlignProvider().ResetForScroll(_scroll);
    _tabs.insert(_tabs.begin() + index, &tab);
    // With tab 2 selected, an insertion at 1 moves it to 3. While nothing is selected the index is
    // -1, which no insertion reaches.
    if (index <= _selectedIndex) ++_selectedIndex;
}

void UICategories::OnMetaCategoryRequested(const CategoryViewDataPtr& category) {
    const int index = FindIndexWithCategoryData(category);
    if (index < 0) return cLog.Warn("Selecting tab with index {0} failed.", index);
    // Stores the new index and deselects the old one, where -1 is ignored. Selecting comes second,
    // so that asking for the current tab again leaves it selected.
    SetTabSelection(std::exchange(_selectedIndex, index), false);
    SetTabSelection(index, true);
    Start(AlignAsync());
}

Task<> UICategories::AlignAsync() {
    // The row has to be laid out first: the selected name is bolder, and so wider.
    co_await DelayFrames(2);
    // Read after the wait, so it is right even if another tab was selected or inserted meanwhile.
    UICategoryTab& tab = *_tabs[_selectedIndex];
    tab.AlignProvider().CenterCurrentItem();
    _highlight.CenterOnTab(tab);
}

UICategoryTab* UICategories::FindTab(const std::string& key) const {
    const auto found = std::ranges::find(
        _tabs, key, [](const UICategoryTab* tab) { return tab->Category()->CategoryLocKey(); });
    return found == _tabs.end() ? nullptr : *found;
}

}  // namespace Tindra
