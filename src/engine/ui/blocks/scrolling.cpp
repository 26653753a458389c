/*
 * Builds the clear, clipping panel into which the scroll blocks put their content and view.
 */
#include "engine/ui/blocks/scrolling.h"

#include "engine/ui/clip.h"

namespace Engine {

Object& Viewport(Node parent, std::string name) {
    Object& viewport = Panel(parent, std::move(name), {.color = Color::Clear()}).GetObject();
    viewport.Add<Clip>();
    return viewport;
}

}  // namespace Engine
