/*
 * Runs the UI animations on a small object tree under a stepped clock and checks their values,
 * events and playing state. Nearly all of them go from 0 to 1 in one linear second, so the
 * expected value equals the seconds played. The fixture owns the animated object and a list of
 * events, which Record fills from an animation's start and completion. The last test joins three
 * animations into a sequence and reads their order from that list.
 */
#include <gmock/gmock.h>

#include "engine/ui/blocks/blocks.h"
#include "support/frame_fixture.h"
#include "ui/animations/color_animations.h"
#include "ui/animations/progress_animations.h"
#include "ui/animations/transform_animations.h"
#include "ui/animations/ui_tween_sequence_animation.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

const TweenValues<float> cUp{0, 1, {1s, Ease::Linear}};
const TweenValues<Vec2> cAcross{{0, 0}, {1, 0}, {1s, Ease::Linear}};

class Animations : public FrameFixture {
protected:
    Object& Part() { return object.AddChild("Part"); }

    void Record(UIAnimation& animation, const std::string& name) {
        // The animation keeps its own subscriptions, so they last as long as it does.
        animation.Keep(animation.OnStarted.Subscribe([this, name] { events.push_back(name + " started"); }));
        animation.Keep(
            animation.OnCompleted.Subscribe([this, name] { events.push_back(name + " completed"); }));
    }

    Object& object = Object::Create("Animated");
    CanvasGroup& group = object.Add<CanvasGroup>();
    std::vector<std::string> events;
};

TEST_F(Animations, EveryKindPlaysResetsAndCompletes) {
    auto& image = Part().Add<Image>();
    auto& slider = Part().Add<Slider>();
    auto& sprite = Part().Add<SpriteRenderer>();
    Transform& moved = Part().GetTransform();
    Object& goal = Part();
    goal.GetTransform().SetAnchoredPosition({1, 0});
    // Sets world and local positions apart: a child at world x 1 has local x -49, so a move in the
    // wrong space would miss its value.
    object.GetTransform().SetPosition({50, 0});

    // Pairs each animation with a reader of the value it drives. Several share one transform,
    // which works because they play one after another.
    const std::pair<UIAnimation&, std::function<float()>> kinds[] = {
        {object.Add<CanvasGroupAlphaAnimation>(group, cUp), [&] { return group.Alpha(); }},
        {object.Add<GraphicAlphaAnimation>(image, cUp),
         [&] { return image.GetColor().a * image.GetColor().r; }},
        {object.Add<SliderAnimation>(slider, cUp), [&] { return slider.Value(); }},
        {object.Add<SpriteRendererColorAnimation>(
             sprite, TweenValues<Color>{Color::Black(), Color::White(), cUp.settings}),
         [&] { return sprite.GetColor().g; }},
        {object.Add<RectTransformAnchoredPositionAnimation>(moved, cAcross),
         [&] { return moved.AnchoredPosition().x; }},
        {object.Add<RectTransformAnchoredPositionToTargetAnimation>(
             moved, goal, TweenValues<Vec2>{.settings = cUp.settings}),
         [&] { return moved.AnchoredPosition().x; }},
        {object.Add<TransformMoveAnimation>(moved, cAcross), [&] { return moved.Position().x; }},
        {object.Add<TransformMoveAnimation>(moved, cAcross, TransformMoveAnimation::Space::Local),
         [&] { return moved.LocalPosition().x; }},
        {object.Add<RectTransformRotateAnimation>(moved, cUp), [&] { return moved.Rotation(); }},
        {object.Add<TransformScaleAnimation>(moved, cAcross), [&] { return moved.Scale().x; }},
    };
    for (const auto& [animation, value] : kinds) {
        SCOPED_TRACE(TypeName(typeid(animation)));
        // Jumps to the end first, so that the 0 read after PlayAsync proves that a play resets the
        // value at once, before any frame has passed.
        animation.CompleteAnimation();
        EXPECT_EQ(value(), 1);
        auto play = animation.PlayAsync();
        EXPECT_EQ(value(), 0);
        Advance(0.5s);
        // The tolerance allows for the clock moving in whole frames.
        EXPECT_NEAR(value(), 0.5f, 0.03f);
        Await(std::move(play));
        EXPECT_EQ(value(), 1);
    }
}

TEST_F(Animations, DigitsCountUpToTheirMaximum) {
    Text& label = Label(object, "Label");
    auto& digits = object.Add<TextDigitsAnimation>(label, cUp, DigitsFormat{.ceilToInteger = true});
    // The maximum is 10 and the count runs from 2 to 7. Halfway it is 2 + 5 * 0.5 = 4.5, which is
    // rounded up to 5.
    digits.SetText(10, 2, 7);
    digits.Play();
    EXPECT_EQ(label.GetText(), "2 / 10");
    Advance(0.5s);
    EXPECT_EQ(label.GetText(), "5 / 10");
    digits.CompleteAnimation();
    EXPECT_EQ(label.GetText(), "7 / 10");
}

TEST_F(Animations, IsPlayingExactlyWhileTheNewestPlayRuns) {
    auto& fade = object.Add<CanvasGroupAlphaAnimation>(group, cUp);
    Record(fade, "fade");

    const CancellationTokenSource source;
    auto cancelled = fade.PlayAsync(source.Token());
    source.Cancel();
    Await(std::move(cancelled));
    // Cancelling jumps to the end value but does not report a completion, so the start is the only
    // event.
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_FALSE(fade.IsPlaying());
    EXPECT_THAT(events, ElementsAre("fade started"));

    auto first = fade.PlayAsync();
    auto second = fade.PlayAsync();
    // The second play ends the first, whose await returns while the animation is still playing.
    Await(std::move(first));
    EXPECT_TRUE(fade.IsPlaying());
    object.SetActive(false);
    Await(std::move(second));
    // Deactivating the object ends the play too, but leaves the value where it was instead of
    // jumping to 1.
    EXPECT_LT(group.Alpha(), 0.5f);
    EXPECT_FALSE(fade.IsPlaying());

    fade.Keep(fade.OnStarted.Subscribe([] { throw std::runtime_error("listener"); }));
    // The listener's exception reaches whoever awaits the play, and must not leave the animation
    // marked as playing.
    EXPECT_THROW(Await(fade.PlayAsync()), std::runtime_error);
    EXPECT_FALSE(fade.IsPlaying());
}

TEST_F(Animations, ASequenceChainsAndGroupsItsMembers) {
    auto& fade = object.Add<CanvasGroupAlphaAnimation>(group, cUp);
    auto& turn = object.Add<RectTransformRotateAnimation>(object.GetTransform(), cUp);
    auto& move = object.Add<RectTransformAnchoredPositionAnimation>(object.GetTransform(), cAcross);
    // A chained step waits for the ones before it, and a grouped one runs beside its predecessor:
    // fade and turn share the first second, move takes the next.
    auto& sequence = object.Add<UITweenSequenceAnimation>(
        std::vector<SequenceAnimationStep>{ChainAnimation{fade}, GroupAnimation{turn}, ChainAnimation{move}});
    Record(fade, "fade");
    Record(turn, "turn");
    Record(move, "move");

    auto play = sequence.PlayAsync();
    Advance(0.5s);
    // Both run from 0 to 1 on the same clock, so they can be compared exactly.
    EXPECT_EQ(object.GetTransform().Rotation(), group.Alpha());
    EXPECT_EQ(object.GetTransform().AnchoredPosition().x, 0);
    Await(std::move(play));
    // The grouped turn reports its completion but no start.
    EXPECT_THAT(events, ElementsAre("fade started", "fade completed", "turn completed", "move started",
                                    "move completed"));
}

}  // namespace
}  // namespace Orvane
