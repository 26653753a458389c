// A component that puts something into each frame's draw list while it is active and enabled.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace Engine {

class DrawList;

// In the world a thing is seen through a camera; on the screen its world positions are the screen's pixels.
enum class DrawSpace : std::uint8_t { World, Screen };

class Drawable : public Component {
public:
    // Higher orders are drawn later, whatever their space; equal ones in tree order, the world first.
    int SortOrder() const { return _sortOrder; }
    void SetSortOrder(int order) { _sortOrder = order; }

    DrawSpace GetSpace() const { return _space; }
    void SetSpace(DrawSpace space) { _space = space; }

    // From 0 to 31. A camera sees the layers in its mask.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    virtual void Draw(DrawList& list) = 0;

protected:
    Drawable();

private:
    int _sortOrder = 0;
    int _layer = 0;
    DrawSpace _space = DrawSpace::World;
};

}  // namespace Engine
