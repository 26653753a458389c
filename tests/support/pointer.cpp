/*
 * Sends a pointer's steps to the current runtime as input events and steps frames after each one,
 * so that a tap's press and release fall in different frames.
 */
#include "support/pointer.h"

#include "engine/input/input.h"
#include "support/frames.h"

namespace Testing {
namespace {

using namespace Engine;

void Report(const Pointer& pointer, InputEvent::Kind kind) {
    Runtime::Current().Get<Input>().Push(
        {.kind = kind, .pointerId = pointer.id, .position = pointer.position});
    StepFrames();
}

}  // namespace

void Pointer::Press(Vec2 at) {
    position = at;
    Report(*this, InputEvent::Kind::PointerDown);
}

void Pointer::MoveTo(Vec2 to, int frames) {
    for (int left = frames; left > 0; --left) {
        // Going 1/left of the remaining way makes even steps: 4 frames use 1/4, 1/3, 1/2 and 1,
        // ending at `to`.
        position = Lerp(position, to, 1.0f / static_cast<float>(left));
        Report(*this, InputEvent::Kind::PointerMove);
    }
}

void Pointer::Release() {
    Report(*this, InputEvent::Kind::PointerUp);
}

void Pointer::Tap(Vec2 at) {
    Press(at);
    Release();
}

void Pointer::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

}  // namespace Testing
