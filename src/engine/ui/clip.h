// Confines an object's children, and the pointer's reach to them, to the object's rectangle.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

// The clip stays upright when its object is turned.
class Clip final : public Component {
public:
    explicit Clip(float cornerRadius = 0) : _cornerRadius(cornerRadius) {}

    float CornerRadius() const { return _cornerRadius; }

private:
    float _cornerRadius;
};

}  // namespace Engine
