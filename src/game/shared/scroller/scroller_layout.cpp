/*
 * Builds the objects that a scrolling page consists of: the viewport with its content, the header,
 * and the templates for empty, header and footer cells. The scroll area comes first, since the
 * header is added as a child of its viewport, beside the content and not inside it, and so does
 * not scroll along.
 */
#include "game/shared/scroller/scroller_layout.h"

#include "engine/ui/blocks/blocks.h"
#include "game/shared/scroller/ui_match_page_settings.h"

namespace Tindra {

using namespace Engine;
using namespace Orvane;

HierarchyScrollRect& BuildScrollArea(Node parent, std::string name, bool horizontal) {
    Object& viewport = Stretch(Viewport(parent, std::move(name)));
    // The content is docked to the edge where scrolling begins, left or top, to match the one
    // direction that is enabled below.
    Object& content = Dock(viewport.AddChild("Content"), horizontal ? Edge::Left : Edge::Top);
    return viewport.Add<HierarchyScrollRect>(
        content.GetTransform(), ScrollSettings{.horizontal = horizontal, .vertical = !horizontal});
}

MetaScrollHeader& BuildScrollHeader(ScrollView& area, HeaderSettings settings) {
    return Dock(area.GetObject().AddChild("Header"), Edge::Top).Add<MetaScrollHeader>(settings);
}

void FooterCellView::OnCreate() {
    const auto grid = UIMatchPageSettings::Of(GetObject());
    const auto spacing = static_cast<float>(grid.SpaceBetweenColumns);
    // The footer cell sits in the first column, so its container must reach beyond it. It is one
    // spacing wider than the grid and moved left by half of that: a spacing of 10 leaves 5 over on
    // either side.
    _container.SetSizeDelta({grid.GridWidth() + spacing, 0});
    _container.SetAnchoredPosition({-spacing / 2, 0});
}

Object& BuildEmptyCell(Object& parent) {
    return parent.AddChild("Empty Cell").Add<CellView>().GetObject();
}

Object& BuildHeaderCell(Object& parent) {
    return parent.AddChild("Header Cell").Add<HeaderPlaceholder>().GetObject();
}

Object& BuildFooterCell(Object& parent) {
    Object& cell = parent.AddChild("Footer Cell");
    Object& container = Dock(cell.AddChild("Container"), Edge::Left);
    Object& words =
        Stretch(Column(container, "Words", {.gap = Theme::cSmallGap, .justify = Justify::Center}));
    Symbol(words, "palette", Theme::cLightAccent);
    Caption(words, "library_footer");
    cell.Add<FooterCellView>(container.GetTransform());
    return cell;
}

}  // namespace Tindra
