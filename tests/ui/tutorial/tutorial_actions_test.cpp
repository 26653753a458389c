/*
 * Runs single tutorial steps written as JSON and checks what the built-in actions do to a canvas,
 * a camera and the input. The fixture puts two buttons on the canvas and a turned Pet in the
 * world, and registers each by name so that scripts can refer to it. Many tests hold a step open
 * with a closing wait for a tap, inspect the screen, then tap and check that the step has cleaned
 * up after itself. Blocked input and saved progress are read from the journal of the fixture's
 * world.
 */
#include "engine/input/event_system.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/blocks/blocks.h"
#include "tutorial_fixture.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;

constexpr const char* cSaved = "save MainTutorial";
constexpr const char* cAwaitTap = R"({"Type": "WaitForTapAnywhereActionConfig"})";

// Compares with a tolerance of 0.1, as positions pass through layout and camera arithmetic in
// floats.
MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(arg, expected) < 0.1f;
}

// The window has two pixels to a canvas unit, and a hundred to a unit of the world.
class TutorialActionsTest : public TutorialFixture {
protected:
    // The middle of the window in pixels. The window is twice this, 750 by 1624, which makes the
    // canvas 375 by 812 units.
    static constexpr Vec2 cMiddle{375, 812};

    TutorialActionsTest() {
        Screen::Current().SetSize(Vec2i(cMiddle * 2.0f));
        ScreenCanvas(canvas);
        Known(Pin(PrimaryButton(canvas, "Ok", "button_ok", {.width = 200, .height = 100}), Anchor::Center));
        Known(Pin(IconButton<UIButton>(canvas, "Hint", "lightbulb"), Anchor::BottomRight, {12, 12}));
        // Pet stands in the world, not on the canvas: at (2, -3) it appears 200 pixels right of
        // the middle and 300 below it.
        Transform& pet = Known(Object::Create("Pet")).GetTransform();
        pet.SetPosition({2, -3});
        pet.SetSize({1, 1});
        pet.SetRotation(30);
        // Lets the layout settle before a test reads positions.
        StepFrames();
    }

    // Registers the object under its own name, which is the IdAsset that scripts use.
    Object& Known(Node node) {
        services->Resolve<IGameObjectIdService>().Register(node->Name(), *node);
        return *node;
    }

    // The actions, held on the screen until a tap.
    Task<> Hold(std::string_view actions) {
        // The final wait keeps the step from ending, and 1.5 s is enough for what it shows to
        // finish appearing. The returned run is still going and is meant to be handed to Finish.
        auto run = Run(fmt::format("{}, {}", actions, cAwaitTap));
        Advance(1.5s);
        return run;
    }

    // Taps the corner, away from the targets, and returns only when the run is over, so that the
    // step has been undone by then.
    static void Finish(Task<> run) {
        Pointer().Tap({1, 1});
        Await(std::move(run));
    }

    static Transform& RectOf(std::string_view name) { return Seen(name).GetTransform(); }
    // The name of the object a tap at this point would reach, or an empty string if there is none.
    static std::string HitAt(Vec2 point) {
        const auto hit = Runtime::Current().Get<EventSystem>().Raycast(point).object;
        return hit ? hit->Name() : "";
    }

    // Both objects are created after the base fixture is ready and before the constructor's body,
    // which already builds on the canvas.
    Object& canvas = Object::Create("Canvas");
    // Half the window height in world units: 812 pixels at 100 to a unit.
    Camera& camera = Object::Create("Camera").Add<Camera>(CameraSettings{.orthographicSize = 8.12f});
};

TEST_F(TutorialActionsTest, EachWaitEndsOnItsOwnCueAlone) {
    // The camera cues change it by a small step from where it stands, since it is not reset
    // between rounds.
    const std::pair<const char*, std::function<void()>> waits[] = {
        {R"({"Type": "WaitForSecondsActionConfig", "Delay": 5})", [] { Advance(5s); }},
        {R"({"Type": "WaitForTapOnButtonActionConfig", "IdAsset": "Ok"})", [] { TapShown("Ok"); }},
        {R"({"Type": "WaitForTapOnButtonActionConfig", "IdAsset": "Hint"})", [] { TapShown("Hint"); }},
        {R"({"Type": "WaitForCameraZoomConfig"})",
         [&] { camera.SetOrthographicSize(camera.OrthographicSize() - 0.01f); }},
        {R"({"Type": "WaitForCameraSwipeConfig"})",
         [&] { camera.GetTransform().SetPosition(camera.GetTransform().Position() + 0.01f); }},
    };
    for (const auto& wait : waits) {
        auto run = Run(wait.first);
        for (const auto& other : waits) {
            // All the foreign cues come first and must leave the wait pending; then its own cue
            // alone must end it.
            if (&other != &wait) other.second();
        }
        StepFrames();
        EXPECT_FALSE(run.IsDone()) << wait.first;
        wait.second();
        StepFrames();
        EXPECT_TRUE(run.Succeeded()) << wait.first;
    }
}

// Three waits need three taps. The tap that presses the button must not also count for the wait
// that follows it.
TEST_F(TutorialActionsTest, OneTapEndsOneWait) {
    auto run = Run(
        fmt::format(R"({{"Type": "WaitForTapOnButtonActionConfig", "IdAsset": "Ok"}}, {0}, {0})", cAwaitTap));
    for (int tap = 0; tap < 3; ++tap) {
        EXPECT_FALSE(run.IsDone());
        TapShown("Ok");
        StepFrames();
    }
    EXPECT_TRUE(run.Succeeded());
}

TEST_F(TutorialActionsTest, WhatIsMissingHoldsNothingUp) {
    // With the camera off there is nothing to zoom or swipe, so these two waits must end by
    // themselves.
    camera.SetEnabled(false);
    // Run only steps frames and no time is added, so success here means that no action waited. Pet
    // exists but is not a button; the ids A to D don't exist at all.
    const auto run = Run(R"(
        {"Type": "WaitForCameraZoomConfig"}, {"Type": "WaitForCameraSwipeConfig"},
        {"Type": "WaitForTapOnButtonActionConfig", "IdAsset": "Pet"},
        {"Type": "WaitForTapOnButtonActionConfig", "IdAsset": "A"},
        {"Type": "ActivateUIElementActionConfig", "IdAsset": "B"},
        {"Type": "BlockClicksActionConfig", "exceptItem": "C"},
        {"Type": "ShowTutorialMasterActionConfig"},
        {"Type": "ShowFingerActionConfig", "IdAsset": "D"}, {"Type": "HideFingerActionConfig"},
        {"Type": "HideTutorialMasterActionConfig"}, {"Type": "HideHighlightingActionConfig"},
        {"Type": "InstantiateObjectConfig"},
        {"Type": "ActivateProgressVariableActionConfig", "VariableId": "E"},
        {"Type": "DebugActionConfig", "debugMessage": "so {far}"})");

    EXPECT_TRUE(run.Succeeded());
    // The finger's missing target D is passed over without a message, unlike A, B and C.
    EXPECT_THAT(log.Problems(), ElementsAre("Object with id A not found", "Object with id B not found",
                                            "Object with id C not found", "Object with id  not found"));
    // Braces in a debug message are printed as they are, not taken for a format field.
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "so {far}"));
    // Without C no clicks were blocked, yet winding down the step still unblocks them.
    EXPECT_THAT(world.journal, ElementsAre("unblock", cSaved));
}

TEST_F(TutorialActionsTest, InputIsGivenBackAsItWasTaken) {
    Await(Run(
        R"({"Type": "DisableUIInputActionConfig"}, {"Type": "BlockClicksActionConfig", "exceptItem": "Ok"},
                 {"Type": "BlockClicksActionConfig"})"));
    // The first three entries are the actions, the next three undo them in reverse. A block with
    // no exception disables input altogether, so its counterpart is "enable", not "unblock".
    EXPECT_THAT(world.journal,
                ElementsAre("disable", "only Ok", "disable", "enable", "unblock", "enable", cSaved));
    Await(Run(R"({"Type": "EnableUIInputActionConfig"}, {"Type": "UnblockClicksActionConfig"})"));
    // Giving input back has nothing to undo, so no further entries follow.
    EXPECT_THAT(world.journal, ElementsAre("enable", "unblock", cSaved));
}

TEST_F(TutorialActionsTest, AnElementIsHiddenOnceItIsThereAndStaysSoUntilShown) {
    auto run = Run(R"({"Type": "DeactivateUIElementActionConfig", "IdAsset": "Late"})");
    // The element doesn't exist yet, so the action keeps waiting for it instead of giving up.
    StepFrames(3);
    auto& late = IconButton(canvas, "Late", "close");
    Known(late);
    Await(std::move(run));
    // The step has ended and the element is still hidden: this action is not undone with its step.
    EXPECT_FALSE(Shown("Late") || late.IsInteractable());

    Await(Run(R"({"Type": "ActivateUIElementActionConfig", "IdAsset": "Late"})"));
    EXPECT_TRUE(Shown("Late") && late.IsInteractable());
}

TEST_F(TutorialActionsTest, APlacedObjectLastsForItsStep) {
    Templates::Current().Register("Mark", [](Object& parent) -> Object& { return parent.AddChild("Mark"); });
    // An empty target puts the object at the origin.
    for (const auto& [target, position] : {std::pair{"Pet", Vec2(2, -3)}, {"", Vec2(0)}}) {
        auto run = Hold(fmt::format(
            R"({{"Type": "InstantiateObjectConfig", "templateObject": "Mark", "targetPosition": "{}"}})",
            target));
        const Handle mark = Stage::Root().FindChild("Mark");
        EXPECT_THAT(mark->GetTransform().Position(), IsNear(position));
        Finish(std::move(run));
        // The handle turns empty when its object is destroyed, so this proves that the object is
        // gone and not merely hidden.
        EXPECT_FALSE(mark);
    }
}

TEST_F(TutorialActionsTest, TheHoleFitsItsTargetAndAloneLetsTapsThrough) {
    auto run = Hold(
        R"({"Type": "HighlightObjectActionConfig", "IdAsset": "Ok", "SizeDelta": [40, 20], "Offset": [5, 0]})");
    const Transform& hole = RectOf("VignetteTarget");
    // SizeDelta is added in canvas units before scaling: (200 + 40) * 2 = 480 and (100 + 20) * 2 =
    // 240 pixels. The offset of 5 units likewise becomes 10 pixels.
    EXPECT_THAT(hole.WorldRect().Size(), IsNear(Vec2(480, 240)));
    EXPECT_THAT(hole.WorldRect().Center(), IsNear(cMiddle + Vec2(10, 0)));
    EXPECT_EQ(HitAt(cMiddle), "Ok");
    // Outside the hole the overlay takes the tap.
    EXPECT_EQ(HitAt(RectOf("Hint").WorldRect().Center()), "Overlay");
    Finish(std::move(run));
    EXPECT_FALSE(Shown("VignettePopup"));

    run = Hold(R"({"Type": "HighlightObjectActionConfig", "IdAsset": "Ok"},
                  {"Type": "HighlightObjectActionConfig", "IdAsset": "Pet", "SizeDelta": [1, 0]})");
    // The second highlight moves the existing hole to its own target instead of opening another
    // one.
    EXPECT_EQ(&RectOf("VignetteTarget"), &hole);
    // For a world target SizeDelta is in world units: (1 + 1, 1 + 0) at 100 pixels gives 200 by
    // 100. WorldRect is not used because the hole is turned with Pet.
    EXPECT_THAT(hole.Size() * hole.WorldScale(), IsNear(Vec2(200, 100)));
    EXPECT_NEAR(hole.Rotation(), 30, 0.01);
    // A new window shape moves Pet on the screen, and the hole must follow it.
    Screen::Current().SetSize({900, 1200});
    StepFrames();
    EXPECT_THAT(hole.Position(), IsNear(camera.WorldToScreen({2, -3})));
    Finish(std::move(run));

    run = Hold(
        R"({"Type": "HighlightObjectActionConfig", "IdAsset": "Point"}, {"Type": "HideHighlightingActionConfig"})");
    EXPECT_FALSE(Shown("VignettePopup"));
    // The target turns up only now. The highlight then opens, and the hide action waiting behind
    // it closes it again.
    Known(Object::Create("Point"));
    EXPECT_TRUE(StepUntil([] { return Shown("VignettePopup"); }));
    EXPECT_TRUE(StepUntil([] { return !Shown("VignettePopup"); }));
    EXPECT_THAT(log.Problems(), ElementsAre("Target object must have RectTransform component"));
}

TEST_F(TutorialActionsTest, OneFingerPointsAtTheCanvasOrTheWorld) {
    auto run =
        Hold(R"({"Type": "ShowFingerActionConfig", "IdAsset": "Ok", "SiteId": "Top", "Offset": [0, 50]})");
    EXPECT_THAT(RectOf("Top").Position(), IsNear(cMiddle + Vec2(0, 100)));
    Finish(std::move(run));
    EXPECT_FALSE(Shown("Hand"));

    run = Hold(R"({"Type": "ShowFingerActionConfig", "IdAsset": "Ok", "SiteId": "Top"},
                  {"Type": "ShowFingerActionConfig", "IdAsset": "Pet", "Offset": [0, 1]},
                  {"Type": "ShowFingerActionConfig", "IdAsset": "Nobody"})");
    // The second finger replaces the first, and the unknown third target leaves the second in
    // place.
    EXPECT_FALSE(Shown("Top"));
    // The offset of a world target is in world units: (2, -3) plus (0, 1) is (2, -2), or 200
    // pixels right of the middle and 200 below.
    EXPECT_THAT(RectOf("Default").Position(), IsNear(cMiddle + Vec2(200, -200)));
    // A point given directly to the service is taken as window pixels, with no scaling.
    Await(services->Resolve<ITutorialFingerService>().ShowFinger(Vec2(40, 60), {}, FingerSite::Left));
    StepFrames();
    EXPECT_THAT(RectOf("Left").Position(), IsNear(Vec2(40, 60)));
    Finish(std::move(run));

    run = Hold(R"({"Type": "ShowFingerActionConfig", "IdAsset": "Ok"}, {"Type": "HideFingerActionConfig"})");
    EXPECT_FALSE(Shown("Hand"));
    // The search includes hidden views, so one result means that every finger above reused the
    // same view.
    EXPECT_EQ(Stage::Root().FindAllInChildren<TutorialFingerView>().size(), 1U);
}

TEST_F(TutorialActionsTest, TheGuideSaysOneLineAtATimeAndStaysInTheWindow) {
    constexpr const char* cAtHint =
        R"({"Type": "ShowTutorialMasterActionConfig", "TextId": "button_ok", "RuntimePositionId": "Hint", "ShowArrow": true})";
    const auto speech = [] { return Seen("Speech").Get<Text>().GetText(); };

    auto run = Hold(cAtHint);
    EXPECT_EQ(speech(), "OK");
    // Hint sits in the bottom right corner, so the bubble goes above it and stays centred, while
    // only the arrow moves right towards the target.
    EXPECT_GT(RectOf("Bubble").WorldRect().min.y, RectOf("Hint").WorldRect().max.y);
    EXPECT_NEAR(RectOf("Bubble").WorldRect().Center().x, cMiddle.x, 0.1);
    EXPECT_GT(RectOf("Arrow").Position().x, 1.5f * cMiddle.x);
    Finish(std::move(run));
    EXPECT_FALSE(Shown("Bubble"));

    run = Hold(fmt::format(
        R"({}, {{"Type": "ShowTutorialMasterActionConfig", "TextId": "no_key", "SiteId": "Middle"}})",
        cAtHint));
    // A text id without a translation is shown as it is.
    EXPECT_EQ(speech(), "no_key");
    EXPECT_FALSE(Shown("Arrow"));
    EXPECT_THAT(RectOf("Bubble").WorldRect().Center(), IsNear(cMiddle));
    // The bubble covers the button here but lets taps through to it.
    EXPECT_EQ(HitAt(cMiddle), "Ok");
    Finish(std::move(run));

    run = Hold(fmt::format(R"({}, {{"Type": "HideTutorialMasterActionConfig"}})", cAtHint));
    EXPECT_FALSE(Shown("Bubble"));
}

TEST_F(TutorialActionsTest, ASkipAtAnyMomentLeavesNothingOnTheScreen) {
    // Each round skips one frame later, from 0 to 44, so the skip falls at different points of
    // loading and appearing.
    for (int frames = 0; frames < 45; ++frames) {
        // Must be cleared before each run, or the condition would hold from the start and the step
        // would never begin.
        world.needsSkip = false;
        auto run = Run(fmt::format(R"({{"Type": "HighlightObjectActionConfig", "IdAsset": "Ok"}},
                                      {{"Type": "ShowFingerActionConfig", "IdAsset": "Ok"}},
                                      {{"Type": "ShowTutorialMasterActionConfig", "SiteId": "Middle"}}, {})",
                                   cAwaitTap),
                       R"({"Type": "OnDemand"})");
        StepFrames(frames);
        world.needsSkip = true;
        Await(std::move(run));
        // Leaves time for whatever was visible to fade out.
        Advance(0.5s);
        EXPECT_FALSE(Shown("Hand") || Shown("Bubble") || Shown("VignettePopup")) << frames;
        // Also catches an invisible overlay that would go on swallowing taps.
        EXPECT_EQ(HitAt({1, 1}), "") << frames;
    }
}

}  // namespace
}  // namespace Orvane
