/*
 * Checks how the camera moves over a picture 1000 units wide, centred on the origin, under the
 * wheel, drags, pinches and a change of window. Input goes in at screen positions, and the results
 * are mostly checked by projecting world points back to the screen. The camera eases into place,
 * so a test lets time pass before it compares.
 */
#include "engine/render/screen.h"
#include "game/colouring/easel/floated_num.h"
#include "game/colouring/field/align_world_space_to_overlay.h"
#include "support/colouring_fixture.h"

using namespace Engine;
using namespace Testing;
using namespace Tindra;

namespace {

struct FieldTest : ColouringFixture {
    // The size that just shows a picture 1000 wide on the phone's screen.
    static constexpr float cWhole = 500.0f * 812 / 375;

    FieldTest() {
        PictureBundle bundle = GridPicture({2, 2}, 500, 1);
        // Unequal number heights make the labels appear at different zooms, which the wheel test
        // counts as 2, 3 and then 4.
        bundle.levels[0].numberData[0].height = 5;
        bundle.levels[0].numberData[1].height = 70;
        Supply(bundle);
        Open();
    }

    static Camera& Eye() { return *Camera::Main(); }
    static FieldBounds& Bounds() { return The<FieldBounds>(); }
    static std::size_t ShownNumbers() { return Stage::Root().FindAllInChildren<FloatedNum>().size(); }

    void TurnWheel(int notches, Vec2 at = {187, 406}) {
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            // A frame between notches lets the game handle them one by one, and the second at the
            // end lets the zoom settle. The default position is about the middle of the 375 by 812
            // screen.
            runtime.Get<Input>().Push(
                {.kind = InputEvent::Kind::Wheel, .position = at, .wheel = {0, notches > 0 ? 1 : -1}});
            StepFrames();
        }
        Advance(1s);
    }
};

TEST_F(FieldTest, TheWheelZoomsAboutThePointerWithinLimitsAndTheButtonReturns) {
    EXPECT_FLOAT_EQ(Eye().OrthographicSize(), cWhole * 1.04f);
    EXPECT_EQ(ShownNumbers(), 2);
    EXPECT_FALSE(Shown("Zoom out"));

    const Vec2 home = Eye().GetTransform().Position();
    const Vec2 pointer{100, 500};
    const Vec2 under = Eye().ScreenToWorld(pointer);
    TurnWheel(10, pointer);
    EXPECT_LT(glm::distance(Eye().WorldToScreen(under), pointer), 0.1f);
    EXPECT_EQ(ShownNumbers(), 3);
    TurnWheel(30);
    EXPECT_FLOAT_EQ(Eye().OrthographicSize(), cWhole / 11);
    EXPECT_EQ(ShownNumbers(), 4);

    TapShown("Zoom out");
    Advance(1.5s);
    EXPECT_TRUE(Bounds().InMaxOrtho());
    EXPECT_LT(glm::distance(Eye().GetTransform().Position(), home), 0.1f);
    EXPECT_FALSE(Shown("Zoom out"));

    // Zooming out goes past the opening size, 1.34 against 1.04, and the button is offered there
    // too.
    TurnWheel(-10);
    EXPECT_FLOAT_EQ(Eye().OrthographicSize(), cWhole * 1.34f);
    EXPECT_TRUE(Shown("Zoom out"));
}

TEST_F(FieldTest, ADragFollowsTheFingerGlidesOnAndStaysOverThePicture) {
    TurnWheel(15);
    const Vec2 grabbed = Eye().ScreenToWorld({200, 400});
    Pointer finger{.id = cMousePointerId};
    finger.Press({200, 400});
    finger.MoveTo({100, 400}, 5);
    // While the finger is down, the grabbed world point stays beneath it. After the release the
    // point must travel at least 100 pixels further, off the left edge.
    EXPECT_LT(glm::distance(Eye().WorldToScreen(grabbed), Vec2(100, 400)), 0.1f);
    finger.Release();
    Advance(2s);
    EXPECT_LT(Eye().WorldToScreen(grabbed).x, 0);

    // The flings pull the picture left and up until the camera stops exactly at its bottom right
    // corner, (500, -500).
    for (int fling = 0; fling < 8; ++fling) finger.Drag({300, 300}, {50, 600}, 3);
    Advance(2s);
    EXPECT_EQ(Eye().GetTransform().Position(), Vec2(500, -500));
    EXPECT_EQ(Easel().TotalFragmentsColored(), 0);

    Bounds().LookAt({-300, 200});
    Advance(2s);
    EXPECT_LT(glm::distance(Eye().GetTransform().Position(), Vec2(-300, 200)), 0.1f);
    EXPECT_NEAR(Bounds().ZoomRecalculatedValue(), 0.1f, 1e-4f);
}

TEST_F(FieldTest, APinchKeepsThePictureUnderTheFingers) {
    Pointer left{.id = 0};
    Pointer right{.id = 1};
    left.Press({150, 400});
    right.Press({200, 400});
    // The fingers go from 50 to 100 pixels apart about the same middle, so the size halves.
    left.MoveTo({125, 400}, 5);
    right.MoveTo({225, 400}, 5);
    left.Release();
    right.Release();
    Advance(1s);
    EXPECT_NEAR(Eye().OrthographicSize(), cWhole * 1.04f / 2, 0.1f);
    EXPECT_EQ(Easel().TotalFragmentsColored(), 0);
}

TEST_F(FieldTest, ANewWindowShapeGivesNewLimitsThatKeepThePictureClearOfTheBars) {
    Screen::Current().SetSize({1200, 600});
    StepFrames(3);
    EXPECT_FALSE(Shown("Zoom out"));
    const Rect clear = Seen("Middle").GetTransform().WorldRect();
    const auto isClear = [&] {
        return clear.Contains(Eye().WorldToScreen({-500, -500})) &&
               clear.Contains(Eye().WorldToScreen({500, 500}));
    };
    // Height is now the short side: 1040 units must fit into the clear part, so the half height
    // seen by the whole window is 520 * 600 / clear.Height().
    EXPECT_NEAR(Eye().OrthographicSize(), 500 * 1.04f * 600 / clear.Height(), 0.01f);
    EXPECT_TRUE(isClear());
    Bounds().ResetToSeeEverything(FieldBounds::cHeuristicCenterIndentValue);
    Advance(1s);
    EXPECT_LE(Eye().WorldToScreen({0, 500}).y, clear.max.y + 0.1f);
    TurnWheel(40, {600, 300});
    EXPECT_FLOAT_EQ(Eye().OrthographicSize(), 500 / 11.0f);
}

TEST_F(FieldTest, TheFitPutsThePictureInsideAScreenRectangle) {
    Transform& frame = Object::Create("Frame").GetTransform();
    frame.SetSize({200, 300});
    frame.SetPosition({120, 600});
    const auto [position, size] = AlignWorldSpaceToOverlay::CalculateFit(frame, Bounds().TargetRect());
    Eye().GetTransform().SetPosition(position);
    Eye().SetOrthographicSize(size);
    // The square picture fits the frame's width of 200, from x 20 to 220. Centred on y 600 it
    // spans 500 to 700, so its lower left corner lands on (20, 500).
    EXPECT_LT(glm::distance(Eye().WorldToScreen({-500, -500}), Vec2(20, 500)), 0.01f);
}

}  // namespace
