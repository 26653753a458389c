/*
 * Builds the gallery tab, and apart from it the object for one name in the category bar.
 * `BuildGalleryTab` lays out a backdrop, a scroll area with its page controller, and a header that
 * holds a background, the news and the category bar. Order matters: the background goes in before
 * what it lies behind, and the header, page and bar must exist before the pager that refers to
 * them. The pager in turn is handed to the components that handle dragging, state and the feature
 * tab.
 */
#include "engine/scene/templates.h"
#include "engine/ui/blocks/blocks.h"
#include "frame/widgets/horizontal_scroll_center_on_click.h"
#include "game/library/gallery/gallery_scroll_controller.h"
#include "game/library/gallery/ui_categories.h"
#include "game/library/gallery/ui_category_highlight.h"
#include "game/library/gallery/ui_category_tab.h"
#include "game/library/scrollers/tab_drag_switcher.h"
#include "game/library/state/multi_tab_scroll_state.h"
#include "game/library/tabs/ui_feature_tab_with_scroll.h"
#include "game/shared/scroller/scroller_layout.h"
#include "game/shared/scroller/ui_floating_header.h"
#include "game/shared/widgets/background_overlay_mask_gradient.h"

namespace Tindra {
namespace {

using namespace Engine;
using namespace Orvane;

constexpr float cNewsMargin = 4;
constexpr float cCategoriesHeight = 44;
constexpr float cCategoriesMargin = 6;
// The highlight is wider than its tab, and keeps as clear of the track's ends as of its sides.
constexpr float cTrackPadding = 9;
constexpr float cCategoriesBackgroundHeight = 120;
constexpr float cCategoryPadding = 15;
constexpr float cCategoryMinWidth = Theme::cMinTapSize;
constexpr float cFooterHeight = 80;
// Half way between the two theme colours. The backdrop and the mask behind the categories both use
// it, so that they blend; change it for both or for neither.
constexpr Color cPageBottom = Lerp(Theme::cPage, Theme::cSoftAccent, 0.5f);
constexpr float cDownwards = -90;

// Hides the pictures that pass under the collapsed header, in the colours of the page behind them.
void BuildCategoriesBackground(MetaScrollHeader& header, Image& page) {
    auto& background = Panel(header, "Categories background");
    Dock(WithHeight(background, cCategoriesBackgroundHeight), Edge::Bottom);
    header.SetBackgroundOverlayMask(background.GetObject().Add<UIBackgroundOverlayMaskGradient>(
        UIBackgroundOverlayMaskGradient::Refs{page, Theme::cPage, cPageBottom}));
}

// The style's colours for the names are light ones, so they stand on a dark track.
UICategories& BuildCategories(MetaScrollHeader& header) {
    Image& track = Panel(header, "Track", {.color = Theme::cInk, .corners = Theme::cRound});
    // The bar takes 44 of height and leaves 6 below it, the same two amounts that
    // `BuildGalleryTab` adds to the header's maximum height.
    Dock(WithHeight(track, cCategoriesHeight), Edge::Bottom, {Theme::cGap, cCategoriesMargin});
    const auto bar =
        ScrollRow<HierarchyScrollRect>(track, "Categories", {.padding = Padding(cTrackPadding, 0), .gap = 0});
    Stretch(bar.view);
    // Half of 44 is 22, which rounds the clip like the track, so that names scrolled to an end do
    // not stick out past its curve.
    track.GetObject().Add<Clip>(cCategoriesHeight / 2);
    auto& pill = Panel(bar.view, "Highlight", {.color = Theme::cAccent, .corners = Theme::cRound});
    // Hidden until `CenterOnTab` activates it for the first selected tab. The width set here is
    // temporary, as the tab's width replaces it, but the height is the one that it keeps.
    Hidden(Pin(pill, Anchor::Center)).GetTransform().SetSize(Vec2(Theme::cPillHeight));
    return bar.view.GetObject().Add<UICategories>(bar.view, pill.GetObject().Add<UiCategoryHighlight>());
}

// The news fade as they go, and a line marks the header's edge once they are gone.
void BuildFloatingHeader(MetaScrollHeader& header, Object& news) {
    // The edge gets a canvas group of its own, as the news do, so that each of the two reactors
    // fades only its own object.
    Object& edge = Dock(Divider(header), Edge::Bottom).GetObject();
    header.GetObject().Add<UIFloatingHeader>(
        header, std::vector<Handle<FloatingHeaderReactor>>{
                    news.Add<FloatingHeaderProximityReactor>(news.Add<CanvasGroup>()),
                    edge.Add<FloatingHeaderThresholdReactor>(edge.Add<CanvasGroup>())});
}

}  // namespace

Object& BuildCategoryTab(Object& parent) {
    Object& tab = Row(
        parent, "Category Tab",
        {.height = cCategoriesHeight, .padding = Padding(cCategoryPadding, 0), .justify = Justify::Center});
    // With 15 of padding on either side, a very short name would still make a tab too narrow to
    // tap with ease.
    EditLayout(tab).minSize.x = cCategoryMinWidth;
    TextStyle oneLine = Theme::cCaption;
    // On one line the tab's preferred width follows the whole name, and the highlight takes its
    // size from that width.
    oneLine.wraps = false;
    tab.Add<Selectable>();
    tab.Add<UICategoryTab>(Label(tab, "Label", oneLine), tab.Add<HorizontalScrollCenterOnClick>());
    return tab;
}

Object& BuildGalleryTab(Object& parent) {
    Object& tab = Layer(parent, "Gallery");
    Image& backdrop = Backdrop(tab);
    backdrop.SetGradient(Gradient{cPageBottom, cDownwards});
    auto& area = BuildScrollArea(tab, "Page");
    auto& page =
        area.GetObject().Add<PageScrollController>(area, PageSettings{.footer = MetaTemplates::cFooterCell,
                                                                      .footerSize = cFooterHeight,
                                                                      .bottomPadding = Theme::cGap});

    const Templates& templates = Templates::Current();
    const bool hasNews = templates.Has(MetaTemplates::cNewsHeader);
    // The part of the header that the news add, or just the margin of 4 without them. If the news
    // were 100 high and the gap 10, it would be 4 + 100 + 10 = 114.
    const float travel = cNewsMargin + (hasNews ? MetaTemplates::cNewsHeight + Theme::cGap : 0);
    // The maximum exceeds the minimum by the top header, the bar and the bar's margin, with or
    // without news. In the example above, the minimum is 114 and the maximum is 164 plus the top
    // header.
    auto& header = BuildScrollHeader(
        area, {.maxHeight = cTopHeaderHeight + travel + cCategoriesHeight + cCategoriesMargin,
               .minHeight = travel});
    BuildCategoriesBackground(header, backdrop);
    // Made even when there is no news template, because `BuildFloatingHeader` puts a reactor and a
    // canvas group on it.
    Object& news = Dock(WithHeight(header.GetObject().AddChild("News"), MetaTemplates::cNewsHeight),
                        Edge::Top, Padding(Theme::cGap, cTopHeaderHeight + cNewsMargin));
    if (hasNews) Stretch(templates.Instantiate(MetaTemplates::cNewsHeader, news));
    auto& pager = tab.Add<GalleryScrollController>(header, page, BuildCategories(header));
    BuildFloatingHeader(header, news);

    tab.Add<TabDragSwitcher>(pager);
    tab.Add<MultiTabScrollState>(FeatureTabKeys::cGallery, pager);
    // The news header is looked up among the children of the news area, so it has to be
    // instantiated before this.
    tab.Add<UIFeatureTabWithScroll>(FeatureTabSettings{FeatureTabKeys::cGallery}, pager,
                                    news.FindInChildren<INewsHeader>());
    return tab;
}

}  // namespace Tindra
