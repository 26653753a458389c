// The flat ground of a level: its meadows, waters, ways and fields, and what lies at each point.
#pragma once

#include "content/art/shapes.h"
#include "content/cut/surface.h"
#include "content/levels/level_recipe.h"

namespace Tindra::Content {

class Terrain final {
public:
    explicit Terrain(const LevelRecipe& recipe);

    // Beyond the level, what lies at its edge.
    Ground At(Vec2 point) const;

    // The context measures in world units.
    void Draw(cairo_t* context) const;

private:
    const LevelRecipe& _recipe;
    Surface _grounds;
};

void FillShape(cairo_t* context, const Shape& shape, Color color);
// Smooth at any size; the shapes of the pictures are made for much larger units.
Shape Oval(Vec2 center, Vec2 radii);

// A context that shows that area of a level on the whole surface.
Surface::Context DrawArea(Surface& surface, const Rect& area);

}  // namespace Tindra::Content
