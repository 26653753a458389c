/*
 * Collects pushed events in a queue and plays them out in the input phase. `Apply` first updates
 * the pressed pointers and the frame's flags and drops events that do not fit them; listeners hear
 * only of the rest, so they can already read the new state.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

#include "engine/core/failure.h"

namespace Engine {

// Only queues the cancels, so the pointers count as pressed until the next input phase. Calling it
// twice is harmless, as `Apply` drops a cancel for a pointer that is no longer down.
void Input::CancelPointers() {
    for (const int id : _pressed) {
        Push({.kind = InputEvent::Kind::PointerCancel, .pointerId = id, .position = _pointerPosition});
    }
}

int Input::TouchCount() const {
    return static_cast<int>(std::ranges::count_if(_pressed, [](int id) { return id != cMousePointerId; }));
}

void Input::Tick(Phase phase) {
    if (phase != Phase::Input) return;
    _frame = {};
    OnFrameBegan.Raise();
    // The queue is taken out whole, so events pushed by a handler wait for the next frame instead
    // of changing the list under the loop.
    for (const InputEvent& event : std::exchange(_queue, {})) {
        if (event.kind == InputEvent::Kind::Back && _backCaptures.HasHandlers()) {
            RunReporting("a back key capture", [this] { _backCaptures.Raise(); });
            continue;
        }
        if (!Apply(event)) continue;
        // Losing the later events would leave a pointer down for good.
        RunReporting("an input handler", [&] {
            OnEvent.Raise(event);
            if (event.kind == InputEvent::Kind::Back) OnBack.Raise();
        });
    }
}

bool Input::Apply(const InputEvent& event) {
    using enum InputEvent::Kind;
    const bool isDown = std::ranges::find(_pressed, event.pointerId) != _pressed.end();
    switch (event.kind) {
        case Back: _frame.back = true; return true;
        case Text:
        case Erase: RunReporting("a typing handler", [&] { OnTyped.Raise(event); }); return false;
        case Wheel: _frame.wheel += event.wheel; break;
        case PointerDown:
            if (isDown) return false;
            _pressed.push_back(event.pointerId);
            break;
        case PointerMove:
            // A mouse moves without being pressed, a finger cannot.
            if (!isDown && event.pointerId != cMousePointerId) return false;
            break;
        case PointerUp:
        case PointerCancel:
            if (!isDown) return false;
            std::erase(_pressed, event.pointerId);
            // A cancel leaves the flag as it was, so it does not pass for a release.
            _frame.released |= event.kind == PointerUp;
            break;
    }
    _pointerPosition = event.position;
    return true;
}

}  // namespace Engine
