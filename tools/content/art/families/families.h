// The kinds of ornament and scenery. Each fills the whole sheet, round the subject if there is one.
#pragma once

#include "content/art/sketch.h"

namespace Tindra::Content {

// Round ornaments.
void DrawMandala(Sketch& sketch);
void DrawWreath(Sketch& sketch);
void DrawPlate(Sketch& sketch);

// Panes and stones with seams between them.
void DrawGlass(Sketch& sketch);
void DrawMosaic(Sketch& sketch);

// Repeating patterns.
void DrawQuilt(Sketch& sketch);
void DrawTiles(Sketch& sketch);
void DrawFans(Sketch& sketch);
void DrawStamp(Sketch& sketch);    // For subjects that are square scenes.
void DrawSampler(Sketch& sketch);  // (detail + 1)² tiles with a disc on each: for tests.

// Flowers.
void DrawGarden(Sketch& sketch);
void DrawBouquet(Sketch& sketch);

// Figures made of ornament; they take no subject.
void DrawButterfly(Sketch& sketch);
void DrawPeacock(Sketch& sketch);
void DrawTreeOfLife(Sketch& sketch);
void DrawPaintedEgg(Sketch& sketch);
void DrawPaintedHeart(Sketch& sketch);
void DrawBauble(Sketch& sketch);
void DrawTeapot(Sketch& sketch);

// Scenery.
void DrawMeadow(Sketch& sketch);
void DrawTown(Sketch& sketch);
void DrawSky(Sketch& sketch);
void DrawSea(Sketch& sketch);
void DrawReef(Sketch& sketch);

}  // namespace Tindra::Content
