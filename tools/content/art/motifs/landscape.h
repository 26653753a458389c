// Skies, hills and mountains.
#pragma once

#include "content/art/sketch.h"

namespace Tindra::Content {

// A line that rolls gently across the sheet.
class Ridge final {
public:
    Ridge(Dice& dice, float level, float swell);

    Vec2 At(float x) const;

    // Everything from the line, lowered by `drop`, to the foot of the sheet.
    Shape Below(const Sketch& sketch, float drop = 0) const;

private:
    float _level;
    float _swell;
    float _wavelength;
    float _phase;
};

// Covers the sheet: bands, rays or halos, a sun or a moon, and clouds or stars above `horizon`.
void DrawHeavens(Sketch& sketch, float horizon);

void DrawCloud(Sketch& sketch, Vec2 foot, float width);
void DrawMountains(Sketch& sketch, float foot);

// A hill divided into fields, or along its contours.
void DrawHill(Sketch& sketch, const Ridge& ridge, Color color, bool fields);

}  // namespace Tindra::Content
