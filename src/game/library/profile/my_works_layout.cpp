/*
 * Builds the My Works tab: a scroll area whose header holds the profile and two tabs, and a
 * placeholder for an empty list. Components get each other as references, so the build order
 * follows what each constructor needs: placeholder and pager, then tabs, then the work controller,
 * then the profile. A tab click runs from UIProfileTabs through UIProfileController and
 * UIMyWorkController to the pager; a page asked for by the pager comes in at the tabs and takes
 * the same path.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/library/linking/link_view_controller.h"
#include "game/library/profile/my_works_scroll_controller.h"
#include "game/library/profile/ui_friend_avatar.h"
#include "game/library/profile/ui_my_work_controller.h"
#include "game/library/profile/ui_profile_controller.h"
#include "game/library/profile/ui_profile_tabs.h"
#include "game/library/scrollers/tab_drag_switcher.h"
#include "game/library/state/multi_tab_scroll_state.h"
#include "game/library/tabs/ui_feature_tab_with_scroll.h"
#include "game/library/widgets/bind_click.h"
#include "game/shared/scroller/meta_scroll_header.h"
#include "game/shared/scroller/scroller_layout.h"
#include "ui/popups/popup_message.h"
#include "ui/popups/popup_parts.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cProfileHeight = 76;
constexpr float cAvatarSize = 60;
constexpr float cAvatarIconSize = 38;
constexpr float cLinkMarkSize = 22;
constexpr float cLinkMarkIconSize = 14;
constexpr float cWordGap = 4;
constexpr float cTabsHeight = 44;
constexpr float cTabsInset = 3;
// The row of tabs with a small gap above and below it; BuildTabs leaves the lower one when it
// docks the row.
constexpr float cTabsRoom = cTabsHeight + 2 * Theme::cSmallGap;
// Full height, from top to bottom: the top header, the profile at 76, the tabs. BuildProfile and
// BuildTabs dock to opposite edges, so a part that grows must be counted here or the two would
// overlap.
constexpr float cHeaderHeight = cTopHeaderHeight + cProfileHeight + cTabsRoom;
constexpr float cPlaceholderWidth = 280;

UIProfileTab& BuildTab(Object& tabs, std::string name, const std::string& key) {
    // Both tabs ask for no width and grow, so neither starts with more of the row. The height is
    // 44 - 2 * 3 = 38, what the row's padding leaves.
    Object& tab = Grow(Row(tabs, std::move(name),
                           {.width = 0,
                            .height = cTabsHeight - 2 * cTabsInset,
                            .gap = Theme::cSmallGap,
                            .justify = Justify::Center}));
    Image& background =
        Stretch(Panel(tab, "Background", {.color = Theme::cAccent, .corners = Theme::cRound}));
    Text& label = Label(tab, "Label", Theme::cCounter);
    label.SetKey(key);
    const PillParts count = Badge(tab, "Count");

    // BuildTabs fetches this button to bind the click, so it must be there before the tab is
    // returned.
    tab.Add<Button>();
    return tab.Add<UIProfileTab>(UIProfileTab::Refs{.background = background.GetObject(),
                                                    .label = label,
                                                    .labelCount = count.label,
                                                    .highlight = count.root.Get<Image>()});
}

UIProfileTabs& BuildTabs(MetaScrollHeader& header) {
    Object& row = Row(header, "Tabs",
                      {.height = cTabsHeight,
                       .padding = cTabsInset,
                       .gap = 0,
                       .color = Theme::cInk,
                       .corners = Theme::cRound});
    Dock(row, Edge::Bottom, {Theme::cGap, Theme::cSmallGap});
    UIProfileTab& inProgress = BuildTab(row, "InProgress", "my_works_in_progress");
    UIProfileTab& finished = BuildTab(row, "Finished", "my_works_finished");

    // The order gives the indexes: 0 is in progress, 1 is finished, as in the pager's pages.
    auto& tabs = row.Add<UIProfileTabs>(inProgress, finished);
    BindClick(inProgress.GetObject().Get<Button>(), tabs, &UIProfileTabs::HandleClickFirstTab);
    BindClick(finished.GetObject().Get<Button>(), tabs, &UIProfileTabs::HandleClickSecondTab);
    return tabs;
}

void BuildProfile(MetaScrollHeader& header, UIMyWorkController& myWork, UIProfileTabs& tabs) {
    Object& row = Row(header, "Profile", {.height = cProfileHeight, .padding = Padding(Theme::cGap, 0)});
    Dock(row, Edge::Top, {0, cTopHeaderHeight});

    RawImage& avatar = Sized(PictureBox(row, "Avatar", Theme::cRound), Vec2(cAvatarSize));
    // Stands in for the avatar until UIProfileController has a picture to show, and comes back
    // when a later load yields none.
    Image& blank =
        Stretch(Panel(avatar, "Default", {.color = Theme::cLightAccent, .corners = Theme::cRound}));
    Symbol(blank, "account", Theme::cOnColor, cAvatarIconSize);
    Image& mark = Sized(Panel(avatar, "Link mark", {.color = Theme::cAccent, .corners = Theme::cRound}),
                        Vec2(cLinkMarkSize));
    Pin(Symbol(Pin(mark, Anchor::BottomRight), "link-variant", Theme::cOnColor, cLinkMarkIconSize),
        Anchor::Center);
    auto& link = avatar.GetObject().Add<Button>();
    link.Keep(link.OnClick.Subscribe(UIFriendAvatar::OpenLinkProfile));
    row.Add<LinkViewController>(link);

    Object& words = Grow(Column(row, "Words", {.gap = 0, .align = Align::Start}));
    Subheading(words, "my_works_title");
    Text& greeting = Label(words, "Greeting", Theme::cCounter, {.color = Theme::cMuted});
    Object& code = Row(words, "Invite code", {.gap = cWordGap});
    Label(code, "Title", Theme::cSmall, {.color = Theme::cMuted}).SetKey("profile_invite_code");
    // The code's label is made inside this list, after its title, and so comes second in the line.
    // The whole line goes in as inviteCodeLine, so an empty code hides the title too.
    row.Add<UIProfileController>(UIProfileController::Refs{
        .myWork = myWork,
        .labelProfileName = greeting,
        .inviteCodeLine = code,
        .labelInviteCode = Label(code, "Code", Theme::cSmall, {.color = Theme::cAccent}),
        .selfAvatar = avatar.GetObject().Add<UIFriendAvatar>(avatar),
        .defaultAvatar = blank.GetObject(),
        .tabs = tabs});
}

Object& BuildPlaceholder(Object& tab) {
    Object& placeholder = Column(tab, "Placeholder", {.width = cPlaceholderWidth, .gap = Theme::cSmallGap});
    Orvane::AddEmblem(placeholder, placeholder).Show({"brush"});
    Spacer(placeholder, Theme::cSmallGap);
    Subheading(placeholder, "my_works_empty_title");
    Caption(placeholder, "my_works_empty_message");
    // Starts hidden, as UIMyWorkController decides when it shows. The offset is half the profile's
    // height, 76 / 2 = 38.
    return Hidden(Pin(placeholder, Anchor::Center, {0, -cProfileHeight / 2}));
}

}  // namespace

Object& BuildMyWorksTab(Object& parent) {
    Object& tab = Layer(parent, "My Works");
    Object& placeholder = BuildPlaceholder(tab);
    auto& area = BuildScrollArea(tab, "Page");
    auto& page = area.GetObject().Add<PageScrollController>(area, PageSettings{.bottomPadding = Theme::cGap});
    auto& header = BuildScrollHeader(area, {.maxHeight = cHeaderHeight, .minHeight = cProfileHeight});
    Backdrop(header);

    auto& pager = tab.Add<MyWorksScrollController>(header, page);
    UIProfileTabs& tabs = BuildTabs(header);
    // DeleteMatch raises this event to show the page it changed. Going through SelectTab keeps the
    // highlighted tab, the counts and the page in step.
    tabs.Keep(pager.OnTabRequested.Subscribe([&tabs](int index) { tabs.SelectTab(index); }));
    BuildProfile(header,
                 tab.Add<UIMyWorkController>(UIMyWorkController::Refs{
                     .scroll = pager, .placeholder = placeholder, .tabButtons = tabs.GetObject()}),
                 tabs);

    tab.Add<TabDragSwitcher>(pager);
    tab.Add<MultiTabScrollState>(FeatureTabKeys::cMyWorks, pager);
    tab.Add<UIFeatureTabWithScroll>(FeatureTabSettings{FeatureTabKeys::cMyWorks}, pager);
    return tab;
}

}  // namespace Tindra
