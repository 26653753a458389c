// Finds the camera's place from which a rectangle of the world appears inside a rectangle of the screen.
#pragma once

#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "game/colouring/core/field_bounds.h"

namespace Tindra::AlignWorldSpaceToOverlay {

// As large as fits, and centred.
inline FieldBounds::Framing CalculateFit(const Engine::Transform& screenSpaceElement,
                                         const Engine::Transform& worldSpaceElement) {
    const Engine::Rect onScreen = screenSpaceElement.WorldRect();
    const Engine::Rect inWorld = worldSpaceElement.WorldRect();
    const Engine::Vec2 screen = Engine::Screen::Current().Size();
    const float unitsPerPixel =
        std::max(inWorld.Width() / onScreen.Width(), inWorld.Height() / onScreen.Height());
    return {inWorld.Center() - (onScreen.Center() - screen / 2.0f) * unitsPerPixel,
            screen.y * unitsPerPixel / 2};
}

}  // namespace Tindra::AlignWorldSpaceToOverlay
