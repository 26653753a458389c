// Leaves, flowers and trees.
#pragma once

#include "content/art/sketch.h"

namespace Tindra::Content {

enum class Bloom { Daisy, Dahlia, Rose, Blossom, Sunflower, Lotus };

Bloom AnyBloom(Dice& dice);

// Seen from the front. Small ones are plainer, so that their petals can still be tapped.
void DrawFlower(Sketch& sketch, Bloom bloom, Vec2 center, float radius, int hue);

void DrawLeaf(Sketch& sketch, Vec2 base, float turn, float length, Color color);

// A stem with pairs of leaves.
void DrawSprig(Sketch& sketch, Vec2 base, float turn, float length, Color color);

// A flower on its stem, growing from `foot`.
void DrawWildflower(Sketch& sketch, Vec2 foot, float height, int hue);

void DrawRoundTree(Sketch& sketch, Vec2 foot, float height);
void DrawPine(Sketch& sketch, Vec2 foot, float height);

}  // namespace Tindra::Content
