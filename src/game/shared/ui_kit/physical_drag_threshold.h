// Makes a drag begin after the same distance on any screen, and later under a finger than under a mouse.
#pragma once

#include "engine/scene/component.h"

namespace Tindra {

class PhysicalDragThreshold final : public Engine::Component {
private:
    void OnUpdate() override;
};

}  // namespace Tindra
