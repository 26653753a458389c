// How far the camera may pan and zoom over the picture, and the journeys that the game sends it on.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/shared/settings/user_activity.h"

namespace Engine {
class BoxConstraint;
class Camera;
class DragCamera;
class PinchCamera;
class TouchInput;
}  // namespace Engine

namespace Tindra {

class FieldBounds final : public Engine::Component {
public:
    // The indent with which a wand frames the picture.
    static constexpr float cHeuristicCenterIndentValue = -215;

    struct Refs {
        Engine::Transform& targetRect;
        Engine::Camera& camera;
        Engine::TouchInput& touchInput;
        Engine::PinchCamera& pinch;
        Engine::DragCamera& drag;
        Engine::BoxConstraint& constraint;
    };

    struct Framing {
        Engine::Vec2 position{0};
        float orthographicSize = 0;
    };

    explicit FieldBounds(Refs refs);

    // The part of the screen that the bars and the banner leave clear. The default view fits into it.
    void SetClearArea(const Engine::Transform& area) { _clearArea = &area; }
    // Once, after the picture's rectangle has its size. The limits then follow the window and the clear area.
    void Setup(Engine::Vec2i textureSize);
    bool IsInitialized() const { return _isInitialized; }

    Engine::Transform& TargetRect() const { return _refs.targetRect; }
    // The camera's position in the default view, and the size that holds exactly the picture's height.
    const Framing& DefaultPosAndOrthoSize() const { return _defaultFraming; }

    // 0 at the closest zoom, 1 at the default view, and more beyond it.
    float ZoomRecalculatedValue() const;
    // At the default view's zoom.
    bool InMaxOrtho() const;

    void LookAt(Engine::Vec2 worldPosition);
    // The indent stops short of pushing the picture under a bar.
    void ResetToSeeEverything(float extraVerticalIndent = 0, float extraModifier = 1);

    // Taps, drags, pinches and the wheel.
    void ToggleInput(bool state);
    // Off, the camera is free for others to move.
    void ToggleCameraBounds(bool state);

    // A handler that comes after the set-up is called at once.
    Engine::Subscription OnBoundsCalculationFinished(std::function<void()> handler) const;
    // With `ZoomRecalculatedValue`.
    Engine::Event<float> OnZoomRecalculated;

private:
    void OnLateUpdate() override;
    Engine::Rect ClearRect() const;
    void FitToWindow();
    void OnZoomChanged();

    Refs _refs;
    const Engine::Transform* _clearArea = nullptr;
    // What the limits were worked out for, in pixels.
    Engine::Vec2 _fittedScreen{0};
    Engine::Rect _fittedRect;
    Framing _defaultFraming;
    bool _isWide = false;
    float _minOrtho = 0;
    float _defaultOrtho = 1;
    int _zoomCameraBecomeStable = 0;
    bool _isInitialized = false;
    OnceOnlyActivity _zoomActivity;
    OnceOnlyActivity _moveActivity;
    Engine::Event<> _calculationFinished;
};

}  // namespace Tindra
