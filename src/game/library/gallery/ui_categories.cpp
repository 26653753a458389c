#include "game/library/gallery/ui_categories.h"

#include <algorithm>

#include "engine/log/logger.h"
#include "engine/tasks/waits.h"
#include "frame/locator/di.h"
#include "frame/widgets/horizontal_scroll_center_on_click.h"
#include "game/library/gallery/ui_category_highlight.h"
#include "game/library/gallery/ui_category_tab.h"
#include "game/library/scene/meta_controller.h"
#include "game/shared/main_screen/main_screen_parts.h"
#include "game/shared/main_screen/meta_pool_factory.h"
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

void UICategories::ReceiveSignal(const ChangeCategorySignal& signal) {
    if (const UICategoryTab* tab = FindTab(signal.CategoryLocKey)) tab->OpenCategory();
}

void UICategories::OnCreate() {
    const MetaRequests& requests = MetaRequests::Current();
    Keep(requests.OnCategoryRequested.Subscribe(
        std::bind_front(&UICategories::OnMetaCategoryRequested, this)));
    Keep(requests.OnInsertCategoryRequested.Subscribe(
        [this](const CategoryViewDataPtr& category, std::uint32_t order, bool) {
            InsertTab(category, InsertionIndex(order, static_cast<int>(_tabs.size())));
        }));
    if (auto* tower = DI::TryGet<ISignalTower>()) tower->Register<ChangeCategorySignal>(*this);
}

void UICategories::OnDestroy() {
    if (auto* tower = DI::TryGet<ISignalTower>()) tower->Unregister<ChangeCategorySignal>(*this);
}

void UICategories::InsertTab(const CategoryViewDataPtr& category, int index) {
    if (FindTab(category->CategoryLocKey())) return;
    auto& tab = MetaPoolFactory::Spawn(MetaTemplates::cCategoryTab, _scroll.Content().GetObject())
                    .Get<UICategoryTab>();
    tab.GetObject().SetSiblingIndex(index);
    tab.LinkWith(category);
    tab.AlignProvider().ResetForScroll(_scroll);
    _tabs.insert(_tabs.begin() + index, &tab);
    if (index <= _selectedIndex) ++_selectedIndex;
}

void UICategories::OnMetaCategoryRequested(const CategoryViewDataPtr& category) {
    const auto found = std::ranges::find(_tabs, category, &UICategoryTab::Category);
    if (found == _tabs.end()) return cLog.Warn("Selecting tab with index {0} failed.", -1);
    if (_selectedIndex >= 0) _tabs[_selectedIndex]->SetSelected(false);
    _selectedIndex = static_cast<int>(found - _tabs.begin());
    (*found)->SetSelected(true);
    Start(AlignAsync());
}

Task<> UICategories::AlignAsync() {
    // The row has to be laid out first: the selected name is bolder, and so wider.
    co_await DelayFrames(2);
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
