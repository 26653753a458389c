// The usual ways for a screen or a popup of the UI manager to come and go.
#pragma once

#include "engine/ui/blocks/containers.h"

namespace Orvane {

// Each gives the element's object its show and its hide animation.
void AddFadeAnimations(Engine::Object& element);
// The card also grows into place.
void AddPopupAnimations(const Engine::PopupParts& popup);

}  // namespace Orvane
