/*
 * Builds the section titles, sideways rows and covering grid screens out of shared layout blocks.
 * Titles and rows are docked to the parent's top edge at a given offset, so the caller stacks them
 * by adding up heights. A grid screen also gets the component that hides the tab beneath it.
 */
#include "game/library/tabs/feature_tab_force_hider.h"
#include "game/library/widgets/list_parts.h"
#include "game/shared/scroller/scroller_layout.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cSeeAllHeight = 30;
constexpr float cArrowSize = 18;
constexpr float cShadowRoom = 12;

}  // namespace

SectionTitle BuildSectionTitle(Object& parent, float top) {
    Object& row =
        Row(parent, "Section",
            {.height = cSectionTitleHeight, .padding = Padding(Theme::cCardPadding, 0, Theme::cGap, 0)});
    Dock(row, Edge::Top, {0, top});
    // The title takes the free width, which pushes the pill to the far end.
    Text& title = Grow(Label(row, "Title", Theme::cSubheading));

    Object& pill = Pill(row, "See all",
                        {.height = cSeeAllHeight,
                         .padding = Padding(Theme::cGap, 0, Theme::cSmallGap, 0),
                         .gap = 0,
                         .color = Theme::cAccent,
                         .shadow = Shadow{}});
    Text& seeAll = Label(pill, "Label", Theme::cCounter, {.color = Theme::cOnColor});
    seeAll.SetKey("explore_see_all");
    return {title, pill.Add<Button>(), seeAll, Symbol(pill, "chevron-right", Theme::cOnColor, cArrowSize)};
}

RecyclingList& BuildCellRow(Object& parent, std::string name, float top, float height) {
    // The slot is larger than the cells so that it does not clip their shadows: for a height of
    // 100 at top 50 it is 124 high and starts at 38.
    Object& slot = Dock(WithHeight(parent.AddChild(std::move(name)), height + 2 * cShadowRoom), Edge::Top,
                        {0, top - cShadowRoom});
    auto& area = BuildScrollArea(slot, "Row", true);
    // A step of zero keeps the wheel from moving the row.
    area.Settings().wheelStep = 0;
    // Takes both margins off the content again, so cells are 124 - 24 = 100 high.
    area.Content().SetSizeDelta({0, -2 * cShadowRoom});
    return area.Content().GetObject().Add<RecyclingList>(area, ListSettings{.horizontal = true,
                                                                            .spacing = Theme::cGap,
                                                                            .paddingStart = Theme::cGap,
                                                                            .paddingEnd = Theme::cGap});
}

GridScreen BuildGridScreen(Object& parent, const std::string& titleKey) {
    const ScreenParts screen = ScreenView(parent, titleKey);
    screen.root.Add<FeatureTabForceHider>();
    // The bottom inset leaves the tab bar uncovered.
    return {screen, Stretch(BuildScrollArea(screen.body, "Grid"), {0, 0, 0, cTabBarHeight})};
}

PageSettings GridScreenPage(std::string dataCell) {
    return {.dataCell = std::move(dataCell), .lookBeforeDistance = 0, .bottomPadding = Theme::cGap};
}

}  // namespace Tindra
