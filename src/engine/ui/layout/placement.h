// Sizing and anchoring. Each helper takes an object or a component and returns it, so that calls nest.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

// An object, or a component standing for its object.
class Node {
public:
    Node(Object& object) : _object(&object) {}
    Node(Component& component) : _object(&component.GetObject()) {}

    Object& operator*() const { return *_object; }
    Object* operator->() const { return _object; }

private:
    Object* _object;
};

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
enum class Edge { Left, Top, Right, Bottom };

// The object's layout request, for changing; it gets a layout element if it has none.
LayoutRequest& EditLayout(Node node);

namespace Placement {
void Pin(Object& object, Anchor anchor, Vec2 inset);
void Dock(Object& object, Edge edge, const Padding& margin);
void Stretch(Object& object, const Padding& margin);
void Resize(Object& object, std::optional<float> width, std::optional<float> height);
}  // namespace Placement

// These three take the object out of its parent's row or column.

// At a corner, an edge or the centre of the parent, in its own size. The inset counts inwards from an edge,
// and rightwards or upwards from the centre.
template <class T>
T& Pin(T& node, Anchor anchor, Vec2 inset = {0, 0}) {
    Placement::Pin(*Node(node), anchor, inset);
    return node;
}

// Along the whole of one edge of the parent, in its own thickness.
template <class T>
T& Dock(T& node, Edge edge, const Padding& margin = {}) {
    Placement::Dock(*Node(node), edge, margin);
    return node;
}

// Over the whole parent.
template <class T>
T& Stretch(T& node, const Padding& margin = {}) {
    Placement::Stretch(*Node(node), margin);
    return node;
}

template <class T>
T& Sized(T& node, Vec2 size) {
    Placement::Resize(*Node(node), size.x, size.y);
    return node;
}

template <class T>
T& WithWidth(T& node, float width) {
    Placement::Resize(*Node(node), width, {});
    return node;
}

template <class T>
T& WithHeight(T& node, float height) {
    Placement::Resize(*Node(node), {}, height);
    return node;
}

// Takes a share of the room left in its row or column.
template <class T>
T& Grow(T& node, float share = 1) {
    EditLayout(node).grow = share;
    return node;
}

// Keeps its own width in a column that stretches the others.
template <class T>
T& Hug(T& node) {
    EditLayout(node).hugs = true;
    return node;
}

template <class T>
T& Hidden(T& node) {
    Node(node)->SetActive(false);
    return node;
}

}  // namespace Engine
