// Moves a content rectangle inside a viewport by drag and wheel, with inertia and elastic ends.
#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace Engine {

class Transform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

struct ScrollSettings {
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movement = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // Roughly the seconds that the way back from beyond an end takes.
    bool inertia = true;
    float decelerationRate = 0.135f;  // The share of its speed that a fling keeps after a second.
    float wheelStep = 80;             // Units a notch; 0 leaves the wheel to the view around this one.
};

// The viewport is its own object's rectangle. It neither clips nor catches pointers by itself.
class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IWheelHandler {
public:
    // `content` is a child of this component's object.
    explicit ScrollView(Transform& content, ScrollSettings settings = {});

    Transform& Viewport() const;
    Transform& Content() const { return _content; }
    ScrollSettings& Settings() { return _settings; }
    const ScrollSettings& Settings() const { return _settings; }

    // x runs from 0 at the left end to 1 at the right; y from 0 at the bottom to 1 at the top.
    Vec2 NormalizedPosition() const;
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    // Both end a fling along their axis.
    void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(0, position); }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(1, position); }

    // Moves the content without disturbing a drag or a fling, as when items are inserted before it.
    void ShiftContent(Vec2 offset);

    // Of the content, in units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }
    void StopMovement();
    bool IsDragging() const { return _drag.has_value(); }
    // Held, flung, wheeled or springing back.
    bool IsMoving() const;

    // With the normalised position, in the late update of a frame in which content or viewport changed.
    Event<Vec2> OnValueChanged;

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnLateUpdate() override;
    void OnDisable() override;

    // How far the content has come since the last late update, shifts aside.
    Vec2 MovedThisFrame() const;

private:
    struct Drag {
        int pointerId;
        Vec2 pointerStart;
        Vec2 contentStart;
    };

    bool Scrolls(int axis) const { return axis == 0 ? _settings.horizontal : _settings.vertical; }
    Rect ContentBounds() const;
    // What would bring the content back within its ends, were it at `position`.
    Vec2 WayBack(Vec2 position) const;
    void MoveContentTo(Vec2 position);
    void SetNormalizedPosition(int axis, float position);
    void Coast(float deltaTime);
    void ReportChange();

    Transform& _content;
    ScrollSettings _settings;
    std::optional<Drag> _drag;
    Vec2 _velocity{0};
    Vec2 _wheelRemainder{0};
    Vec2 _previousPosition{0};
    Rect _previousContentBounds;
    Rect _previousViewBounds;
};

}  // namespace Engine
