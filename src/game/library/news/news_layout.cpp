/*
 * Builds the news header and the pieces that fill it. The header is a scroll area with a snap
 * pager, over which lies a layer of paging controls: the timer, the dots and two tap areas, all
 * driving or following that one pager. The pager must therefore exist before the controls. A pack
 * tab is one clickable banner with a loading cover and a column of words.
 */
#include "engine/ui/blocks/blocks.h"
#include "engine/ui/scroll/snap_pager.h"
#include "game/library/news/news_paging.h"
#include "game/library/news/ui_news.h"
#include "game/library/news/ui_pack_tab.h"
#include "game/library/widgets/bind_click.h"
#include "game/library/widgets/loading_cover.h"
#include "game/shared/scroller/scroller_layout.h"

namespace Tindra {
namespace {

using namespace Engine;

// Used only when the configuration names no period of its own.
constexpr float cScrollDelaySec = 6;
// Taken on each side, so the middle 80 percent is left for tapping the news itself.
constexpr int cTapAreaPercent = 10;
constexpr float cDotSize = 6;
constexpr float cWordsWidth = 190;
constexpr float cPillIconSize = 18;

}  // namespace

Object& BuildNewsHeader(Object& parent) {
    auto& area = BuildScrollArea(parent, "News", true);
    area.Settings().wheelStep = 0;
    Object& root = area.GetObject();
    auto& pager = root.Add<SnapPager>(area, Theme::cGap);

    // Starts hidden and is handed to `UINews` below together with the pager.
    Object& controls = Hidden(Layer(root, "Paging"));
    controls.Add<UINewsScroller>(pager, area, cScrollDelaySec);
    Pin(Row(controls, "Dots", {.gap = cDotSize}), Anchor::Bottom, {0, Theme::cSmallGap})
        .Add<UINewsDots>(pager);
    // The two buttons get no size or picture here; `UINewsButtonNavigation` stretches them over
    // the sides.
    auto& previous = controls.AddChild("Previous").Add<Button>();
    auto& next = controls.AddChild("Next").Add<Button>();
    controls.Add<UINewsButtonNavigation>(previous, next, cTapAreaPercent);
    BindClick(previous, pager, &SnapPager::GoToPreviousPanel);
    BindClick(next, pager, &SnapPager::GoToNextPanel);

    root.Add<UINews>(UINews::Refs{.scrollSnap = pager, .scrollRect = area, .pagingControls = controls});
    return root;
}

Image& BuildNewsDot(Object& row) {
    Image& dot =
        Sized(Panel(row, "Dot", {.color = Theme::cOnColor, .corners = Theme::cRound}), Vec2(cDotSize));
    // Keeps the dot from catching taps meant for what lies beneath it.
    dot.SetRaycastTarget(false);
    return dot;
}

Object& BuildPackTab(Object& parent) {
    Object& root = parent.AddChild("Pack news");
    RawImage& banner = Stretch(PictureBox(root, "Banner"));
    Object& loading = BuildLoadingCover(banner.GetObject(), Theme::cAccent).GetObject();

    Object& words = Dock(Column(banner, "Words",
                                {.width = cWordsWidth,
                                 .gap = Theme::cSmallGap,
                                 .align = Align::Start,
                                 .justify = Justify::Center}),
                         Edge::Left, {Theme::cCardPadding, 0});
    Text& title = Label(words, "Title", Theme::cSubheading, {.color = Theme::cOnColor});
    Caption(words, "pack_news_hint", {.color = Theme::cOnColor});
    // Only looks like a button: the click belongs to the `Button` on the root, so the whole tab
    // responds.
    Object& pill = Pill(words, "Open", {.shadow = Shadow{}});
    Symbol(pill, "gift", Theme::cAccent, cPillIconSize);
    Label(pill, "Label", Theme::cCounter, {.color = Theme::cAccent}).SetKey("pack_news_open");

    // A scale of 1 keeps the whole banner from shrinking under the finger.
    root.Add<Button>().SetPressedScale(1);
    // The title has no text yet; it goes to `UIPackTab` as the pack's name, along with the banner
    // and its cover.
    root.Add<UIPackTab>(UIPackTab::Refs{.loading = loading, .previewImage = banner, .packName = title});
    return root;
}

}  // namespace Tindra
