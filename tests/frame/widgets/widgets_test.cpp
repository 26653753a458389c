/*
 * Drives the widgets the way the engine would, with pointer events or direct positions followed by
 * simulated frames, and checks where things come to rest and what was reported. Most tests build a
 * scroll view of 100 by 100 over a row of items and then drag, click or place its content. Widgets
 * act during frames, so a test has to step or advance time between a change and its check.
 * Everything hangs from one scene object made anew for each test.
 */
#include "engine/ui/blocks/blocks.h"
#include "frame/widgets/dont_destroy_object.h"
#include "frame/widgets/floated_rect.h"
#include "frame/widgets/hierarchy_scroll_rect.h"
#include "frame/widgets/horizontal_scroll_center_on_click.h"
#include "frame/widgets/play_animations_helper.h"
#include "frame/widgets/preferred_height_change_watcher.h"
#include "frame/widgets/scroll_rect_snap_to_item.h"
#include "frame/widgets/text_link_clicker.h"
#include "support/frame_fixture.h"

using namespace Engine;
using namespace Orvane;
using namespace Testing;
using testing::ElementsAre;

namespace {

constexpr ScrollSettings cSideways{.horizontal = true, .vertical = false};

struct WidgetsTest : FrameFixture {
    // A viewport of 100 by 100, over a row of items of that size.
    template <class View>
    static View& AddView(Object& parent, int items, ScrollSettings settings) {
        Object& viewport = parent.AddChild("Viewport");
        viewport.GetTransform().SetSize({100, 100});
        Object& content = viewport.AddChild("Content");
        // The content is as wide as all its items, so five items leave 500 - 100 = 400 units to
        // scroll. The expected normalized positions are fractions of that.
        content.GetTransform().SetSize({100 * items, 100});
        for (int i = 0; i < items; ++i) {
            Transform& item = content.AddChild(std::to_string(i)).GetTransform();
            // Anchored to the left middle, so item i has its centre at 100 * i + 50, whatever the
            // width of the content. Item 2 is at 250.
            item.SetAnchors({0, 0.5f}, {0, 0.5f});
            item.SetAnchoredPosition({100 * i + 50, 0});
        }
        return viewport.Add<View>(content.GetTransform(), settings);
    }

    static void Drag(ScrollView& view, Vec2 step, int frames, bool letsGo = true) {
        // The first delta already tells the direction, for views that decide at the start who
        // takes the drag.
        view.OnBeginDrag({.pointerId = 0, .delta = step});
        for (int i = 1; i <= frames; ++i) {
            // Positions add up from the start of the drag: with a step of -10, the third frame is
            // at -30. A frame runs after each move so that the view can follow.
            view.OnDrag({.pointerId = 0, .position = step * static_cast<float>(i)});
            StepFrames();
        }
        if (letsGo) view.OnEndDrag({.pointerId = 0});
    }

    Object& scene = Object::Create("Scene");
};

TEST_F(WidgetsTest, ADetailedViewLimitsThePullAndTimesItsRest) {
    auto& view = AddView<DetailedScrollRect>(scene, 1, {.movement = ScrollMovement::Unrestricted});
    // Eight steps of -10 would pull the content to -80, but the view stops it at -50 even though
    // its movement is unrestricted.
    Drag(view, {0, -10}, 8);
    EXPECT_FLOAT_EQ(view.Content().AnchoredPosition().y, -50);

    Drag(view, {0, 10}, 3);
    EXPECT_NEAR(view.Velocity().y, 600 * 0.72f, 0.1f);
    Advance(1s);
    // After the release the content coasts on, so a second later the time since the last scroll is
    // still 0. It starts to count once the movement is stopped.
    EXPECT_EQ(view.GetSecondsSinceLastScroll(), 0);
    view.StopMovement();
    Advance(2s);
    EXPECT_NEAR(view.GetSecondsSinceLastScroll(), 2, 0.05f);
}

TEST_F(WidgetsTest, ADetailedViewReportsEvery145Units) {
    auto& view = AddView<DetailedScrollRect>(scene, 1, {.movement = ScrollMovement::Unrestricted});
    std::vector<float> reportedAt;
    const auto subscription = view.OnScrollWasActive.Subscribe([&](float, DetailedScrollRect& sender) {
        reportedAt.push_back(sender.Content().AnchoredPosition().y);
    });
    // A report needs 145 units since the last one, not since the start. After the first at 0, 144
    // is too near and 145 is enough. From there 1 is only 144 away, and 0 is the full 145.
    for (const float y : {0, 144, 145, 1, 0}) {
        view.Content().SetAnchoredPosition({0, y});
        StepFrames();
    }
    EXPECT_THAT(reportedAt, ElementsAre(0, 145, 0));
}

TEST_F(WidgetsTest, ADragAcrossAViewGoesToTheOneAroundIt) {
    auto& outer = AddView<ScrollView>(scene, 5, cSideways);
    auto& inner = AddView<HierarchyScrollRect>(outer.Content().GetObject(), 1,
                                               {.movement = ScrollMovement::Unrestricted});
    // Mostly sideways, so the inner view hands the whole drag to the outer one. That view scrolls
    // only horizontally: it moves by 3 * -10 and ignores the 12 units of height.
    Drag(inner, {-10, 4}, 3);
    EXPECT_EQ(outer.Content().AnchoredPosition(), Vec2(-30, 0));
    EXPECT_EQ(inner.Content().AnchoredPosition(), Vec2(0));
    EXPECT_FALSE(outer.IsDragging());

    // An exact diagonal stays with the inner view. The pointer is not released, so that the check
    // can see who is dragging.
    Drag(inner, {10, 10}, 3, false);
    EXPECT_TRUE(inner.IsDragging() && !outer.IsDragging());
}

TEST_F(WidgetsTest, AClickedItemIsCentredAsFarAsTheEndsAllow) {
    struct Case {
        int items;
        int clicked;
        float position;
    };
    // Item 1 of five needs 100 of the 400 units, hence 0.25, and item 4 needs all of them. A
    // single item leaves nothing to scroll and stays at 0.
    for (const Case each : {Case{5, 1, 0.25f}, Case{5, 4, 1}, Case{1, 0, 0}}) {
        auto& view = AddView<ScrollView>(scene, each.items, cSideways);
        auto& item = view.Content().GetObject().Child(each.clicked).Add<HorizontalScrollCenterOnClick>();
        // Called before the item has been given a view, this has to pass without harm.
        item.CenterCurrentItem();
        item.ResetForScroll(view);
        item.OnPointerClick({});
        Advance(0.7s);
        EXPECT_NEAR(view.HorizontalNormalizedPosition(), each.position, 1e-4f);
    }
}

TEST_F(WidgetsTest, ASnapReportsOnlyANewItemAndSurvivesASingleOne) {
    auto& view = AddView<ScrollView>(scene, 5, cSideways);
    auto& snap = view.GetObject().Add<ScrollRectSnapToItem>();
    std::vector<std::string> centred;
    const auto subscription = snap.OnItemCentered.Subscribe(
        [&](int, Transform& item) { centred.push_back(item.GetObject().Name()); });
    // Position 0.6 puts the viewport's middle at 290, nearest to item 2 at 250. From 0.55 it
    // settles on item 2 again, which is not reported twice. At 0.125 the middle is at 100, halfway
    // between items 0 and 1, and item 0 wins.
    for (const auto [released, settled] : {std::pair{0.6f, 0.5f}, {0.55f, 0.5f}, {0.125f, 0.0f}}) {
        view.SetHorizontalNormalizedPosition(released);
        Advance(1s);
        EXPECT_NEAR(view.HorizontalNormalizedPosition(), settled, 1e-3f);
    }
    EXPECT_THAT(centred, ElementsAre("2", "0"));

    view.SetHorizontalNormalizedPosition(1);
    // Two frames let the snap begin towards the last item, which is then destroyed with all the
    // others but the first. The view still has to settle on the one that is left, without logging
    // a problem.
    StepFrames(2);
    for (Object* item : view.Content().GetObject().Children().subspan(1)) item->Destroy();
    Advance(2s);
    EXPECT_NEAR(view.HorizontalNormalizedPosition(), 0, 1e-3f);
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

TEST_F(WidgetsTest, AFloatingHeaderLeavesAsFarAsItsBorder) {
    auto& view = AddView<ScrollView>(scene, 1, {.movement = ScrollMovement::Unrestricted});
    scene.GetTransform().SetSize({375, 812});
    Transform& border = scene.AddChild("Border").GetTransform();
    auto& header = scene.AddChild("Header").Add<FloatedRect>(
        FloatedRect::Refs{view, scene.AddChild("Place").GetTransform(), scene.GetTransform(), border});

    // The border's height sets how far the header can travel, and presence falls evenly along the
    // way: with 200 units, scrolling 100 gives 0.5. Beyond that the header stays at 200. A border
    // at 0 leaves no distance to divide by, so presence is 1 at rest and 0 after any scroll.
    struct Case {
        float border, scrolled, presence, y;
    };
    for (const Case each :
         {Case{-200, 0, 1, 0}, {-200, 100, 0.5f, 100}, {-200, 300, 0, 200}, {0, 0, 1, 0}, {0, 5, 0, 0}}) {
        border.SetAnchoredPosition({0, each.border});
        view.Content().SetAnchoredPosition({0, each.scrolled});
        StepFrames();
        EXPECT_FLOAT_EQ(header.ScreenPresencePercentage, each.presence);
        EXPECT_FLOAT_EQ(header.GetTransform().AnchoredPosition().y, each.y);
    }
}

TEST_F(WidgetsTest, AHeightWatcherTellsNewcomersAtOnceAndAllOfChanges) {
    ScreenCanvas(scene);
    Object& column = Column(scene, "Column", {.gap = 0});
    Sized(Panel(column, "First"), {50, 120});
    auto& watcher = column.Add<PreferredHeightChangeWatcher>();
    StepFrames(2);

    std::vector<float> heights;
    const auto subscription =
        watcher.OnPreferredHeightChanged([&](float height) { heights.push_back(height); });
    // A new width leaves the preferred height at 120, so nothing is reported. The second panel
    // adds 30 with no gap, which gives the 150.
    WithWidth(column, 300);
    StepFrames();
    Sized(Panel(column, "Second"), {50, 30});
    StepFrames();
    EXPECT_THAT(heights, ElementsAre(120, 150));
}

TEST_F(WidgetsTest, ClicksToggleAnAnimationAndHoveringDoesNot) {
    // Writes each call into one string, a bare name for a played state, "+" for a trigger set and
    // "-" for one reset, so that the order between the three kinds is checked too.
    struct Animator final : Component, IAnimator {
        void Play(std::string_view state) override { calls += fmt::format("{} ", state); }
        void SetTrigger(std::string_view trigger) override { calls += fmt::format("+{} ", trigger); }
        void ResetTrigger(std::string_view trigger) override { calls += fmt::format("-{} ", trigger); }
        std::string calls;
    };
    const auto& animator = scene.Add<Animator>();
    auto& helper = scene.Add<PlayAnimationsHelper>(TriggerAnimType::Click);
    StepFrames();
    helper.OnPointerEnter({});
    // Odd clicks reset the Stop trigger and play Start, and the even one sets Stop. Without the
    // reset, a trigger left over from before could end the new run at once.
    for (int i = 0; i < 3; ++i) helper.OnPointerClick({});
    EXPECT_EQ(animator.calls, "-Stop Start +Stop -Stop Start ");
}

TEST_F(WidgetsTest, ALinkIsOpenedUnlessItsIdIsEmpty) {
    Object& label = Label(scene, "Terms").GetObject();
    label.Add<TextLinkClicker>();
    // The clicks are raised directly on the label's links, so no text has to be laid out or hit.
    for (const char* id : {"", "https://example.com/terms"}) label.Get<TextLinks>().OnLinkClicked.Raise(id);
    EXPECT_THAT(platform.opener.urls, ElementsAre("https://example.com/terms"));
}

}  // namespace
