/*
 * Drives one vertical ScrollView through pointer, wheel and direct calls, and reads the result
 * from the content's anchored position. The fixture hangs content 2400 high from the top of a
 * viewport 400 high, so the offset runs from 0 at the top to 2000 at the bottom. Input is only
 * queued or simulated by the helpers, so tests step or advance frames before they look at an
 * effect that takes time.
 */
#include "engine/ui/scroll/scroll_view.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "support/frames.h"
#include "support/hit_areas.h"
#include "support/pointer.h"

namespace Engine {
namespace {

struct ScrollViewTest : testing::Test {
    ScrollViewTest() {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
        content.SetSizeDelta({0, 2400});
    }
    float Offset() const { return content.AnchoredPosition().y; }
    void Wheel(float notches) {
        runtime.Get<Input>().Push(
            {.kind = InputEvent::Kind::Wheel, .position = {50, 200}, .wheel = {0, notches}});
    }

    Runtime runtime;
    Testing::HitAreas areas;
    Testing::Pointer finger;
    Object& viewport = areas.Add(Stage::Root(), "Viewport", {{0, 0}, {100, 400}});
    Transform& content = viewport.AddChild("Content").GetTransform();
    ScrollView& view = viewport.Add<ScrollView>(content);
};

TEST_F(ScrollViewTest, FollowsTheFingerAlongItsAxisAndCoastsUntilTouched) {
    finger.Press({50, 100});
    finger.MoveTo({50, 110});
    // The first 10 units only start the drag and do not move the content. From 110 to 210 gives
    // the offset of 100, and the 40 sideways are dropped because the view scrolls vertically.
    finger.MoveTo({90, 210}, 10);
    EXPECT_EQ(content.AnchoredPosition(), Vec2(0, 100));
    finger.Release();
    Testing::Advance(0.3s);
    EXPECT_GT(Offset(), 180);

    const float caught = Offset();
    finger.Tap({50, 100});
    Testing::Advance(1s);
    EXPECT_EQ(Offset(), caught);
}

TEST_F(ScrollViewTest, ResistsBeyondAnEndAndSpringsBackUnlessClamped) {
    finger.Press({50, 390});
    finger.MoveTo({50, 90}, 10);
    // The finger went 300 past the top, yet the content followed by less than half of that.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-150)));
    finger.Release();
    Testing::Advance(1.5s);
    EXPECT_NEAR(Offset(), 0, 0.02);
    EXPECT_EQ(view.Velocity(), Vec2(0));

    view.Settings().movement = ScrollMovement::Clamped;
    view.SetVelocity({0, 50'000});
    // At this speed 0.1 seconds would cover 5000 units, so the clamp has to stop it at 2000.
    Testing::Advance(0.1s);
    EXPECT_NEAR(Offset(), 2000, 0.02);
}

TEST_F(ScrollViewTest, ReportsItsNormalisedPositionOnlyWhenItChanges) {
    std::vector<float> reported;
    const Subscription changed = view.OnValueChanged.Subscribe([&](Vec2 at) { reported.push_back(at.y); });
    Testing::StepFrames(3);
    view.SetVerticalNormalizedPosition(0.25f);
    Testing::StepFrames(3);
    // The normalised position is 1 at the top and 0 at the bottom, so 0.25 is three quarters of
    // the way through 2000. Idle frames add no reports: only the first position and the change are
    // heard.
    EXPECT_EQ(Offset(), 1500);
    EXPECT_THAT(reported, testing::ElementsAre(1, 0.25f));

    content.SetSizeDelta({0, 100});
    Testing::Advance(2s);
    EXPECT_NEAR(Offset(), 0, 0.02) << "short content rests at its pivot's end";
}

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndPassesThroughASidewaysStrip) {
    // The strip covers the point where the wheel turns, so it is hit first. It scrolls only
    // sideways and has to hand vertical notches on to the view around it.
    Object& strip = areas.Add(content.GetObject(), "Strip", {{0, 0}, {100, 400}});
    strip.Add<ScrollView>(strip.AddChild("Items").GetTransform(),
                          ScrollSettings{.horizontal = true, .vertical = false});
    Wheel(3);
    Testing::StepFrames(3);
    EXPECT_EQ(Offset(), 0);
    Wheel(-2);
    Testing::Advance(1s);
    EXPECT_NEAR(Offset(), 2 * view.Settings().wheelStep, 0.02);
}

}  // namespace
}  // namespace Engine
