// Darkens the whole window but for a hole over one object. Taps get through the hole only.
#pragma once

#include "ui/elements/ui_popup.h"

namespace Engine {
class CutoutMask;
}

namespace Orvane {

struct VignetteData {
    // On a canvas or in the world, but with a size.
    Engine::Handle<Engine::Object> TargetObject;
    // In the target's units, spread around its pivot.
    Engine::Vec2 SizeDelta{0};
    // In the popup's units.
    Engine::Vec2 Offset{0};
};

class VignettePopup final : public UIPopupT<VignetteData> {
public:
    explicit VignettePopup(Engine::CutoutMask& cutoutMask, Engine::Vec2 center = {0.5f, 0.5f})
        : _cutoutMask(cutoutMask), _center(center) {}

    void Initialize(VignetteData data) override;
    void FitTo(const Engine::Transform& target, Engine::Vec2 sizeDelta, Engine::Vec2 offset);

private:
    void OnLateUpdate() override;
    Engine::Object& VignetteTarget();

    Engine::CutoutMask& _cutoutMask;
    Engine::Vec2 _center;
    Engine::Handle<Engine::Object> _vignetteTarget;
    VignetteData _fitted;
};

Engine::Object& BuildVignettePopup(Engine::Object& parent);

}  // namespace Orvane
