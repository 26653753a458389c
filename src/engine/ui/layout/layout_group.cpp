/*
 * Gives the concrete layouts their list of children, the room inside the padding and the way to
 * set a child's rectangle. It also remembers the children's sizes after each layout, so that a
 * child resized from outside makes the group stale. Padding and child changes mark the group dirty
 * directly.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/object.h"
#include "engine/ui/layout/layout_element.h"

namespace Engine {

void LayoutGroup::SetPadding(const Padding& padding) {
    _padding = padding;
    Layout::MarkDirty(GetObject());
}

void LayoutGroup::Settle() {
    LayoutController::Settle();
    _settled.clear();
    for (Object* item : Items()) _settled.push_back({item, item->GetTransform().Size()});
}

bool LayoutGroup::IsStale() const {
    const auto isResized = [](const SettledItem& item) {
        // An empty handle means that the child is gone, which calls for a new layout just as a new
        // size does.
        return !item.object || item.object->GetTransform().Size() != item.size;
    };
    return LayoutController::IsStale() || std::ranges::any_of(_settled, isResized);
}

void LayoutGroup::OnChildrenChanged() {
    Layout::MarkDirty(GetObject());
}

std::vector<Object*> LayoutGroup::Items() const {
    std::vector<Object*> items;
    for (Object* child : GetObject().Children()) {
        if (child->IsActive() && !LayoutElement::RequestOf(*child).ignored) items.push_back(child);
    }
    return items;
}

Vec2 LayoutGroup::InnerSize() const {
    // Padding larger than the rectangle leaves no room rather than a negative one.
    return glm::max(GetTransform().Size() - _padding.Total(), Vec2(0));
}

void LayoutGroup::Place(Object& item, Vec2 offset, Vec2 size) const {
    constexpr Vec2 cTopLeft{0, 1};
    Transform& transform = item.GetTransform();
    // Offsets count downwards but positions upwards, hence the minus sign. With a top padding of
    // 10, an offset of 20 and a height of 30, the bottom lies at -60, and a pivot of 0.5 puts the
    // position at -45.
    const Vec2 bottomLeft{_padding.left + offset.x, -(_padding.top + offset.y + size.y)};
    transform.SetAnchors(cTopLeft, cTopLeft);
    transform.SetSizeDelta(size);
    transform.SetAnchoredPosition(bottomLeft + size * transform.Pivot());
}

}  // namespace Engine
