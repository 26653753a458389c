/*
 * Each new drawable enlists itself with the current renderer while being constructed.
 */
#include "engine/render/drawable.h"

#include "engine/render/renderer.h"

namespace Engine {

Drawable::Drawable() {
    Renderer::Current().Enlist(*this);
}

}  // namespace Engine
