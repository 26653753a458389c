// The tutorials' two drawings, made of rounded shapes so that they are sharp at any scale.
#pragma once

#include "engine/ui/layout/placement.h"

namespace Orvane {

// An owl, with a size of its own for a row or a column.
Engine::Object& GuideFigure(Engine::Node parent);
// A hand that points upwards, with its fingertip on the object's position.
Engine::Object& HandFigure(Engine::Node parent);

}  // namespace Orvane
