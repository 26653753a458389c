/*
 * Checks how pointer input becomes presses, clicks, drags, hovers and gestures. A simulated finger
 * or mouse moves over nested hit areas, and recording components write each callback they get into
 * one shared list. A test takes that list after each action and compares it as a whole, so an
 * unexpected extra call fails as surely as a missing one. The gesture tests add an object outside
 * the areas to see touches that the UI does not take.
 */
#include <gmock/gmock.h>

#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/stage.h"
#include "support/frames.h"
#include "support/hit_areas.h"
#include "support/log_capture.h"
#include "support/pointer.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

// Writes lines such as "Button up cancelled" into the test's list, which it holds by reference and
// which must therefore outlive it.
struct Recorder : Component {
    explicit Recorder(Notes& notes) : notes(notes) {}
    void Note(const char* what, const PointerEvent& event) {
        notes.push_back(GetObject().Name() + " " + what + (event.cancelled ? " cancelled" : ""));
    }

    Notes& notes;
};

struct Pressable final : Recorder, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    using Recorder::Recorder;
    void OnPointerDown(const PointerEvent& event) override { Note("down", event); }
    void OnPointerUp(const PointerEvent& event) override { Note("up", event); }
    void OnPointerClick(const PointerEvent& event) override { Note("click", event); }
};

struct Draggable final : Recorder, IBeginDragHandler, IDragHandler, IEndDragHandler {
    using Recorder::Recorder;
    void OnBeginDrag(const PointerEvent& event) override { Note("begin", event); }
    void OnDrag(const PointerEvent& event) override { Note("drag", event); }
    void OnEndDrag(const PointerEvent& event) override { Note("end", event); }
};

struct Hoverable final : Recorder, IPointerEnterHandler, IPointerExitHandler {
    using Recorder::Recorder;
    void OnPointerEnter(const PointerEvent& event) override { Note("enter", event); }
    void OnPointerExit(const PointerEvent& event) override { Note("exit", event); }
};

// The areas are nested: this point lies in the label, the button and the list, the next in the
// button and the list, the third in the list alone, and the last in none of them.
constexpr Vec2 cOnLabel{20, 20};
constexpr Vec2 cOnButton{45, 45};
constexpr Vec2 cOnList{80, 80};
constexpr Vec2 cOnField{300, 300};

struct EventSystemTest : testing::Test {
    EventSystemTest() {
        // The label has no handler, so a press on it has to find its way up to the button.
        areas.Add(button, "Label", {{10, 10}, {30, 30}});
        button.Add<Pressable>(notes);
    }
    // Empties the list as it returns it, so each expectation sees only what happened since the
    // last one.
    Notes Take() { return std::exchange(notes, {}); }

    // Declared before the objects whose components write into it. The list and the button come
    // last because their initializers need the areas.
    Notes notes;
    Runtime runtime;
    EventSystem& events = runtime.Get<EventSystem>();
    Testing::HitAreas areas;
    Testing::Pointer finger;
    Object& list = areas.Add(Stage::Root(), "List", {{0, 0}, {100, 100}});
    Object& button = areas.Add(list, "Button", {{0, 0}, {50, 50}});
};

// Label and button lead to the same handler, so moving between them still makes a click, while
// releasing over the list does not. The cover has no handler of its own but still blocks the
// button beneath it.
TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnOneUncoveredHandler) {
    finger.Drag(cOnLabel, cOnButton);
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up", "Button click"));
    finger.Drag(cOnLabel, cOnList);
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up"));
    areas.Add(Stage::Root(), "Cover", {{0, 0}, {100, 100}});
    finger.Tap(cOnLabel);
    EXPECT_THAT(Take(), ElementsAre());
}

// A move of 9 stays a click even with a draggable parent. The move to (45, 45), about 35 long,
// starts the drag, and the button's press is then cancelled so that no click follows.
TEST_F(EventSystemTest, ADragBeyondTheThresholdTakesThePressOver) {
    list.Add<Draggable>(notes);
    finger.Drag(cOnLabel, cOnLabel + Vec2(9, 0));
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up", "Button click"));
    finger.Drag(cOnLabel, cOnButton, 1);
    EXPECT_THAT(Take(),
                ElementsAre("Button down", "List begin", "Button up cancelled", "List drag", "List end"));
}

// Going from the list to the label enters the button without entering the list again, and moving
// within the button reports nothing. On leaving, the inner object is told first.
TEST_F(EventSystemTest, EnterAndExitReachTheAncestorsOnce) {
    list.Add<Hoverable>(notes);
    button.Add<Hoverable>(notes);
    Testing::Pointer mouse{.id = cMousePointerId};
    for (const Vec2 point : {cOnList, cOnLabel, cOnButton, cOnField}) mouse.MoveTo(point);
    EXPECT_THAT(Take(), ElementsAre("List enter", "Button enter", "Button exit", "List exit"));
}

TEST_F(EventSystemTest, SwitchingOffCancelsThePressAndARestrictionAdmitsOneObject) {
    finger.Press(cOnButton);
    // Input stays off while this subscription is held. The frame that follows is when the press
    // gets cancelled, and the later release finds nothing to click.
    Subscription hold = events.Suspend();
    Testing::StepFrames();
    hold.Reset();
    finger.Release();
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up cancelled"));

    // The restriction is given the topmost object, so a tap on the label is refused although the
    // button would handle it.
    hold = events.Restrict([this](const Object* top) { return top == &button; });
    finger.Tap(cOnLabel);
    EXPECT_THAT(Take(), ElementsAre());
    finger.Tap(cOnButton);
    EXPECT_EQ(Take().size(), 3);
}

TEST_F(EventSystemTest, LosingTheFocusOrTheObjectEndsAPressWithoutAClick) {
    finger.Press(cOnButton);
    runtime.Get<Input>().CancelPointers();
    finger.Release();
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up cancelled"));

    list.Add<Draggable>(notes);
    finger.Press(cOnButton);
    // Destroying the list takes the pressed button with it, so moving and releasing must reach
    // neither of them.
    list.Destroy();
    Testing::StepFrames();
    finger.MoveTo(cOnList);
    finger.Release();
    EXPECT_THAT(Take(), ElementsAre("Button down"));
}

TEST_F(EventSystemTest, AHandlerThatThrowsDoesNotSwallowTheRestOfThePress) {
    struct Faulty final : Component, IPointerDownHandler {
        void OnPointerDown(const PointerEvent&) override { throw std::runtime_error("faulty"); }
    };
    const Testing::LogCapture log;
    button.Add<Faulty>();
    // Both events are queued before the frame runs, so the exception thrown for the first must not
    // lose the second.
    for (const auto kind : {InputEvent::Kind::PointerDown, InputEvent::Kind::PointerUp}) {
        runtime.Get<Input>().Push({.kind = kind, .position = cOnButton});
    }
    Testing::StepFrames();
    EXPECT_THAT(Take(), ElementsAre("Button down", "Button up", "Button click"));
}

struct GestureTest : EventSystemTest {
    GestureTest() {
        touch.Keep(
            field.Add<TapGesture>(touch).OnFinger.Subscribe([this](auto&) { notes.push_back("tap"); }));
        touch.Keep(field.Add<LongPressGesture>(touch).OnFingerDown.Subscribe(
            [this](auto&) { notes.push_back("long"); }));
    }

    // The base class is built first, so the runtime already exists when this object is created.
    Object& field = Object::Create("Field");
    TouchInput& touch = field.Add<TouchInput>();
};

// A drift of 4 is still a tap. A hold of 2 seconds is a long press and gives no tap on release.
// Moving 50 away spoils the tap even if the finger returns, and a touch on the list belongs to the
// UI.
TEST_F(GestureTest, TellsTapsFromLongPressesDragsAndTouchesOfTheUi) {
    finger.Drag(cOnField, cOnField + Vec2(4, 0), 2);
    EXPECT_THAT(Take(), ElementsAre("tap"));

    finger.Press(cOnField);
    Testing::Advance(2s);
    finger.Release();
    EXPECT_THAT(Take(), ElementsAre("long"));

    finger.Press(cOnField);
    finger.MoveTo(cOnField + Vec2(50, 0));
    finger.MoveTo(cOnField);
    finger.Release();
    finger.Tap(cOnList);
    touch.SetUseTouch(false);
    finger.Tap(cOnField);
    EXPECT_THAT(Take(), ElementsAre());
}

// When the second finger lands, the center must not jump. Its move doubles the distance from 100
// to 200, so the scale is 2, and shifts the center from x = 350 to 400.
TEST_F(GestureTest, TwoFingersPinchAndNeverTap) {
    Testing::Pointer second{.id = 1};
    finger.Press(cOnField);
    second.Press(cOnField + Vec2(100, 0));
    EXPECT_EQ(touch.Motion().center, touch.Motion().previousCenter);

    second.MoveTo(cOnField + Vec2(200, 0));
    EXPECT_FLOAT_EQ(touch.Motion().pinchScale, 2);
    EXPECT_EQ(touch.Motion().center - touch.Motion().previousCenter, Vec2(50, 0));

    second.Release();
    finger.Release();
    EXPECT_THAT(Take(), ElementsAre());
}

}  // namespace
}  // namespace Engine
