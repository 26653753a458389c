#include "engine/ui/scroll/scroll_view.h"

#include <cmath>

#include "engine/core/runtime.h"
#include "engine/input/dispatch.h"

namespace Engine {
namespace {

constexpr float cRestingSpeed = 1;
constexpr float cRestingDistance = 0.01f;
constexpr float cDragSpeedResponse = 10;  // How fast, a second, the speed follows the finger's.
constexpr float cWheelResponse = 18;

// The further beyond an end, the less the content follows: never more than the viewport's length.
float RubberBand(float stretch, float viewLength) {
    constexpr float cGive = 0.55f;
    if (viewLength <= 0) return 0;
    return stretch * cGive / (std::abs(stretch) * cGive / viewLength + 1);
}

// One exact step of a critically damped spring; returns the new distance from its rest.
float Spring(float distance, float& velocity, float settleTime, float deltaTime) {
    const float stiffness = 2 / std::max(settleTime, 0.001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const float drift = (velocity + stiffness * distance) * deltaTime;
    velocity = (velocity - stiffness * drift) * decay;
    return (distance + drift) * decay;
}

}  // namespace

ScrollView::ScrollView(Transform& content, ScrollSettings settings)
    : _content(content), _settings(settings) {}

Transform& ScrollView::Viewport() const {
    return GetTransform();
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentBounds();
    Vec2 position{0};
    for (int axis = 0; axis < 2; ++axis) {
        const float range = content.Size()[axis] - view.Size()[axis];
        const float passed = view.min[axis] - content.min[axis];
        position[axis] =
            range > cRestingDistance ? passed / range : static_cast<float>(passed > cRestingDistance);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(int axis, float position) {
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentBounds();
    const float range = content.Size()[axis] - view.Size()[axis];
    Vec2 target = _content.AnchoredPosition();
    target[axis] += view.min[axis] - position * range - content.min[axis];
    _content.SetAnchoredPosition(target);
    _velocity[axis] = 0;
    _wheelRemainder[axis] = 0;
}

void ScrollView::ShiftContent(Vec2 offset) {
    _content.SetAnchoredPosition(_content.AnchoredPosition() + offset);
    _previousPosition += offset;
    if (_drag) _drag->contentStart += offset;
}

void ScrollView::StopMovement() {
    _velocity = Vec2(0);
    _wheelRemainder = Vec2(0);
}

bool ScrollView::IsMoving() const {
    return _drag || _velocity != Vec2(0) || glm::length(_wheelRemainder) > cRestingDistance;
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _drag =
        Drag{event.pointerId, Viewport().InverseTransformPoint(event.position), _content.AnchoredPosition()};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_drag || _drag->pointerId != event.pointerId) return;
    Vec2 position =
        _drag->contentStart + Viewport().InverseTransformPoint(event.position) - _drag->pointerStart;
    const Vec2 back = WayBack(position);
    position += back;
    if (_settings.movement == ScrollMovement::Elastic) {
        const Vec2 view = Viewport().LocalRect().Size();
        position -= Vec2(RubberBand(back.x, view.x), RubberBand(back.y, view.y));
    }
    MoveContentTo(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_drag && _drag->pointerId == event.pointerId) _drag.reset();
}

void ScrollView::OnWheel(const PointerEvent& event) {
    if (_drag) return;
    Vec2 notches = -event.wheel;
    if (!_settings.vertical && notches.x == 0) {
        // A strip inside a page leaves the wheel to the page; on its own, the wheel moves it sideways.
        if (Object* outer = FindHandlerObject<IWheelHandler>(GetObject().Parent())) {
            return Send(outer, &IWheelHandler::OnWheel, event);
        }
        notches.x = -notches.y;
    }
    if (_settings.wheelStep == 0) return SendUpwards(GetObject().Parent(), &IWheelHandler::OnWheel, event);

    _velocity = Vec2(0);
    _wheelRemainder += notches * _settings.wheelStep * Vec2(_settings.horizontal, _settings.vertical);
}

void ScrollView::OnLateUpdate() {
    const float deltaTime = Time::UnscaledDelta();
    if (deltaTime > 0) {
        if (!_drag) {
            Coast(deltaTime);
        } else if (_settings.inertia) {
            const Vec2 measured = MovedThisFrame() / deltaTime;
            _velocity = Lerp(_velocity, measured, Clamp01(deltaTime * cDragSpeedResponse));
        }
    }
    _previousPosition = _content.AnchoredPosition();
    ReportChange();
}

Vec2 ScrollView::MovedThisFrame() const {
    return _content.AnchoredPosition() - _previousPosition;
}

void ScrollView::OnDisable() {
    _drag.reset();
    StopMovement();
}

// In the viewport's space. Content smaller than the viewport counts as filling it, placed by its pivot.
Rect ScrollView::ContentBounds() const {
    Rect bounds = Affine::From(_content.LocalPosition(), 0, _content.Scale()).Bounds(_content.LocalRect());
    const Vec2 lacking = glm::max(Viewport().LocalRect().Size() - bounds.Size(), Vec2(0));
    bounds.min -= lacking * _content.Pivot();
    bounds.max += lacking * (1.0f - _content.Pivot());
    return bounds;
}

Vec2 ScrollView::WayBack(Vec2 position) const {
    if (_settings.movement == ScrollMovement::Unrestricted) return Vec2(0);
    const Rect view = Viewport().LocalRect();
    const Rect content = ContentBounds();
    const Vec2 shift = position - _content.AnchoredPosition();
    const Vec2 back =
        glm::min(view.min - content.min - shift, Vec2(0)) + glm::max(view.max - content.max - shift, Vec2(0));
    return back * Vec2(_settings.horizontal, _settings.vertical);
}

void ScrollView::MoveContentTo(Vec2 position) {
    const Vec2 current = _content.AnchoredPosition();
    const Vec2 target{Scrolls(0) ? position.x : current.x, Scrolls(1) ? position.y : current.y};
    if (target != current) _content.SetAnchoredPosition(target);
}

void ScrollView::Coast(float deltaTime) {
    Vec2 position = _content.AnchoredPosition();
    const Vec2 back = WayBack(position);
    for (int axis = 0; axis < 2; ++axis) {
        float& velocity = _velocity[axis];
        if (_settings.movement == ScrollMovement::Elastic && std::abs(back[axis]) > cRestingDistance) {
            position[axis] += back[axis] + Spring(-back[axis], velocity, _settings.elasticity, deltaTime);
            if (std::abs(velocity) < cRestingSpeed) velocity = 0;
            continue;
        }
        velocity *= _settings.inertia ? std::pow(_settings.decelerationRate, deltaTime) : 0;
        if (std::abs(velocity) < cRestingSpeed) velocity = 0;
        position[axis] += velocity * deltaTime;
    }

    const bool wheeled = glm::length(_wheelRemainder) > cRestingDistance;
    const Vec2 wheelStep = _wheelRemainder * (wheeled ? 1 - std::exp(-cWheelResponse * deltaTime) : 1);
    _wheelRemainder -= wheelStep;
    position += wheelStep;

    if (wheeled || _settings.movement == ScrollMovement::Clamped) {
        const Vec2 overshoot = WayBack(position);
        position += overshoot;
        if (glm::length(overshoot) > cRestingDistance) StopMovement();
    }
    MoveContentTo(position);
}

void ScrollView::ReportChange() {
    const Rect content = ContentBounds();
    const Rect view = Viewport().LocalRect();
    if (content == _previousContentBounds && view == _previousViewBounds) return;
    _previousContentBounds = content;
    _previousViewBounds = view;
    OnValueChanged.Raise(NormalizedPosition());
}

}  // namespace Engine
