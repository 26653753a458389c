/*
 * Sorts an object's components into the slots that painting and hit-testing read, offering each
 * component to one kind after another until a free slot takes it.
 */
#include "engine/ui/canvas_parts.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll/scroll_view.h"
#include "engine/ui/selectable.h"

namespace Engine {
namespace {

// A filled slot refuses at once, which is what keeps the first of each kind.
template <class T>
bool Take(T*& slot, Component& component) {
    return !slot && (slot = dynamic_cast<T*>(&component));
}

}  // namespace

CanvasParts::CanvasParts(const Object& object) {
    for (const auto& component : object.Components()) {
        // Canvases are looked at before the enabled check, because a disabled one must still cut
        // its object off.
        if (const auto* canvas = dynamic_cast<Canvas*>(component.get())) {
            isCutOff = !canvas->IsEnabled() || canvas->OverridesSorting();
        } else if (component->IsEnabled()) {
            if (Take(graphic, *component) || Take(group, *component) || Take(clip, *component)) continue;
            if (Take(control, *component)) continue;
            Take(scroll, *component);
        }
    }
}

}  // namespace Engine
