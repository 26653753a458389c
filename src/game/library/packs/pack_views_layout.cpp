/*
 * Builds the grid screen for a group of packs and the one for a single pack, with its banner,
 * progress bar and reward box. In each, the grid and header come first, then the view component
 * receives references to the parts, and a state component is added last. The state reaches the
 * view through a callback, so it reads the group or pack that is current at the time of the call.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/library/packs/ui_pack.h"
#include "game/library/packs/ui_pack_group.h"
#include "game/library/packs/ui_pack_group_view.h"
#include "game/library/packs/ui_pack_reward_view.h"
#include "game/library/packs/ui_pack_view.h"
#include "game/library/state/screen_states.h"
#include "game/library/widgets/bind_click.h"
#include "game/library/widgets/list_parts.h"
#include "game/library/widgets/loading_cover.h"
#include "game/shared/rewards/ui_reward_tooltip.h"
#include "game/shared/scroller/meta_scroll_header.h"
#include "game/shared/scroller/scroller_layout.h"
#include "game/shared/scroller/ui_match_page_settings.h"
#include "game/shared/ui_kit/ui_center_glow.h"

namespace Tindra {
namespace {

using namespace Engine;

// That of the packs' banners, whose left half is free for words.
constexpr float cBannerAspect = 2.64f;
constexpr float cProgressHeight = 68;
constexpr float cBoxWidth = 132;
constexpr float cBoxHeight = 48;
constexpr float cBoxIconSize = 28;
constexpr float cInfoIconSize = 18;
constexpr float cRaysDiameter = 72;
constexpr float cBarHeight = 10;

// Lays out the gift, the claimed mark, the label and the info icon in one clickable pill. The
// tooltip is passed in because it belongs to the screen's root and not to the box.
UIPackRewardView& BuildRewardBox(Object& parent, UIRewardTooltip& tooltip) {
    Object& box = Pill(parent, "Reward",
                       {.width = cBoxWidth,
                        .height = cBoxHeight,
                        .padding = Padding(Theme::cSmallGap, 0),
                        .justify = Justify::Center});
    // The gift object holds both the rays and the icon, so hiding it once the reward is claimed
    // hides them together. The claimed mark is its sibling and can therefore stay visible.
    Object& gift = Sized(box.AddChild("Box"), Vec2(cBoxIconSize));
    Object& rays = BuildCenterGlow(gift, cRaysDiameter).GetObject();
    Pin(Symbol(gift, "gift", Theme::cAccent, cBoxIconSize), Anchor::Center);
    // It has the gift's size, so swapping one for the other keeps the pill's contents equally
    // wide.
    Icon& claimed = Symbol(box, "checkbox-marked-circle", Theme::cGreen, cBoxIconSize);
    claimed.GetObject().SetName("Claimed");
    Label(box, "Label", Theme::cCounter).SetKey("pack_reward");

    // The info icon is created inside this initializer, after the label, and so becomes the last
    // child of the pill.
    auto& view = box.Add<UIPackRewardView>(UIPackRewardView::Refs{
        .infoIcon = Symbol(box, "information-outline", Theme::cMuted, cInfoIconSize).GetObject(),
        .boxIcon = gift,
        .shiningRays = rays,
        .claimedCheckbox = claimed.GetObject(),
        .rewardTooltip = tooltip});
    BindClick(box.Add<Button>(), view, &UIPackRewardView::HandleOnClick);
    return view;
}

}  // namespace

Object& BuildPackGroupView(Object& parent) {
    const auto [screen, area] = BuildGridScreen(parent, {});
    // This page is given the pack tile as its cell template, while the pack screen below uses the
    // default one.
    auto& page = area.GetObject().Add<PageScrollController>(area, GridScreenPage(UIPack::cTemplate));
    auto& view = screen.root.Add<UIPackGroupView>(
        UIPackGroupView::Refs{.titleText = screen.title,
                              .scrollController = page,
                              .header = BuildScrollHeader(area, MetaScrollHeader::cNone)});
    // The lambda holds a reference to the view, which sits on the same root object as this state.
    screen.root.Add<UIPackViewGroupState>(
        page, UIPackViewGroupState::Screen{[&view] { return view.GroupData(); }, UIPackGroup::OpenView});
    return screen.root;
}

Object& BuildPackView(Object& parent) {
    const auto [screen, area] = BuildGridScreen(parent, {});
    auto& page = area.GetObject().Add<PageScrollController>(area, GridScreenPage());
    const float width = UIMatchPageSettings::Of(parent).GridWidth();
    // The height follows from the grid's width: a width of 1000 gives 378.8, rounded to 379.
    const float bannerHeight = std::round(width / cBannerAspect);
    // The two heights differ by exactly the progress row. A banner of 379 makes the header 447 at
    // most and 379 at least, so it can shrink by the row but not into the banner.
    auto& header =
        BuildScrollHeader(area, {.maxHeight = bannerHeight + cProgressHeight, .minHeight = bannerHeight});
    Backdrop(header);

    Image& banner = Panel(header, "Banner", {.color = Theme::cAccent, .corners = Theme::cCardCorners});
    Pin(Sized(banner, {width, bannerHeight}), Anchor::Top);
    RawImage& preview = Stretch(PictureBox(banner, "Preview"));
    // The clear colour leaves the banner's own accent colour in view behind the cover.
    CanvasGroup& loading = BuildLoadingCover(banner.GetObject(), Color::Clear());
    // Limited to the left half less a small gap, to keep the words off the picture on the right.
    Object& words = Dock(
        Column(banner, "Words",
               {.width = width / 2 - Theme::cSmallGap, .align = Align::Start, .justify = Justify::Center}),
        Edge::Left, {Theme::cCardPadding, 0});

    Object& row = Row(header, "Progress",
                      {.width = width,
                       .height = cProgressHeight,
                       .padding = Padding(4, Theme::cSmallGap, 0, 0),
                       .gap = Theme::cCardPadding});
    // The meter grows into the width that the fixed reward box and the gap leave over.
    Object& meter =
        Grow(Column(Pin(row, Anchor::Bottom, {0, Theme::cSmallGap / 2}), "Meter", {.gap = Theme::cSmallGap}));
    Object& counts = Row(meter, "Counts");
    // The growing caption pushes the count, added below, to the far end of the row.
    Grow(Caption(counts, "pack_progress"));

    // Braced initializers run in the order written, and several parts are created right here. The
    // bar thus lands under the counts, and the reward box after the meter. Reordering the fields
    // can therefore move things on the screen.
    auto& view = screen.root.Add<UIPackView>(UIPackView::Refs{
        .preview = preview,
        .progressFill = ProgressBar(meter, "Bar", {.height = cBarHeight}),
        .titleText = screen.title,
        .bodyText = Label(words, "Description", Theme::cBody, {.color = Theme::cOnColor}),
        .progressText = Label(counts, "Count", Theme::cStrong),
        .pageScrollController = page,
        .header = header,
        .packRewardView = BuildRewardBox(row, BuildRewardTooltip(screen.root).Get<UIRewardTooltip>()),
        .loadingOverlay = loading});
    screen.root.Add<UIPackViewState>(
        page, UIPackViewState::Screen{[&view] { return view.CurrentPack(); },
                                      [](const PackDataPtr& pack) { UIPack::OpenView(pack); }});
    return screen.root;
}

}  // namespace Tindra
