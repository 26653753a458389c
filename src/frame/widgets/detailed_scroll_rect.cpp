/*
 * Adds a pull limit, its own drag velocity and rest timing to the engine's scroll view. Drag
 * events move the content and hold it at the limit; the late update then sets the velocity and
 * decides from it whether the view rests. Position reports run separately, from the value-changed
 * event subscribed in OnCreate.
 */
#include "frame/widgets/detailed_scroll_rect.h"

#include "engine/core/runtime.h"
#include "engine/scene/transform.h"

namespace Orvane {
namespace {

using namespace Engine;

constexpr float cScrollStopThreshold = 0.05f;
constexpr float cReportDistance = 145;
constexpr float cTouchSpeedShare = 0.72f;
constexpr float cMouseSpeedResponse = 10;

}  // namespace

DetailedScrollRect::DetailedScrollRect(Transform& content, ScrollSettings settings, float maxOverdrag)
    : ScrollView(content, settings), _maxOverdrag(maxOverdrag) {}

float DetailedScrollRect::GetSecondsSinceLastScroll() const {
    // The time is that of the last frame in motion, so the count starts when the speed drops to
    // the threshold.
    return _isScrollStopped ? static_cast<float>((Time::Now() - _lastScrollTime).count()) : 0;
}

void DetailedScrollRect::OnBeginDrag(const PointerEvent& event) {
    ScrollView::OnBeginDrag(event);
    _draggingByTouch = event.pointerId != cMousePointerId;
}

void DetailedScrollRect::OnDrag(const PointerEvent& event) {
    if (!_overdragging) ScrollView::OnDrag(event);
    if (!Settings().vertical) return;
    const Vec2 position = Content().AnchoredPosition();
    // With a start at 0 and 50 allowed, a drag to -60 is put back to -50, and the next drag event
    // skips the base's move.
    const float lowest = _originalPosition.y - _maxOverdrag;
    _overdragging = position.y < lowest;
    if (_overdragging) Content().SetAnchoredPosition({position.x, lowest});
}

void DetailedScrollRect::OnEndDrag(const PointerEvent& event) {
    _overdragging = false;
    ScrollView::OnEndDrag(event);
}

void DetailedScrollRect::OnCreate() {
    ScrollView::OnCreate();
    _originalPosition = Content().AnchoredPosition();
    Keep(OnValueChanged.Subscribe([this](Vec2) { ReportScroll(); }));
}

void DetailedScrollRect::OnLateUpdate() {
    const Vec2 moved = MovedThisFrame();
    ScrollView::OnLateUpdate();
    // Runs after the base update, so this velocity replaces the base's and is the one tested for
    // rest below.
    if (IsDragging() && Settings().inertia) FollowDrag(moved);

    _isScrollStopped = glm::length(Velocity()) <= cScrollStopThreshold;
    if (!_isScrollStopped) _lastScrollTime = Time::Now();
}

void DetailedScrollRect::FollowDrag(Vec2 moved) {
    const float deltaTime = Time::UnscaledDelta();
    if (deltaTime <= 0) return;
    const Vec2 measured = moved / deltaTime;
    // Touch takes 72 % of the measured speed at once. The mouse closes part of the gap each frame:
    // 20 % at 0.02 s, all of it from 0.1 s.
    SetVelocity(_draggingByTouch ? measured * cTouchSpeedShare
                                 : Lerp(Velocity(), measured, Clamp01(deltaTime * cMouseSpeedResponse)));
}

void DetailedScrollRect::ReportScroll() {
    const float coordinate = Content().AnchoredPosition()[VerticalVisibility ? 1 : 0];
    if (std::abs(coordinate - _previousScrollDelta) < cReportDistance) return;
    OnScrollWasActive.Raise(0, *this);
    _previousScrollDelta = coordinate;
}

}  // namespace Orvane
