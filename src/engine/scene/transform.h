// Where an object is, and the rectangle that it takes up in its parent's.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

class Object;

// The anchors mark a box in the parent's rectangle, as fractions with y up. The size is that box's plus the
// size delta; the anchored position is how far the pivot lies from the same spot in the box. A world object
// leaves all that alone: its rectangle is a point, and its local position is all there is.
class Transform final {
public:
    explicit Transform(Object& object) : _object(object) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& GetObject() const { return _object; }

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    Vec2 AnchoredPosition() const { return _anchoredPosition; }
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    // The corners' distances from the anchors: stretched with a margin of 8 is (8, 8) and (-8, -8).
    Vec2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return _anchoredPosition + _sizeDelta * (1.0f - _pivot); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size);

    // In its own space, where the pivot is the origin.
    Rect LocalRect() const { return {-_size * _pivot, _size * (1.0f - _pivot)}; }
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    // Of the pivot, in the parent's space and in the world's.
    Vec2 LocalPosition() const { return AnchorPoint() + _anchoredPosition; }
    Vec2 Position() const { return ToWorld().origin; }
    void SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
    void SetPosition(Vec2 position);

    // In degrees, anticlockwise, and relative to the parent like the scale.
    float Rotation() const { return _rotation; }
    Vec2 Scale() const { return _scale; }
    Vec2 WorldScale() const { return {glm::length(ToWorld().xAxis), glm::length(ToWorld().yAxis)}; }
    void SetRotation(float degrees);
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale(Vec2(scale)); }

    const Affine& ToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return ToWorld()(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return ToWorld().Inverse()(world); }

    // Raised when what `ToWorld` last answered stops being true. Handlers may only take note of it.
    Event<> OnStale;

private:
    friend class Object;

    const Transform* Parent() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorBoxSize() const;
    void Moved();
    void Reshaped();

    Object& _object;
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    Vec2 _size{0};
    Vec2 _scale{1};
    float _rotation = 0;
    mutable Affine _toWorld;
    mutable bool _isStale = true;
};

}  // namespace Engine
