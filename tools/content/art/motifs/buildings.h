// Things that people have built. Each stands on `foot`, the middle of its base.
#pragma once

#include "content/art/sketch.h"

namespace Tindra::Content {

void DrawCottage(Sketch& sketch, Vec2 foot, float width, int hue);
void DrawWindmill(Sketch& sketch, Vec2 foot, float height, int hue);
void DrawTownHouse(Sketch& sketch, Vec2 foot, float width, int storeys, int hue);
void DrawLighthouse(Sketch& sketch, Vec2 foot, float height, int hue);
void DrawSailingBoat(Sketch& sketch, Vec2 foot, float height, int hue);
void DrawBalloon(Sketch& sketch, Vec2 foot, float height, int hue);

}  // namespace Tindra::Content
