// Hands a pointer event to the components of an object that implement a handler interface.
#pragma once

#include <vector>

#include "engine/core/failure.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/object.h"

namespace Engine {

// The enabled components of an active object that implement `Handler`.
template <class Handler>
std::vector<Handle<Component>> HandlersOn(Object& object) {
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
            handlers.emplace_back(*component);
        }
    }
    return handlers;
}

// `start` or its nearest ancestor with such a handler; null if there is none.
template <class Handler>
Object* FindHandlerObject(Object* start) {
    while (start && HandlersOn<Handler>(*start).empty()) start = start->Parent();
    return start;
}

// To this object alone, which may be null. A handler's exception is logged.
template <class Handler>
void Send(Object* object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    for (const Handle<Component>& handler : HandlersOn<Handler>(*object)) {
        if (!handler || !handler->IsActiveAndEnabled()) continue;
        RunReporting("a pointer handler", [&] { (dynamic_cast<Handler&>(*handler).*method)(event); });
    }
}

// To `start` or its nearest ancestor with such a handler.
template <class Handler>
void SendUpwards(Object* start, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    Send(FindHandlerObject<Handler>(start), method, event);
}

}  // namespace Engine
