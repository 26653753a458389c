/*
 * Turns anchors, edges and margins into transform settings, and records sizes in the object's
 * layout request. Pin, Dock and Stretch all go through Attach, which also takes the object out of
 * its parent's group. Resize leaves it in the group and changes both the request and the
 * rectangle.
 */
#include "engine/ui/layout/placement.h"

namespace Engine {
namespace {

// Relies on the enum listing three rows of three from the top left: TopRight is 2 and gives (1,
// 1), Left is 3 and gives (0, 0.5).
Vec2 FractionOf(Anchor anchor) {
    const int index = static_cast<int>(anchor);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

// Spreads the object between the margins on the axes where its anchors differ, and elsewhere lays it
// against the margin at its anchor.
void Attach(Object& object, Vec2 anchorMin, Vec2 anchorMax, const Padding& margin) {
    Transform& transform = object.GetTransform();
    const Vec2 stretches = anchorMax - anchorMin;
    const Vec2 pivot = (anchorMin + anchorMax) / 2.0f;
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};

    transform.SetAnchors(anchorMin, anchorMax);
    transform.SetPivot(pivot);
    // An axis with equal anchors keeps its size delta. A stretched one gets minus the margins, so
    // margins of 10 and 20 leave it 30 smaller than the parent.
    transform.SetSizeDelta(glm::mix(transform.SizeDelta(), -margin.Total(), stretches));
    transform.SetAnchoredPosition(glm::mix(low, -high, pivot));
    // EditLayout marks the layout dirty before the flag is set, while the parent's group can still
    // be found through the object.
    EditLayout(object).ignored = true;
}

}  // namespace

LayoutRequest& EditLayout(Node node) {
    return node->FindOrAdd<LayoutElement>().Edit();
}

void Placement::Pin(Object& object, Anchor anchor, Vec2 inset) {
    const Vec2 at = FractionOf(anchor);
    Attach(object, at, at, {});
    object.GetTransform().SetAnchoredPosition(
        {at.x == 1 ? -inset.x : inset.x, at.y == 1 ? -inset.y : inset.y});
}

void Placement::Dock(Object& object, Edge edge, const Padding& margin) {
    // The two corners differ only along the docked edge: Top gives (0, 1) and (1, 1), which
    // stretches the width and keeps the height.
    const Vec2 anchorMin(edge == Edge::Right, edge == Edge::Top);
    const Vec2 anchorMax(edge != Edge::Left, edge != Edge::Bottom);
    Attach(object, anchorMin, anchorMax, margin);
}

void Placement::Stretch(Object& object, const Padding& margin) {
    Attach(object, Vec2(0), Vec2(1), margin);
}

void Placement::Resize(Object& object, std::optional<float> width, std::optional<float> height) {
    LayoutRequest& request = EditLayout(object);
    if (width) request.width = width;
    if (height) request.height = height;

    Transform& transform = object.GetTransform();
    // Sets the rectangle at once, for objects that no group will size. An axis without a value
    // keeps its current size.
    transform.SetSize({width.value_or(transform.Size().x), height.value_or(transform.Size().y)});
}

}  // namespace Engine
