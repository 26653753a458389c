/*
 * Paints large flat shapes around an origin in the middle of the sheet, with y growing downwards.
 * Later shapes cover earlier ones, so the wallpaper, which repaints the whole background, has to
 * come before anything else.
 */
#include "content/art/motifs/backdrops.h"

#include "content/art/motifs/plants.h"

namespace Tindra::Content {

void DrawWallpaper(Sketch& sketch, int hue) {
    const Palette& palette = sketch.palette;
    const Color stripe = palette.Hue(hue, Tone::Pale);
    sketch.Background(palette.paper);
    switch (sketch.dice.Below(3)) {
        case 0:
            for (float x = -500; x < 550; x += 125) sketch.Fill(Box({x, 0}, {30, sketch.half.y}), stripe);
            break;
        case 1:
            AllAround(14, 0, [&](int, float turn) {
                // Each ray takes 1/28 of a turn, half the 1/14 between rays, so rays and gaps are
                // equally wide.
                sketch.Fill(Sector({0, -80}, 0, 1400, turn, turn + 1.0f / 28), stripe);
            });
            break;
        default:
            sketch.Background(palette.Hue(hue));
            sketch.Fill(Arch({0, sketch.half.y}, 480, 2 * sketch.half.y - 20), palette.Hue(hue, Tone::Light));
            // 28 less in both half-width and height than the arch behind, which leaves an even
            // rim.
            sketch.Fill(Arch({0, sketch.half.y}, 452, 2 * sketch.half.y - 48), stripe);
    }
}

void DrawTable(Sketch& sketch, int hue) {
    const Palette& palette = sketch.palette;
    const float table = sketch.half.y - 130;
    for (int plank = -6; plank < 6; ++plank) {
        const float x = plank * 90.0f;
        sketch.Fill(
            {{x, table}, {x + 91, table}, {(x + 91) * 1.3f, sketch.half.y}, {x * 1.3f, sketch.half.y}},
            palette.Hue(hue, plank & 1 ? Tone::Light : Tone::Full));
    }
}

void DrawCornerPosies(Sketch& sketch, int hue) {
    const Bloom bloom = AnyBloom(sketch.dice);
    AllAround(4, 0.5f, [&](int i, float turn) {
        // The four turns are diagonals, so their signs pick the corners, each 88 in from both
        // edges.
        const Vec2 center = glm::sign(Polar(turn, 1)) * (sketch.half - 88.0f);
        for (const float side : {-1.0f, 1.0f}) {
            DrawSprig(sketch, center, turn + side * 0.345f, 235, sketch.palette.leaf);
            DrawLeaf(sketch, center, turn + side * 0.17f, 125, sketch.palette.leaf);
        }
        DrawFlower(sketch, bloom, center, 80, hue + i % 2);
    });
}

}  // namespace Tindra::Content
