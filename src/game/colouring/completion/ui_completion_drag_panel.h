// A bottom sheet that glides between set heights. The present win screen has no use for one.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {
struct PointerEvent;
}

namespace Tindra {

class UICompletionDragPanel final : public Engine::Component {
public:
    // Anchored heights. Once the content has a height, that is the open one.
    struct SnapPoints {
        float hidden = 0;
        float closed = 0;
        float open = 0;
    };

    UICompletionDragPanel(const SnapPoints& snapPoints, const Engine::Transform& contentRect)
        : _snapPoints(snapPoints), _contentRect(contentRect) {}

    bool IsHidden() const { return _isHidden; }
    // Comes up as far as the closed height.
    void Show();
    void Hide() { _isHidden = true; }

    Engine::Vec2 GetTargetPositionForOpenState(bool isOpen) const;
    // In the parent's space.
    Engine::Vec2 ConvertScreenPointToLocalPointInRect(const Engine::PointerEvent& event) const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void MoveTo(float height) const;

    SnapPoints _snapPoints;
    const Engine::Transform& _contentRect;
    float _dampVelocityY = 0;
    bool _isHidden = true;
};

}  // namespace Tindra
