// Keeps its object inside a box of the world: the limits of a camera's panning.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Engine {

// Add it after the controls that move the object, so that it has the last word in a frame.
class BoxConstraint final : public Component {
public:
    const std::optional<Rect>& Box() const { return _box; }
    void SetBox(const Rect& box) { _box = box; }

private:
    void OnLateUpdate() override {
        if (!_box) return;
        const Vec2 position = GetTransform().Position();
        if (!_box->Contains(position)) GetTransform().SetPosition(glm::clamp(position, _box->min, _box->max));
    }

    std::optional<Rect> _box;
};

}  // namespace Engine
