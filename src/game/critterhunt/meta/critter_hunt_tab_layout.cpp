/*
 * Puts the hidden-pet tab together: a scrolling page of level cells under a header with the daily
 * task and the chest. The header rises with the list by a fixed distance, and the task's coloured
 * face is shortened on the way. The controller is added last, when all the parts it refers to
 * exist, and is then called whenever the tab is activated.
 */
#include "engine/ui/blocks/blocks.h"
#include "game/critterhunt/meta/critter_hunt_header.h"
#include "game/critterhunt/meta/critter_hunt_scroll_controller.h"
#include "game/critterhunt/meta/hog_levels_progress_bar.h"
#include "game/critterhunt/meta/progress_bar.h"
#include "game/shared/scroller/scroller_layout.h"
#include "game/shared/scroller/ui_match_page_settings.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cMargin = 4;
constexpr float cTaskHeight = 116;
constexpr float cChestHeight = 48;
constexpr float cCardGap = 8;
// Beyond the top bar this adds 4 + 116 + 8 + 48 + 4 = 180.
constexpr float cHeaderHeight = cTopHeaderHeight + cMargin + cTaskHeight + cCardGap + cChestHeight + cMargin;
// The list stops with one row above the current level. The header then hides just that row, and still shows
// both bars.
constexpr float cCollapsedHeight = CritterHuntScrollData::cHeight + Theme::cSmallGap;

// Shortens a card's face as the header rises, so that it keeps its round corners below the screen's top bar.
class FaceShortener final : public Component {
public:
    explicit FaceShortener(const MetaScrollHeader& header) : _header(header) {}

private:
    void OnLateUpdate() override {
        // The card starts cMargin below the top bar, so the first 4 units of the rise need no
        // change. After a rise of 30 the face loses 26 at its top, and its upper edge stays level
        // with the bar. Only the face shrinks, while the card's content keeps its place.
        const float risen = _header.GetTransform().AnchoredPosition().y;
        GetTransform().SetOffsets({0, 0}, {0, -std::max(risen - cMargin, 0.0f)});
    }

    const MetaScrollHeader& _header;
};

// The bar grows to fill what the icon and the label leave of the row.
HogLevelsProgressBar& BuildChest(Object& parent) {
    Object& row =
        Pill(parent, "Chest",
             {.height = cChestHeight, .padding = Padding(Theme::cGap, 0), .corners = Theme::cCardCorners});
    Symbol(row, "gift", Theme::cAccent);
    Label(row, "Label", Theme::cCounter).SetKey("hog_levels_bar");
    return row.Add<HogLevelsProgressBar>(
        Grow(CritterHunt::BuildProgressBar(row, Theme::cLightAccent, Theme::cSoftAccent)));
}

}  // namespace

Object& BuildCritterHuntTab(Object& parent) {
    Object& tab = Layer(parent, "Hidden pets");
    Backdrop(tab);
    auto& area = BuildScrollArea(tab, "Page");
    auto& page = area.GetObject().Add<PageScrollController>(
        area, PageSettings{.dataCell = CritterHuntScrollItem::cTemplate, .bottomPadding = Theme::cGap});

    // The difference between the two heights is the distance the header can rise, which is exactly
    // cCollapsedHeight.
    auto& header =
        BuildScrollHeader(area, {.maxHeight = cHeaderHeight, .minHeight = cHeaderHeight - cCollapsedHeight});
    Backdrop(header);
    const auto side = static_cast<float>(UIMatchPageSettings::Of(tab).SidePadding);
    auto& chest = Dock(BuildChest(header.GetObject()), Edge::Bottom, {side, cMargin});
    // Last, since its tooltip hangs over the chest.
    auto& task = BuildCritterHuntHeader(header.GetObject(), {.animate = true});
    // Starts below the top bar, as the header reaches up behind it. The height has to be given
    // here because the card has none of its own.
    Dock(WithHeight(task, cTaskHeight), Edge::Top, {side, cTopHeaderHeight + cMargin});
    // The face is found by the name the card's layout gives it, so both must use the same
    // constant.
    task.GetObject().FindChild(CritterHuntHeader::cFaceName)->Add<FaceShortener>(header);

    auto& list = tab.Add<CritterHuntScrollController>(CritterHuntScrollController::Refs{
        .page = page, .scrollHeader = header, .critterHuntHeader = task, .levelsProgressBar = chest});
    // The list keeps the subscription itself, since the callback holds a reference to the list and
    // must not outlast it.
    list.Keep(tab.Add<CritterHuntFeatureTab>(page).OnFeatureTabActivate.Subscribe(
        [&list] { list.OnFeatureTabActivate(); }));
    tab.Add<CritterHuntTabState>();
    return tab;
}

}  // namespace Tindra
