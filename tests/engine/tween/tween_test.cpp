/*
 * Steps a runtime by chosen amounts and compares the animated values of one object with results
 * worked out by hand. MoveTo is linear, so a value is simply the elapsed share of the way. A step
 * is one frame however long it is, which also tests delays, cycles and callbacks passed over
 * within a frame. Callbacks add words to notes, whose content and order show which of them ran.
 */
#include <gmock/gmock.h>

#include "engine/scene/pool.h"
#include "engine/scene/templates.h"
#include "engine/tween/sequence.h"
#include "support/frames.h"

namespace Engine {
namespace {

using testing::ElementsAre;

struct TweenTest : testing::Test {
    Tween MoveTo(TweenRange<float> x, Seconds duration) {
        return Tween::AnchoredPositionX(transform, x, {duration, Ease::Linear});
    }
    auto Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }
    float XAfter(Seconds time) {
        runtime.Step(time);
        return transform.AnchoredPosition().x;
    }

    // Object::Create is given no runtime, so runtime has to be built before object. Declared
    // earlier still, notes outlives the runtime and the callbacks that write to it.
    std::vector<std::string> notes;
    Runtime runtime;
    Object& object = Object::Create("Target");
    Transform& transform = object.GetTransform();
};

TEST(EaseTest, MatchesTheWellKnownCurvesAndNeverJumps) {
    // For example, OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InOutCubic at 0.25 is 4 * 0.25
    // cubed = 0.0625.
    const std::tuple<Ease, float, float> known[] = {
        {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::OutSine, 0.5f, 0.7071f},   {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::InCirc, 0.6f, 0.2f},       {Ease::OutExpo, 0.5f, 0.9688f},
        {Ease::OutBounce, 0.5f, 0.7656f}, {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::OutElastic, 0.5f, 1.0156f}};
    for (const auto& [ease, at, value] : known) EXPECT_NEAR(Evaluate(ease, at), value, 1e-3) << int(ease);

    // Neighbouring samples may differ by at most 0.05, which exposes branches of a piecewise curve
    // that do not meet. An ease placed after InOutBounce would not be covered.
    for (int ease = 0; ease <= int(Ease::InOutBounce); ++ease) {
        for (int i = 0; i < 1000; ++i) {
            ASSERT_NEAR(Evaluate(Ease(ease), i / 1000.0f), Evaluate(Ease(ease), (i + 1) / 1000.0f), 0.05)
                << ease;
        }
    }
}

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelayAndCompletesAfterTheEndDelay) {
    const Tween tween =
        Tween::AnchoredPositionX(transform, 20,
                                 {.duration = 1s, .ease = Ease::Linear, .startDelay = 1s, .endDelay = 1s})
            .OnComplete(object, Note("done"));
    EXPECT_EQ(XAfter(0.5s), 0);
    // Moved during the delay: the start value is read at 1 s, so at 1.5 s the tween is halfway
    // from 10 to 20. It reaches 20 at 2 s and lives until the end delay is over at 3 s.
    transform.SetAnchoredPosition({10, 0});
    EXPECT_EQ(XAfter(1s), 15);
    EXPECT_EQ(XAfter(1s), 20);
    EXPECT_TRUE(tween.IsAlive());
    runtime.Step(0.5s);
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TweenTest, StoppingFreezesAndCompletingJumps) {
    const Tween stopped = MoveTo(10, 1s).OnComplete(object, Note("stopped"));
    runtime.Step(0.5s);
    stopped.Stop();
    // A stopped tween ignores this: x stays at 5 and no callback runs.
    stopped.Complete();
    EXPECT_EQ(XAfter(1s), 5);

    MoveTo(30, 1s).OnComplete(object, Note("completed")).Complete();
    EXPECT_EQ(transform.AnchoredPosition().x, 30);
    EXPECT_THAT(notes, ElementsAre("completed"));
}

TEST_F(TweenTest, AnEndlessYoyoOnUnscaledTimeRunsWhileTheGameStandsStill) {
    Time::SetScale(0);
    const Tween scaled = Tween::Rotation(transform, 90, {1s});
    const Tween yoyo = Tween::AnchoredPositionX(transform, 8,
                                                {.duration = 1s,
                                                 .ease = Ease::Linear,
                                                 .cycles = cEndlessCycles,
                                                 .cycleMode = CycleMode::Yoyo,
                                                 .unscaledTime = true});
    // The second cycle runs backwards, so 0.25 s into it x is 8 * 0.75 = 6. At 102.25 s an even
    // number of cycles has passed, so x runs forwards again and is 2.
    EXPECT_EQ(XAfter(1.25s), 6);
    EXPECT_EQ(XAfter(101s), 2);
    EXPECT_EQ(transform.Rotation(), 0);
    EXPECT_TRUE(scaled.IsAlive());
    yoyo.Complete();
    EXPECT_EQ(XAfter(1s), 8);
}

TEST_F(TweenTest, AWaitEndsAfterAStopButThrowsOnCancellationOrALostTarget) {
    const Tween stopped = MoveTo(10, 1s);
    Task<> wait = stopped.Play();
    stopped.Stop();
    // Stop ends the tween at once, but its wait ends only with the next step, even one of zero
    // length.
    EXPECT_FALSE(wait.IsDone());
    runtime.Step(0s);
    EXPECT_TRUE(wait.Succeeded());

    const CancellationTokenSource source;
    wait = MoveTo(10, 1s).Play(source.Token());
    source.Cancel();
    EXPECT_EQ(XAfter(0.5s), 0);
    EXPECT_TRUE(wait.IsCancelled());

    wait = MoveTo(10, 1s).Play();
    object.Destroy();
    EXPECT_THROW(Testing::Await(std::move(wait)), OperationCancelled);
}

TEST_F(TweenTest, DiesWithItsTargetAlsoFromItsOwnCallbackAndOnReturnToAPool) {
    Templates::Current().Register("Star", [](Object& parent) -> Object& { return parent.AddChild("Star"); });
    Pool& pool = Object::Create("Pool").Add<Pool>();
    Object& star = pool.Spawn("Star", object);
    const Tween flight = Tween::Scale(star.GetTransform(), 5, {1s}).OnComplete(object, Note("flown"));
    Pool::Despawn(star);
    // The pool has to hand out the same object again; with another one the checks below would say
    // nothing about the old tween.
    ASSERT_EQ(&pool.Spawn("Star", object), &star);
    runtime.Step(2s);
    EXPECT_FALSE(flight.IsAlive());
    EXPECT_EQ(star.GetTransform().Scale(), Vec2(1));

    // The first callback destroys the target, so neither the move nor the last callback may
    // follow.
    Sequence::Create(object)
        .ChainCallback([&] { object.Destroy(); })
        .Chain(MoveTo(10, 1s))
        .ChainCallback(Note("late"));
    Testing::Advance(2s);
    EXPECT_THAT(notes, ElementsAre());
}

TEST_F(TweenTest, ASequenceChainsGroupsAndInserts) {
    // The first move lasts until 1 s, the pause until 2 s and the second move until 3 s. Group
    // starts the rotation together with that second move, so it turns until 4 s. At 2.5 s x is 10
    // + 20 / 2 = 20 and the rotation 40 / 4 = 10. InsertCallback counts from the start of the
    // sequence.
    const Sequence sequence = Sequence::Create(object)
                                  .ChainCallback(Note("start"))
                                  .Chain(MoveTo(10, 1s).OnComplete(object, Note("first")))
                                  .ChainDelay(1s)
                                  .Chain(MoveTo(30, 1s))
                                  .Group(Tween::Rotation(transform, 40, {2s, Ease::Linear}))
                                  .ChainCallback(Note("end"))
                                  .InsertCallback(1.5s, Note("inserted"));
    EXPECT_EQ(XAfter(0.5s), 5);
    EXPECT_FLOAT_EQ(XAfter(2s), 20);
    EXPECT_FLOAT_EQ(transform.Rotation(), 10);
    EXPECT_THAT(notes, ElementsAre("start", "first", "inserted"));

    sequence.Complete();
    EXPECT_EQ(transform.Rotation(), 40);
    EXPECT_EQ(XAfter(1s), 30);
    EXPECT_THAT(notes, ElementsAre("start", "first", "inserted", "end"));
}

TEST_F(TweenTest, ALoopingSequenceMissesNoCallbackInALongFrameAndStopsFromInside) {
    Sequence sequence = Sequence::Create(object, {.cycles = cEndlessCycles});
    sequence.Chain(MoveTo(10, 1s)).Chain(MoveTo(30, 1s)).ChainCallback([&] {
        notes.emplace_back("lap");
        if (notes.size() == 3) sequence.Stop();
    });
    // A lap takes 2 s, so two are complete and the third is halfway through its first move, which
    // starts from 0 again and not from 30.
    EXPECT_EQ(XAfter(4.5s), 5);
    EXPECT_EQ(notes.size(), 2);
    // The third callback stops the sequence at x = 30, and the rest of the long step is not
    // played.
    EXPECT_EQ(XAfter(10s), 30);
    EXPECT_EQ(notes.size(), 3);
}

TEST_F(TweenTest, ShakesSwingBothWaysAndEndAtRest) {
    transform.SetRotation(30);
    const Tween shake = Tween::ShakeRotation(transform, 10, {.duration = 1s, .frequency = 5});
    Tween::PunchScale(transform, Vec2(0.5f), {.duration = 1s, .frequency = 1});
    std::set<float> angles;
    std::set<float> scales;
    while (shake.IsAlive()) {
        runtime.Step(0.01s);
        angles.insert(transform.Rotation());
        scales.insert(transform.Scale().x);
    }
    // With strength 10 around 30, the shake has to come near 40 and also swing back below 22.
    EXPECT_NEAR(*angles.rbegin(), 40, 0.1);
    EXPECT_LT(*angles.begin(), 22);
    EXPECT_NEAR(*scales.rbegin(), 1.5, 0.01);
    EXPECT_EQ(transform.Rotation(), 30);
    EXPECT_EQ(transform.Scale(), Vec2(1));
}

}  // namespace
}  // namespace Engine
