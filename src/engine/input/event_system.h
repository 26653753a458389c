// Finds what is under each pointer, in the UI and in the world, and tells its handlers what happens.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/runtime.h"
#include "engine/input/pointer_event.h"

namespace Engine {

class EventSystem final : public System {
public:
    // Appends what lies under a screen point, in any order.
    using Raycaster = std::function<void(Vec2, std::vector<RaycastHit>&)>;
    // Whether a pointer may act, given the top object under it (null over nothing).
    using Filter = std::function<bool(const Object*)>;

    EventSystem();

    // Each of these four holds for as long as the subscription is kept.
    Subscription AddRaycaster(Raycaster raycaster);
    Subscription Restrict(Filter filter);
    // Switches the event system off. Presses under way are cancelled in the next frame.
    Subscription Suspend();
    // For an overlay that is not the game's own: it alone gets the pointer, whatever suspends or restricts
    // it.
    Subscription MakeModal(const Object& overlay);

    bool IsSuspended();

    // The top hit, whose object is empty over nothing.
    RaycastHit Raycast(Vec2 screenPoint);
    bool IsOverUi(Vec2 screenPoint);

    // Whether a press at this point would be handed out.
    bool Admits(Vec2 screenPoint) { return Admits(Raycast(screenPoint)); }

    // How many pixels a pressed pointer moves before it drags.
    float DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(float pixels) { _dragThreshold = pixels; }

    void Tick(Phase phase) override;

private:
    struct Pointer {
        PointerEvent event;
        std::vector<Handle<Object>> hovered;  // Innermost first.
        Handle<Object> pressed;
        Handle<Object> clicked;
        Handle<Object> dragged;
    };

    bool Admits(const RaycastHit& hit);
    const Object* ModalOverlay();
    void Process(const InputEvent& input);
    void Press(Pointer& pointer);
    void Drag(Pointer& pointer);
    void BeginDrag(Pointer& pointer);
    void Release(Pointer& pointer, bool cancelled);
    void Hover(Pointer& pointer, Object* top);

    Event<Vec2, std::vector<RaycastHit>&> _raycasters;
    Event<const Object*, bool&> _filters;
    Event<bool&> _suspensions;
    Event<const Object*&> _modals;
    std::map<int, Pointer> _pointers;
    float _dragThreshold = 10;
    Subscription _input;
};

}  // namespace Engine
