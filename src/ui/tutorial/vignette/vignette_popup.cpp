#include "ui/tutorial/vignette/vignette_popup.h"

#include <glm/trigonometric.hpp>

#include "engine/log/logger.h"
#include "engine/ui/cutout_mask.h"
#include "engine/ui/layout/layout.h"
#include "ui/tutorial/tutorial_targets.h"

namespace Orvane {

using namespace Engine;

namespace {

const Logger cLog{"VignettePopup"};

}  // namespace

void VignettePopup::Initialize(VignetteData data) {
    Object& hole = VignetteTarget();
    // A target that was made in this frame has not been given its size yet.
    if (data.TargetObject) Layout::ForceRebuild(*data.TargetObject);
    if (!data.TargetObject || data.TargetObject->GetTransform().Size() == Vec2(0))
        return cLog.Error("Target object must have RectTransform component");
    _fitted = data;
    FitTo(data.TargetObject->GetTransform(), data.SizeDelta, data.Offset);
    _cutoutMask.SetFitTarget(hole);
}

void VignettePopup::FitTo(const Transform& target, Vec2 sizeDelta, Vec2 offset) {
    const Affine placement = GetTransform().ToWorld().Inverse() * TargetToWindow(target.GetObject());
    Transform& hole = VignetteTarget().GetTransform();
    hole.SetAnchors(_center, _center);
    hole.SetPivot(target.Pivot());
    hole.SetRotation(glm::degrees(std::atan2(placement.xAxis.y, placement.xAxis.x)));
    hole.SetScale({glm::length(placement.xAxis), glm::length(placement.yAxis)});
    hole.SetSizeDelta(target.Size() + sizeDelta);
    hole.SetLocalPosition(placement.origin + offset);
}

// A banner or a resized window moves the target, and the player can reach it through the hole alone.
void VignettePopup::OnLateUpdate() {
    if (IsActive() && _fitted.TargetObject)
        FitTo(_fitted.TargetObject->GetTransform(), _fitted.SizeDelta, _fitted.Offset);
}

Object& VignettePopup::VignetteTarget() {
    if (!_vignetteTarget) {
        _vignetteTarget = GetObject().AddChild("VignetteTarget");
        _vignetteTarget->SetAsFirstSibling();
    }
    return *_vignetteTarget;
}

}  // namespace Orvane
