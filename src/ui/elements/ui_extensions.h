// Two small helpers of the UI layer: filling a parent, and measuring on a reference screen.
#pragma once

#include "engine/render/screen.h"
#include "engine/ui/blocks/placement.h"

namespace Orvane {

// Without a parent it stays under the one that it has.
inline void SetFullScreenAnchorPreset(Engine::Node element, Engine::Object* parent = nullptr) {
    if (parent) element->SetParent(*parent);
    Engine::Stretch(*element).GetTransform().SetScale(1);
}

namespace Vector2Extensions {

constexpr Engine::Vec2 TargetResolution{1080, 2400};

// The length that a vector of screen pixels would have on a screen of the target resolution.
inline float TargetMagnitude(Engine::Vec2 vector) {
    return glm::length(vector / Engine::Vec2(Engine::Screen::Current().Size()) * TargetResolution);
}

}  // namespace Vector2Extensions
}  // namespace Orvane
