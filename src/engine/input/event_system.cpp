/*
 * Keeps a record for each pointer id and turns raw input into handler calls. For every input
 * event, `Process` finds the top hit, asks whether it is admitted, updates the hover chain, and
 * then presses, drags or releases. Raycasters, filters, suspensions and modal overlays are held as
 * subscriptions, and raising one of these events collects an answer through a reference argument.
 * The targets chosen at the press stay with the pointer until its release, wherever it moves
 * meanwhile.
 */
#include "engine/input/event_system.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/core/runtime.h"
#include "engine/input/dispatch.h"
#include "engine/input/input.h"

namespace Engine {

// `_input` is the last member and so is destroyed first: no input can arrive once the other
// members are going away.
EventSystem::EventSystem()
    : _input(Runtime::Current().Get<Input>().OnEvent.Subscribe([this](const InputEvent& e) { Process(e); })) {
}

Subscription EventSystem::AddRaycaster(Raycaster raycaster) {
    return _raycasters.Subscribe(std::move(raycaster));
}

Subscription EventSystem::Restrict(Filter filter) {
    return _filters.Subscribe([filter = std::move(filter)](const Object* top, bool& admitted) {
        // Every filter must agree. After one refusal the remaining filters are not asked.
        admitted = admitted && filter(top);
    });
}

Subscription EventSystem::Suspend() {
    return _suspensions.Subscribe([](bool& suspended) { suspended = true; });
}

// Only the address is kept, so the overlay must outlive the subscription.
Subscription EventSystem::MakeModal(const Object& overlay) {
    return _modals.Subscribe([&overlay](const Object*& newest) { newest = &overlay; });
}

const Object* EventSystem::ModalOverlay() {
    const Object* overlay = nullptr;
    _modals.Raise(overlay);
    return overlay;
}

bool EventSystem::IsSuspended() {
    // Without this, `Tick` would cancel the overlay's own presses in each frame of a suspension.
    if (ModalOverlay()) return false;
    bool suspended = false;
    _suspensions.Raise(suspended);
    return suspended;
}

RaycastHit EventSystem::Raycast(Vec2 screenPoint) {
    std::vector<RaycastHit> hits;
    _raycasters.Raise(screenPoint, hits);
    if (hits.empty()) return {};
    // Compared in this order, so a sort order only matters within one layer, and a depth only
    // within one sort order.
    return std::ranges::max(
        hits, {}, [](const RaycastHit& hit) { return std::tuple(hit.layer, hit.sortOrder, hit.depth); });
}

bool EventSystem::IsOverUi(Vec2 screenPoint) {
    const RaycastHit hit = Raycast(screenPoint);
    return hit.object && hit.layer == RaycastHit::Layer::Ui;
}

bool EventSystem::Admits(const RaycastHit& hit) {
    if (const Object* overlay = ModalOverlay()) return hit.object && hit.object->IsInside(*overlay);
    bool admitted = !IsSuspended();
    _filters.Raise(hit.object.Get(), admitted);
    return admitted;
}

void EventSystem::Tick(Phase phase) {
    if (phase != Phase::Input || !IsSuspended()) return;
    // Runs in every suspended frame. After the first, the targets and the hover chain are already
    // empty, so handlers hear of it once.
    for (auto& [id, pointer] : _pointers) {
        Release(pointer, true);
        Hover(pointer, nullptr);
    }
}

void EventSystem::Process(const InputEvent& input) {
    using enum InputEvent::Kind;
    if (input.kind == Back) return;

    Pointer& pointer = _pointers[input.pointerId];
    PointerEvent& event = pointer.event;
    event.pointerId = input.pointerId;
    // A press may land far from the last known position, and that jump is no movement.
    event.delta = input.kind == PointerDown ? Vec2(0) : input.position - event.position;
    event.position = input.position;
    event.wheel = input.wheel;
    event.hit = Raycast(input.position);

    const bool admitted = Admits(event.hit);
    // Hovering is settled before the press, so a handler gets its enter before its down.
    Hover(pointer, admitted ? event.hit.object.Get() : nullptr);
    if (input.kind == PointerUp || input.kind == PointerCancel) {
        // A release where the pointer is not admitted ends the press as cancelled, so it makes no
        // click.
        Release(pointer, input.kind == PointerCancel || !admitted);
        // The mouse goes on hovering without a button down; a lifted finger is gone, and its
        // record with it.
        if (input.pointerId == cMousePointerId) return;
        Hover(pointer, nullptr);
        _pointers.erase(input.pointerId);
    } else if (admitted) {
        if (input.kind == PointerDown) Press(pointer);
        if (input.kind == PointerMove) Drag(pointer);
        if (input.kind == Wheel) SendUpwards(event.hit.object.Get(), &IWheelHandler::OnWheel, event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.pressPosition = event.position;
    event.pressHit = event.hit;

    Object* top = event.hit.object.Get();
    pointer.clicked = FindHandlerObject<IPointerClickHandler>(top);
    pointer.dragged = FindHandlerObject<IDragHandler>(top);
    pointer.pressed = FindHandlerObject<IPointerDownHandler>(top);
    // A control that takes the press keeps the click from whatever lies around it.
    if (!pointer.pressed) {
        // An object that only handles clicks still counts as pressed, so that it hears of the
        // pointer's up if it handles that.
        pointer.pressed = pointer.clicked;
    } else if (pointer.clicked && !pointer.clicked->IsInside(*pointer.pressed)) {
        // With a button that takes presses inside a row that takes clicks, pressing the button
        // must not click the row.
        pointer.clicked = {};
    }

    Send(pointer.pressed.Get(), &IPointerDownHandler::OnPointerDown, event);
    Send(pointer.dragged.Get(), &IPotentialDragHandler::OnPotentialDrag, event);
}

void EventSystem::Drag(Pointer& pointer) {
    if (!pointer.dragged) return;
    if (!pointer.event.dragging) {
        // At the default threshold of 10, a move by (6, 6) is about 8.5 pixels and does nothing
        // yet; (8, 8) is about 11.3 and begins the drag.
        if (glm::distance(pointer.event.position, pointer.event.pressPosition) < _dragThreshold) return;
        BeginDrag(pointer);
    }
    Send(pointer.dragged.Get(), &IDragHandler::OnDrag, pointer.event);
}

void EventSystem::BeginDrag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    event.dragging = true;
    // The first drag event carries the whole way since the press, so what the threshold held back
    // is not lost.
    event.delta = event.position - event.pressPosition;
    Send(pointer.dragged.Get(), &IBeginDragHandler::OnBeginDrag, event);
    if (pointer.pressed.Get() == pointer.dragged.Get()) return;

    // The drag takes the pointer away from another pressed object, which gets a cancelled up and
    // no click. The copy keeps the cancelled flag out of the events that follow.
    PointerEvent takenOver = event;
    takenOver.cancelled = true;
    pointer.clicked = {};
    Send(std::exchange(pointer.pressed, {}).Get(), &IPointerUpHandler::OnPointerUp, takenOver);
}

void EventSystem::Release(Pointer& pointer, bool cancelled) {
    // Works on a copy and empties the pointer's state before calling handlers, so a second release
    // finds nothing left to send.
    PointerEvent event = pointer.event;
    event.cancelled = cancelled;
    pointer.event.dragging = false;
    const Handle<Object> clicked = std::exchange(pointer.clicked, {});
    const Handle<Object> dragged = std::exchange(pointer.dragged, {});

    Send(std::exchange(pointer.pressed, {}).Get(), &IPointerUpHandler::OnPointerUp, event);
    // The object under the pointer need not be the one first hit: pressing a button's icon and
    // releasing over its label is still a click, as both lead up to the same handler.
    if (!cancelled && clicked.Get() == FindHandlerObject<IPointerClickHandler>(event.hit.object.Get())) {
        Send(clicked.Get(), &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.dragging) Send(dragged.Get(), &IEndDragHandler::OnEndDrag, event);
}

void EventSystem::Hover(Pointer& pointer, Object* top) {
    std::vector<Handle<Object>> chain;
    for (Object* object = top; object; object = object->Parent()) chain.emplace_back(object);
    // Only the difference between the old and new chains is told, exits first. Going from one
    // child to its sibling leaves their shared parent without an event.
    const auto before = std::exchange(pointer.hovered, chain);
    const auto isIn = [](const auto& objects, const Handle<Object>& object) {
        return std::ranges::find(objects, object.Get(), &Handle<Object>::Get) != objects.end();
    };

    for (const Handle<Object>& object : before) {
        if (!isIn(chain, object)) Send(object.Get(), &IPointerExitHandler::OnPointerExit, pointer.event);
    }
    for (const Handle<Object>& object : chain) {
        if (!isIn(before, object)) Send(object.Get(), &IPointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

}  // namespace Engine
