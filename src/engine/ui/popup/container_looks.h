// The ways in which popups, screens and notices come and go.
#pragma once

#include "engine/ui/popup/ui_container.h"

namespace Engine::ContainerLooks {

// How small a popup's card starts.
constexpr float cPopScale = 0.86f;

// Grows to its size, with a slight bounce.
UIContainer::Look Pop(Transform& card);
// Glides to its present place from that far away.
UIContainer::Look Slide(Transform& target, Vec2 from);

}  // namespace Engine::ContainerLooks
