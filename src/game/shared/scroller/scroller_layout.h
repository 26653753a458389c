// The parts that the main screen's lists are laid out from.
#pragma once

#include "engine/ui/layout/placement.h"
#include "frame/widgets/hierarchy_scroll_rect.h"
#include "game/shared/scroller/meta_scroll_header.h"

namespace Tindra {

// A viewport over the whole parent, which hands drags across its direction to whatever is around it:
//   auto& area = BuildScrollArea(tab, "Page");
//   auto& page = area.GetObject().Add<PageScrollController>(area, PageSettings{...});
//   auto& header = BuildScrollHeader(area, {.maxHeight = 260, .minHeight = 140});
// For a single list, add a `RecyclingList` to the area's content in place of the page.
Orvane::HierarchyScrollRect& BuildScrollArea(Engine::Node parent, std::string name, bool horizontal = false);

// An empty, clear header inside the area, so that drags and the wheel over it still scroll the list.
MetaScrollHeader& BuildScrollHeader(Engine::ScrollView& area, HeaderSettings settings);

// Spans the whole grid from the first column.
class FooterCellView final : public Engine::CellView {
public:
    explicit FooterCellView(Engine::Transform& container) : _container(container) {}

private:
    void OnCreate() override;

    Engine::Transform& _container;
};

// The templates of the cells that carry no data.
Engine::Object& BuildEmptyCell(Engine::Object& parent);
Engine::Object& BuildHeaderCell(Engine::Object& parent);
Engine::Object& BuildFooterCell(Engine::Object& parent);

}  // namespace Tindra
