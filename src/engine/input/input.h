// The state of the fingers, the mouse and the back key, frame by frame.
#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/input/input_event.h"

namespace Engine {

class Input final : public System {
public:
    // Takes effect in the next frame's input phase.
    void Push(const InputEvent& event) { _queue.push_back(event); }

    // Lets go of every pointer without a tap or a click, as when the window loses the focus.
    void CancelPointers();

    // While the subscription is kept, the back key goes to this handler and to nothing else.
    Subscription CaptureBack(std::function<void()> handler) {
        return _backCaptures.Subscribe(std::move(handler));
    }

    // Where the mouse or a finger was last seen, in screen pixels from the bottom left.
    Vec2 PointerPosition() const { return _pointerPosition; }

    int TouchCount() const;

    // These hold for the frame in which it happened, whatever the event system admits.
    bool WasPointerReleased() const { return _frame.released; }
    bool WasBackPressed() const { return _frame.back; }
    Vec2 Wheel() const { return _frame.wheel; }

    Event<> OnFrameBegan;  // Before the frame's events.
    // Every event in turn. A pointer's up or cancel always follows a down of that pointer.
    Event<const InputEvent&> OnEvent;
    Event<> OnBack;
    // Typing and erasing, which go nowhere else.
    Event<const InputEvent&> OnTyped;

    void Tick(Phase phase) override;

private:
    struct Frame {
        bool released = false;
        bool back = false;
        Vec2 wheel{0};
    };

    // False for an event that goes no further, such as one that makes no sense in the present state.
    bool Apply(const InputEvent& event);

    std::vector<InputEvent> _queue;
    std::vector<int> _pressed;
    Vec2 _pointerPosition{0};
    Frame _frame;
    Event<> _backCaptures;
};

}  // namespace Engine
