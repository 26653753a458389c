/*
 * Sends taps and drags to controls in a window of 375 by 812, with y upwards, and checks which of
 * them reacts. HitAt only names the object that a touch at a point would reach, while Tap and
 * Touch deliver events and so change the controls. Where a test needs the place of a list row or a
 * link, it steps a frame first so that the layout is done.
 */
#include "engine/tween/tween.h"
#include "engine/ui/cutout_mask.h"
#include "engine/ui/ui_fixture.h"

namespace Engine {
namespace {

using UiPointer = UiFixture;

// Centre of the 375 by 812 window.
constexpr Vec2 cMiddle{187.5f, 406};

TEST_F(UiPointer, ButtonAnswersOnlyWhileInteractableAndUncovered) {
    auto popup = PopupFrame(screen, "Popup");
    auto& button = PrimaryButton(popup.card, "Ok", "ok");
    int clicks = 0;
    button.Keep(button.OnClick.Subscribe([&] { ++clicks; }));
    const auto answers = [&] {
        const int before = clicks;
        Tap(button);
        return clicks > before;
    };
    EXPECT_TRUE(answers());

    button.SetInteractable(false);
    EXPECT_FALSE(answers());
    EXPECT_LT(button.PaintOpacity(), 1);
    button.SetInteractable(true);

    popup.group.SetInteractable(false);
    EXPECT_FALSE(answers());
    // A disabled group blocks the tap without changing the button's own opacity, unlike disabling
    // the button itself.
    EXPECT_EQ(button.PaintOpacity(), 1);
    popup.group.SetInteractable(true);

    popup.canvas.SetEnabled(false);
    EXPECT_FALSE(answers());
    popup.canvas.SetEnabled(true);

    // Fully transparent, but it catches the tap until its group stops blocking raycasts.
    auto& cover = Backdrop(screen, Color::Clear());
    EXPECT_FALSE(answers());
    cover.GetObject().Add<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_TRUE(answers());
}

TEST_F(UiPointer, SmallControlReachesFurtherButNotOverItsNeighbour) {
    auto& row = Row(screen, "Row", {.gap = 0});
    IconButton(row, "Left", "close", {.size = 20});
    IconButton(row, "Right", "close", {.size = 20});
    // The icons meet at the middle and are 20 wide. Right ends at +20 but still answers at +30,
    // though no longer at +33; at -2 any reach it has must give way to Left.
    EXPECT_EQ(HitAt(cMiddle + Vec2(-2, 0)), "Left");
    EXPECT_EQ(HitAt(cMiddle + Vec2(30, 20)), "Right");
    EXPECT_EQ(HitAt(cMiddle + Vec2(33, 0)), "");
}

TEST_F(UiPointer, ClipsSortOrdersAndCutoutsDecideWhatIsOnTop) {
    Backdrop(screen);
    auto& window = Sized(screen.AddChild("Window"), {100, 100});
    window.Add<Clip>();
    auto& large = Sized(Panel(window, "Large"), {300, 300});
    // Within Large, which extends 150 from the middle, but beyond the window's 50, where it is
    // clipped.
    const Vec2 outside = cMiddle + Vec2(100, 0);
    EXPECT_EQ(HitAt(cMiddle), "Large");
    EXPECT_EQ(HitAt(outside), "Backdrop");

    auto& mask = Layer(screen, "Mask").Add<CutoutMask>(Theme::cDimmer);
    EXPECT_EQ(HitAt(cMiddle), "Mask");
    // Opens a hole over the window through which touches pass.
    mask.SetFitTarget(window);
    EXPECT_EQ(HitAt(cMiddle), "Large");
    EXPECT_EQ(HitAt(outside), "Mask");

    // A canvas of its own with a higher order puts Large above the mask and frees it from the
    // window's clip.
    auto& lifted = large.GetObject().Add<Canvas>(1);
    EXPECT_EQ(HitAt(outside), "Large");
    // Large now lies below the backdrop as well, so the backdrop receives the touch through the
    // hole.
    lifted.SetSortOrder(-1);
    EXPECT_EQ(HitAt(cMiddle), "Backdrop");

    lifted.SetSortOrder(1);
    // Scaled to nothing, it cannot be hit even with the highest order.
    large.GetTransform().SetScale(0);
    EXPECT_EQ(HitAt(cMiddle), "Backdrop");
}

TEST_F(UiPointer, DraggingAListFromAButtonScrollsItWithoutAClick) {
    auto list = ScrollColumn(screen, "List");
    Stretch(list.view);
    int clicks = 0;
    for (int row = 0; row < 30; ++row) {
        auto& button = SecondaryButton(list.content, "Row", "row");
        button.Keep(button.OnClick.Subscribe([&] { ++clicks; }));
    }
    Testing::StepFrames();
    const auto& pressed = list.content.Child(6).Get<Button>();
    const Vec2 start = RectOf(pressed.GetObject()).Center();

    Touch(InputEvent::Kind::PointerDown, start);
    EXPECT_LT(pressed.PaintScale(), 1);
    // The moves turn the press into a scroll, so the release does not click. The row has to follow
    // for at least 70 of the finger's 100 units.
    for (const float lift : {30.0f, 100.0f}) Touch(InputEvent::Kind::PointerMove, start + Vec2(0, lift));
    EXPECT_FALSE(pressed.IsPressed());
    Touch(InputEvent::Kind::PointerUp, start + Vec2(0, 100));
    EXPECT_GE(RectOf(pressed.GetObject()).Center().y, start.y + 70);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiPointer, GroupKeepsExactlyOneToggleOn) {
    auto& tabs = Row(screen, "Tabs");
    auto& group = tabs.Add<ToggleGroup>();
    auto& first = TabChip(tabs, "First", "first");
    auto& second = TabChip(tabs, "Second", "second");
    std::vector<int> selections;
    group.Keep(group.OnSelected.Subscribe([&](int index) { selections.push_back(index); }));

    first.SetIsOnWithoutNotify(true);
    Tap(second);
    // Tapping the toggle that is already on leaves it on and reports nothing, so selections keeps
    // a single entry.
    Tap(second);
    EXPECT_FALSE(first.IsOn());
    EXPECT_TRUE(second.IsOn());
    EXPECT_EQ(selections, std::vector{1});
}

TEST_F(UiPointer, SliderFollowsTheFingerAndAProgressBarDoesNot) {
    auto& column = Column(screen, "Column", {.width = 224});
    auto& slider = SliderBar(column, "Slider");
    auto& progress = ProgressBar(column, "Progress");
    slider.SetRange(10, 20);
    Tap(slider);
    EXPECT_FLOAT_EQ(slider.Value(), 15);

    Touch(InputEvent::Kind::PointerDown, RectOf(slider).Center());
    // This point is right of the slider's end and far below it. The drag still holds the slider,
    // and the value stops at its maximum of 20.
    Touch(InputEvent::Kind::PointerMove, {370, 10});
    Touch(InputEvent::Kind::PointerUp, {370, 10});
    EXPECT_EQ(slider.Value(), 20);

    Tap(progress);
    EXPECT_EQ(progress.Value(), 0);
    Testing::Await(Tween::Value(progress, 0.75f, {0.2s}).Play());
    EXPECT_EQ(progress.GetObject().FindChild("Fill")->Get<Image>().FillAmount(), 0.75f);
}

TEST_F(UiPointer, LinksAnswerOnlyOnTheirOwnWords) {
    // Three times the usual size, so mixing up window pixels and text units would make the taps
    // miss.
    ResizeWindow({1125, 2436});
    auto& label = Label(screen, "Terms");
    label.SetText("By playing you accept the <link=\"terms\">terms</link>");
    auto& links = label.GetObject().Add<TextLinks>();
    std::vector<std::string> followed;
    links.Keep(links.OnLinkClicked.Subscribe([&](const std::string& id) { followed.push_back(id); }));
    Testing::StepFrames();

    Tap(RectOf(label).At({0.1f, 0.5f}));
    Tap(RectOf(label).At({0.95f, 0.5f}));
    EXPECT_EQ(followed, std::vector<std::string>{"terms"});
}

}  // namespace
}  // namespace Engine
