// A scene with nothing in it but the page's colour.
#pragma once

#include "engine/ui/blocks/blocks.h"

namespace Tindra {

inline void BuildBareScene(Engine::Object& root) {
    Engine::Object& page = root.AddChild("Page");
    Engine::ScreenCanvas(page);
    Engine::Backdrop(page);
}

}  // namespace Tindra
