// Rings of petals and beads about a centre. They are drawn from the outside in, each over the last.
#pragma once

#include "content/art/sketch.h"

namespace Tindra::Content {

struct Rings {
    Vec2 center{0};
    float outer = 0;
    float inner = 0;  // With 0, a flower closes the middle.
    float step = 90;  // About how deep a ring of petals is.
    int symmetry = 8;
    int hue = 0;
};

void DrawRings(Sketch& sketch, const Rings& rings);

// A narrow ring with a small motif repeated along it.
void DrawBand(Sketch& sketch, const Rings& band);

// The subject on a plain ground within a frame. Nothing, when the picture has no subject.
void DrawMedallion(Sketch& sketch, float radius, int hue);

}  // namespace Tindra::Content
