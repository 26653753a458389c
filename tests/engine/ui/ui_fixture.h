// A canvas over a window of a phone's size, and a finger to touch it with.
#pragma once

#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/blocks/blocks.h"
#include "support/frames.h"

namespace Engine {

class UiFixture : public testing::Test {
protected:
    UiFixture() {
        ResizeWindow({375, 812});
        ScreenCanvas(screen);
    }

    void ResizeWindow(Vec2i size) { runtime.Get<Screen>().SetSize(size); }

    static Rect RectOf(Node node) { return node->GetTransform().WorldRect(); }

    void Touch(InputEvent::Kind kind, Vec2 point) {
        Testing::StepFrames();
        runtime.Get<Input>().Push({.kind = kind, .pointerId = 0, .position = point});
        Testing::StepFrames();
    }

    void Tap(Vec2 point) {
        Touch(InputEvent::Kind::PointerDown, point);
        Touch(InputEvent::Kind::PointerUp, point);
    }

    void Tap(Node node) {
        Testing::StepFrames();
        Tap(RectOf(node).Center());
    }

    // The name of the top object at a point, or nothing.
    std::string HitAt(Vec2 point) {
        Testing::StepFrames();
        const RaycastHit hit = runtime.Get<EventSystem>().Raycast(point);
        return hit.object ? hit.object->Name() : "";
    }

    Runtime runtime;
    Object& screen = Object::Create("Screen");
};

}  // namespace Engine
