// Switches the active tab off for as long as a full-screen view covers it.
#pragma once

#include "engine/scene/component.h"

namespace Tindra {

// Add it to the root of a view, which is built once the scene is open.
class FeatureTabForceHider final : public Engine::Component {
private:
    void OnCreate() override;
};

}  // namespace Tindra
