// Makes a UI element fill its parent.
#pragma once

#include "engine/ui/layout/placement.h"

namespace Orvane {

// Without a parent it stays under the one that it has.
inline void SetFullScreenAnchorPreset(Engine::Node element, Engine::Object* parent = nullptr) {
    if (parent) element->SetParent(*parent);
    Engine::Stretch(*element).GetTransform().SetScale(1);
}

}  // namespace Orvane
