// A rectangle that takes the height of the ad banner and its margins whenever it is switched on.
#pragma once

#include "engine/scene/component.h"

namespace Tindra {

class UIPlatformSpecificRect final : public Engine::Component {
public:
    // The target is as high as the screen: the canvas.
    explicit UIPlatformSpecificRect(const Engine::Transform& targetRect) : _targetRect(targetRect) {}

private:
    void OnEnable() override;

    const Engine::Transform& _targetRect;
};

}  // namespace Tindra
