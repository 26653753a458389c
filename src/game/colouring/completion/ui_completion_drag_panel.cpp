/*
 * Glides a panel vertically towards its hidden or closed height. Show and Hide only flip
 * _isHidden, and OnLateUpdate reads it each frame to choose the target, so a change of mind
 * halfway simply turns the glide round. The open height is never a target here, only an answer for
 * callers.
 */
#include "game/colouring/completion/ui_completion_drag_panel.h"

#include "engine/core/runtime.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/object.h"
#include "engine/tween/smooth_damp.h"

namespace Tindra {
namespace {

using namespace Engine;

constexpr float cReturnDampTime = 0.05f;

}  // namespace

void UICompletionDragPanel::OnCreate() {
    // Set without a glide, so that the first Show rises from the hidden height.
    MoveTo(_snapPoints.hidden);
    GetObject().SetActive(false);
}

void UICompletionDragPanel::Show() {
    _isHidden = false;
    GetObject().SetActive(true);
}

Vec2 UICompletionDragPanel::GetTargetPositionForOpenState(bool isOpen) const {
    return {GetTransform().AnchoredPosition().x, isOpen ? _snapPoints.open : _snapPoints.closed};
}

Vec2 UICompletionDragPanel::ConvertScreenPointToLocalPointInRect(const PointerEvent& event) const {
    return GetObject().Parent()->GetTransform().InverseTransformPoint(event.position);
}

void UICompletionDragPanel::OnLateUpdate() {
    // Until the content has a height, the configured open height stands.
    if (const float height = _contentRect.Size().y; height > 0) _snapPoints.open = height;
    const float target = _isHidden ? _snapPoints.hidden : _snapPoints.closed;
    MoveTo(SmoothDamp(GetTransform().AnchoredPosition().y, target, _dampVelocityY, cReturnDampTime,
                      Time::Delta()));
}

void UICompletionDragPanel::MoveTo(float height) const {
    GetTransform().SetAnchoredPosition({GetTransform().AnchoredPosition().x, height});
}

}  // namespace Tindra
