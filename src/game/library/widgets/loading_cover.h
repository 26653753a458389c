// What stands in for a pack's cover until it has arrived.
#pragma once

#include "engine/core/color.h"

namespace Engine {
class CanvasGroup;
class Object;
}  // namespace Engine

namespace Tindra {

// A rounded ground with a spinner, over the whole parent.
Engine::CanvasGroup& BuildLoadingCover(Engine::Object& parent, const Engine::Color& ground);

}  // namespace Tindra
