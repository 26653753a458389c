/*
 * Stores an object's placement and derives its size and world matrix from the parent's. A setter
 * that changes something calls `Moved`, which marks matrices stale down the tree, or `Reshaped`,
 * which recomputes sizes at once. `ToWorld` rebuilds a stale matrix when asked.
 */
#include "engine/scene/transform.h"

#include <utility>

#include "engine/scene/object.h"

namespace Engine {

void Transform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    // Not left to `Reshaped`, which stops if the size is unchanged: going from anchors of 0.5 to 0
    // moves the object but keeps its box empty.
    Moved();
    Reshaped();
}

void Transform::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) != pivot) Moved();
}

void Transform::SetAnchoredPosition(Vec2 position) {
    if (std::exchange(_anchoredPosition, position) != position) Moved();
}

void Transform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) Reshaped();
}

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets (8, 8) and (-8, -8) with a pivot of 0.5 give position 8 - 16 * 0.5 = 0 and size
    // delta -16.
    SetAnchoredPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void Transform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorBoxSize());
}

void Transform::SetPosition(Vec2 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) != degrees) Moved();
}

void Transform::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) != scale) Moved();
}

const Affine& Transform::ToWorld() const {
    if (_isStale) {
        const Affine toParent = Affine::From(LocalPosition(), _rotation, _scale);
        // This freshens the ancestors first, so a fresh transform has no stale one above it.
        // `Moved` relies on that.
        _toWorld = Parent() ? Parent()->ToWorld() * toParent : toParent;
        _isStale = false;
    }
    return _toWorld;
}

const Transform* Transform::Parent() const {
    return _object.Parent() ? &_object.Parent()->GetTransform() : nullptr;
}

Vec2 Transform::AnchorPoint() const {
    return Parent() ? Parent()->LocalRect().At(glm::mix(_anchorMin, _anchorMax, _pivot)) : Vec2(0);
}

Vec2 Transform::AnchorBoxSize() const {
    return Parent() ? Parent()->_size * (_anchorMax - _anchorMin) : Vec2(0);
}

// Below a stale transform all are stale, so the walk stops there.
void Transform::Moved() {
    if (std::exchange(_isStale, true)) return;
    OnStale.Raise();
    for (Object* child : _object.Children()) child->GetTransform().Moved();
}

void Transform::Reshaped() {
    const Vec2 size = AnchorBoxSize() + _sizeDelta;
    if (std::exchange(_size, size) == size) return;
    Moved();
    // By index, as the children's OnRectChanged hooks run inside the call and may alter the list.
    for (std::size_t i = 0; i < _object.ChildCount(); ++i) _object.Child(i).GetTransform().Reshaped();
    _object.Notify(&Component::OnRectChanged);
}

}  // namespace Engine
