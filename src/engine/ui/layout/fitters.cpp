/*
 * Sizes objects by their content or by a ratio, and leaves them alone when a parent's layout
 * controls them. AspectFitter also notes its parent's size when it settles and counts as stale
 * once that differs, because two of its modes are computed from it.
 */
#include "engine/ui/layout/fitters.h"

#include "engine/scene/object.h"

namespace Engine {
namespace {

// Keeps the ratio above zero, since heights are found by dividing by it.
constexpr float cLeastRatio = 0.001f;

}  // namespace

void ContentFitter::FitSelf() {
    Object& object = GetObject();
    if (Layout::ControllingParent(object)) return;

    Transform& transform = GetTransform();
    // The size delta equals the size only where the two anchors coincide, so an axis with any
    // stretch keeps its delta.
    const Vec2 stretch = transform.AnchorMax() - transform.AnchorMin();
    Vec2 delta = transform.SizeDelta();
    // The width is settled first because the preferred height depends on it, as with wrapped text.
    // If the width is not fitted, the present one is used.
    float width = transform.Size().x;
    if (_axes != FitAxes::Height && stretch.x == 0)
        delta.x = width = Layout::PreferredWidth(object).value_or(width);
    if (_axes != FitAxes::Width && stretch.y == 0)
        delta.y = Layout::PreferredHeight(object, width).value_or(delta.y);
    transform.SetSizeDelta(delta);
}

AspectFitter::AspectFitter(float ratio, AspectMode mode)
    : _ratio(std::max(cLeastRatio, ratio)), _mode(mode) {}

void AspectFitter::SetAspectRatio(float ratio) {
    _ratio = std::max(cLeastRatio, ratio);
    Layout::MarkDirty(GetObject());
}

float AspectFitter::PreferredWidth() {
    return _mode == AspectMode::HeightControlsWidth ? GetTransform().Size().y * _ratio : 0;
}

void AspectFitter::FitSelf() {
    if (Layout::ControllingParent(GetObject())) return;

    Transform& transform = GetTransform();
    const Vec2 room = ParentSize();
    float width = transform.Size().x;
    switch (_mode) {
        case AspectMode::WidthControlsHeight: break;
        case AspectMode::HeightControlsWidth: width = PreferredWidth(); break;
        // In a room of 200 by 100 with a ratio of 1, fitting gives a width of min(200, 100) = 100
        // and enveloping max(200, 100) = 200.
        case AspectMode::FitInParent: width = std::min(room.x, room.y * _ratio); break;
        case AspectMode::EnvelopeParent: width = std::max(room.x, room.y * _ratio); break;
    }
    transform.SetSize({width, width / _ratio});
}

void AspectFitter::Settle() {
    LayoutController::Settle();
    _settledParentSize = ParentSize();
}

bool AspectFitter::IsStale() const {
    return LayoutController::IsStale() || ParentSize() != _settledParentSize;
}

Vec2 AspectFitter::ParentSize() const {
    const Object* parent = GetObject().Parent();
    // Without a parent the room is 0, so FitInParent and EnvelopeParent give an empty size.
    return parent ? parent->GetTransform().Size() : Vec2(0);
}

}  // namespace Engine
