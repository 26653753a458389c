// The base of the layouts that place an object's active children.
#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"
#include "engine/ui/layout/layout_controller.h"

namespace Engine {

// Children are anchored to the group's top left corner, and keep their pivots, scales and rotations.
class LayoutGroup : public LayoutController, public ILayoutSource {
public:
    const Padding& GetPadding() const { return _padding; }
    void SetPadding(const Padding& padding);

    void Settle() override;
    bool IsStale() const override;

protected:
    explicit LayoutGroup(const Padding& padding) : _padding(padding) {}

    std::vector<Object*> Items() const;
    // The group's rectangle less its padding.
    Vec2 InnerSize() const;
    // The offset counts rightwards and downwards from the top left corner inside the padding.
    void Place(Object& item, Vec2 offset, Vec2 size) const;

private:
    struct SettledItem {
        Handle<Object> object;
        Vec2 size;
    };

    void OnChildrenChanged() override;

    Padding _padding;
    std::vector<SettledItem> _settled;
};

}  // namespace Engine
