// Draws the graphics below its object in tree order, and offers them to the pointer.
#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace Engine {

// The world positions of everything on a canvas are window pixels from the bottom left, like the pointer's.
// Disabling a canvas hides all below it, which stays active and keeps its layout.
class Canvas final : public Drawable {
public:
    // Inside another canvas, giving a sort order overrides the sorting.
    explicit Canvas(std::optional<int> sortOrder = {});

    // A nested canvas is drawn in its place in the tree, unless it overrides the sorting: then it is drawn
    // by its own sort order, free of the clips above it.
    bool OverridesSorting() const { return _overridesSorting; }

    Canvas& RootCanvas();

    // False for a hidden canvas, and for one that the canvas above it draws.
    bool DrawsItself() const;
    void Draw(DrawList& list) override;

private:
    void OnCreate() override;

    bool _overridesSorting;
};

// False below a disabled canvas or a wholly transparent group, and for an inactive object.
bool IsShownOnCanvas(const Object& object);

}  // namespace Engine
