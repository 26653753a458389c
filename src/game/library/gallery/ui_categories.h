// The row of category names above the gallery, which shows the selected one and asks for others.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "frame/signals/signal_tower.h"
#include "game/catalogue/view_data/category_view_data.h"

namespace Engine {
class ScrollView;
}

namespace Tindra {

class UICategoryTab;
class UiCategoryHighlight;

// Opens the category of that key, if it has a tab.
struct ChangeCategorySignal final : Orvane::ISignal {
    explicit ChangeCategorySignal(std::string categoryLocKey) : CategoryLocKey(std::move(categoryLocKey)) {}

    std::string CategoryLocKey;
};

// Where a new category goes among `count` others: never after the last.
inline int InsertionIndex(std::uint32_t order, int count) {
    return static_cast<int>(std::min<std::uint32_t>(order, std::max(count - 1, 0)));
}

class UICategories final : public Engine::Component, public Orvane::ISignalObserver<ChangeCategorySignal> {
public:
    // The tabs go into the scroll view's content, which is a row.
    UICategories(Engine::ScrollView& scroll, UiCategoryHighlight& highlight)
        : _scroll(scroll), _highlight(highlight) {}

    void Setup(const std::vector<CategoryViewDataPtr>& categories);
    // -1 until one is selected.
    int SelectedIndex() const { return _selectedIndex; }
    // -1 when it has no tab.
    int FindIndexWithCategoryData(const CategoryViewDataPtr& category) const;
    // Only the tab's style; an index without a tab is ignored.
    void SetTabSelection(int index, bool selected) const;

    void ReceiveSignal(const ChangeCategorySignal& signal) override;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void InsertTab(const CategoryViewDataPtr& category, int index);
    void OnMetaCategoryRequested(const CategoryViewDataPtr& category);
    Engine::Task<> AlignAsync();
    UICategoryTab* FindTab(const std::string& key) const;

    Engine::ScrollView& _scroll;
    UiCategoryHighlight& _highlight;
    std::vector<UICategoryTab*> _tabs;
    int _selectedIndex = -1;
};

}  // namespace Tindra
