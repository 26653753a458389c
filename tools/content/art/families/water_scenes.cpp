/*
 * Paints a sea seen from the shore and a reef seen under water. Both go from back to front, and
 * much of the depth comes from covering: waves hide the foot of what floats, and sand hides the
 * roots of plants. Creatures are built from simple shapes scaled by a length or radius, so one
 * routine serves for small extras and for the centrepiece. Turns are fractions of a circle, with 0
 * pointing up and 0.25 to the right.
 */
#include <cmath>

#include "content/art/families/families.h"
#include "content/art/motifs/buildings.h"
#include "content/art/motifs/landscape.h"

namespace Tindra::Content {
namespace {

constexpr Color cSand = Color::Hex(0xF5D89A);

// A row of crests, each of nested arcs.
void DrawWaves(Sketch& sketch, float top, float radius, int row) {
    const Palette& palette = sketch.palette;
    const std::array tones = row % 2 ? std::array{Tone::Pale, Tone::Full, Tone::Dark}
                                     : std::array{Tone::Dark, Tone::Light, Tone::Full};
    // The straight top edge must stay hidden. Crests stand 1.6 radii apart, so they meet 0.4 of a
    // radius below top, while this box starts at 0.7 and fills the gaps further down.
    sketch.Fill(Box({0, top + radius * 0.7f + 500}, {510, 500}), palette.water);
    for (float x = -560 - sketch.dice.Between(0, radius); x < 500 + radius; x += radius * 1.6f) {
        for (int arc = 0; arc < 3; ++arc) {
            sketch.Fill(Circle({x, top + radius}, radius * std::array{1.0f, 0.84f, 0.56f}[arc]),
                        palette.Toned(palette.water, tones[arc]));
        }
    }
}

void DrawKelp(Sketch& sketch, Vec2 foot, float height, Color color) {
    const float phase = sketch.dice.Between(0, 1);
    const auto spine = [&](float t) { return foot + Vec2(20 * Wave(phase + t * height / 240), -height * t); };
    // Full width at the foot and a rounded end at the tip. The max guards the square root against
    // a t that rounding has carried just past 1.
    const auto halfWidth = [](float t) { return 25 * std::sqrt(std::max(0.0f, 1 - t * t)); };
    sketch.Fill(Ribbon(spine, halfWidth), color);
    sketch.Fill(
        Ribbon([&](float t) { return spine(t * 0.85f); }, [&](float t) { return halfWidth(t) * 0.33f; }),
        sketch.palette.Toned(color, Tone::Light));
}

void DrawCoral(Sketch& sketch, Vec2 foot, float height, int hue) {
    // Outer arms come first so that the longest, in the middle, lies on top.
    for (const int arm : {-2, 2, -1, 1, 0}) {
        const float length = height * (1 - 0.1f * std::abs(arm));
        sketch.Fill(Blade(Petal::Drop, foot, arm * 0.075f, length, height * 0.16f),
                    sketch.palette.Hue(hue, arm & 1 ? Tone::Light : Tone::Full));
        sketch.Fill(Circle(foot + Polar(arm * 0.075f, length * 0.78f), height * 0.065f),
                    sketch.palette.Hue(hue, Tone::Pale));
    }
}

void DrawFish(Sketch& sketch, Vec2 center, float length, float facing, int hue) {
    constexpr float cLargeFish = 250;
    const Palette& palette = sketch.palette;
    const float tilt = sketch.dice.Around(0.03f);
    const float plump = sketch.dice.Between(0.85f, 1.2f);
    const bool large = length > cLargeFish;
    const auto place = [&](const Shape& shape) {
        // Fish are described facing right in a space about 400 long. A facing of -1 mirrors them,
        // and plump stretches only their height.
        return Placed(shape, center, tilt, Vec2(facing, plump) * length / 400.0f);
    };
    const auto fin = [&](Vec2 base, float turn, float size, int rays) {
        for (int ray = 0; ray < rays; ++ray) {
            // Rays fan out evenly about turn: five of them reach 0.08 of a circle to either side,
            // and a single one points straight along it.
            sketch.Fill(place(Blade(Petal::Drop, base, turn + (ray - (rays - 1) / 2.0f) * 0.2f / rays, size,
                                    size * 0.9f / (rays + 1))),
                        palette.Hue(hue + 1, ray % 2 ? Tone::Light : Tone::Full));
        }
    };
    fin({-105, 0}, 0.75f, 130, large ? 5 : 2);
    fin({40, -40}, 0.92f, 125, large ? 5 : 1);
    if (large) fin({30, 50}, 0.58f, 100, 3);
    sketch.FillWith(place(Blade(Petal::Drop, {-150, 0}, 0.25f, 350, 100)), palette.Hue(hue), [&] {
        // Scales are laid from tail to head. In each column the box in the body's colour covers
        // the front of the circles and leaves their rear edges showing, then the next column
        // overlaps it. Small fish skip the loop and get one plain band.
        for (int column = 0; large && column < 6; ++column) {
            for (float y = -120 + column % 2 * 24; y < 130; y += 48) {
                sketch.Fill(place(Circle({-70.0f + column * 32, y}, 27)),
                            palette.Hue(hue + column / 2 * 2,
                                        std::array{Tone::Dark, Tone::Light, Tone::Pale}[column % 3]));
            }
            sketch.Fill(place(Box({-45.0f + column * 32, 0}, {25, 130})), palette.Hue(hue));
        }
        if (!large) sketch.Fill(place(Box({10, 0}, {30, 130})), palette.paper);
        sketch.Fill(place(Circle({235, 0}, 145)), palette.Hue(hue, Tone::Light));
    });
    // Sends a single point through the same placing as the body. The eye is then drawn as a true
    // circle there, where placing the circle itself would flatten it with plump.
    const Vec2 eye = place({{142, -18}}).front();
    if (large) sketch.Fill(Circle(eye, length * 0.052f), Color::White());
    // A floor of 6 keeps the eye visible on small fish: a length of 150 would give only 4.2.
    sketch.Fill(Circle(eye, std::max(6.0f, length * 0.028f)), palette.deep);
}

void DrawJellyfish(Sketch& sketch, Vec2 center, float radius, int hue) {
    const Palette& palette = sketch.palette;
    for (int arm = -2; arm <= 2; ++arm) {
        const float length = radius * (2 - 0.25f * std::abs(arm));
        const auto spine = [&](float t) {
            return center + radius * Vec2(arm * (0.3f + 0.1f * t) + 0.09f * Wave(1.6f * t), 0) +
                   Vec2(0, length * t);
        };
        sketch.Fill(
            Ribbon(spine, [&](float t) { return radius * 0.11f * std::sqrt(std::max(0.0f, 1 - t * t * t)); }),
            palette.Hue(hue + 1, arm & 1 ? Tone::Light : Tone::Full));
    }
    // The frills cover the tops of the arms, and the bell painted next covers the upper half of
    // the frills.
    for (int frill = -2; frill <= 2; ++frill)
        sketch.Fill(Circle(center + Vec2(frill * radius * 0.4f, 0), radius * 0.22f),
                    palette.Hue(hue, Tone::Dark));
    for (int panel = 0; panel < 3; ++panel) {
        sketch.Fill(Blade(Petal::Round, center, 0, radius, radius * (1.02f - 0.38f * panel)),
                    palette.Hue(hue, std::array{Tone::Full, Tone::Light, Tone::Pale}[panel]));
    }
}

void DrawWater(Sketch& sketch) {
    constexpr int cShades = 6;
    const Color shallow = sketch.palette.Toned(sketch.palette.water, Tone::Pale);
    const bool shafts = sketch.dice.Chance(0.5f);
    const Vec2 sun{sketch.dice.Around(350), -sketch.half.y - 260};
    sketch.Background(shafts ? sketch.palette.water : shallow);
    for (int shade = 1; shade < cShades; ++shade) {
        const float down = static_cast<float>(shade) / cShades;
        const float spread = 0.125f * (1 - down);
        // Shafts are nested wedges from a sun above the sheet, each narrower and paler than the
        // last, so the light gathers in the middle. Otherwise each ridge fills down to the foot
        // over the one before and is deeper in colour, with levels from -0.75 to 0.45 of half.y.
        sketch.Fill(shafts ? Sector(sun, 0, 2000, 0.5f - spread, 0.5f + spread)
                           : Ridge(sketch.dice, sketch.half.y * (1.8f * down - 1.05f), 22).Below(sketch),
                    Lerp(shallow, sketch.palette.water, shafts ? 1 - down : down * 1.15f));
    }
}

void DrawBubbles(Sketch& sketch, Vec2 from) {
    for (int bubble = 0; bubble < 4; ++bubble) {
        sketch.Fill(Circle(from + Vec2(sketch.dice.Around(24), -52.0f * bubble), 10 + 3.5f * bubble),
                    sketch.palette.Toned(sketch.palette.water, Tone::Pale));
    }
}

void DrawSeabed(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const Palette& palette = sketch.palette;
    const Ridge dune(dice, sketch.half.y - 150, 22);
    for (const float x : {-465.0f, 465.0f, -395.0f, 395.0f, -320.0f, 320.0f}) {
        // Kelp stands 30 below the crest and is painted before the dune, which then hides its
        // foot. Both use the same Ridge, so they agree on where the crest is.
        DrawKelp(sketch, dune.At(x) + Vec2(0, 30), std::abs(x) * dice.Between(0.6f, 1.15f),
                 dice.Chance(0.5f) ? palette.leaf : palette.land);
    }
    DrawHill(sketch, dune, cSand, false);
    int hue = dice.Below(4);
    for (float x = -400; x < 450; x += 200) {
        DrawCoral(sketch, {x + dice.Around(22), sketch.half.y - dice.Between(45, 70)},
                  100 + std::abs(x) * 0.12f + dice.Around(14), ++hue);
    }
    // This nearer strip of sand goes over the feet of the coral, so it has to follow the loop
    // above.
    sketch.Fill(Ridge(dice, sketch.half.y - 78, 8).Below(sketch), Lerp(cSand, palette.Hue(1), 0.25f));
    for (int find = 0; find < 7; ++find) {
        const Vec2 place{find * 140 - 420 + dice.Around(20), sketch.half.y - 38};
        if (find % 2 == 0) {
            sketch.Fill(Ellipse(place, {dice.Between(26, 38), 18}), palette.Hue(++hue, Tone::Pale));
        } else {
            sketch.Fill(Star(place - Vec2(0, 8), 5, 42, 19, dice.Between(0, 1)), palette.Hue(++hue));
        }
    }
}

}  // namespace

void DrawSea(Sketch& sketch) {
    constexpr int cRows = 6;
    constexpr int cRowsBehind = 3;
    Dice& dice = sketch.dice;
    const float horizon = sketch.half.y - 430;
    const float side = dice.Side();
    const int hue = dice.Below(4);
    DrawHeavens(sketch, horizon);
    if (dice.Chance(0.5f)) DrawMountains(sketch, horizon + 70);
    sketch.Fill(Box({0, horizon + 500}, {510, 500}), sketch.palette.Toned(sketch.palette.water, Tone::Light));
    DrawSailingBoat(sketch, {side * dice.Between(330, 400), horizon + 32}, dice.Between(170, 210), hue + 1);
    for (int row = 0; row < cRows; ++row) {
        // Rows start 28, 80, 140, 208, 284 and 368 below the horizon. The growing gaps make the
        // nearer waves seem closer.
        const float top = horizon + 28 + row * (48 + row * 4.0f);
        // The centrepiece goes in just before row 3, so three rows lie behind it and three wash
        // over its foot. A square subject reaches 90 below that row's top.
        if (row == cRowsBehind && sketch.HasSubject()) {
            sketch.Place(sketch.design.subject, {0, top - 190}, 560);
        } else if (row == cRowsBehind && dice.Chance(0.5f)) {
            DrawLighthouse(sketch, {-side * dice.Between(60, 190), top - 85}, dice.Between(520, 600), hue);
        } else if (row == cRowsBehind) {
            DrawSailingBoat(sketch, {-side * dice.Between(30, 120), top + 10}, dice.Between(560, 640), hue);
        }
        DrawWaves(sketch, top, 62 + row * 11.0f, row);
    }
}

void DrawReef(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const float facing = dice.Side();
    const int hue = dice.Below(4);
    DrawWater(sketch);
    DrawSeabed(sketch);
    DrawBubbles(sketch, {facing * dice.Between(330, 430), -130});
    DrawJellyfish(sketch, {-facing * dice.Between(370, 410), dice.Between(130, 190) - sketch.half.y}, 68,
                  hue + 1);
    for (int fish = 0; fish < 3; ++fish) {
        // The three small fish swim in a line near the top, 235 apart before the throw. Below 250
        // in length, they are drawn in the simpler style.
        const Vec2 center{facing * (fish * 235 - 140 + dice.Around(15)),
                          dice.Between(65, 135) - sketch.half.y};
        DrawFish(sketch, center, dice.Between(135, 180), facing, hue + fish);
    }
    if (sketch.HasSubject()) return sketch.Place(sketch.design.subject, {0, -10}, 560);
    switch (dice.Below(3)) {
        case 0: DrawFish(sketch, {facing * 20, -20}, 580, facing, hue); break;
        case 1: DrawJellyfish(sketch, {0, -110}, 195, hue); break;
        default:
            // The pair face opposite ways. The lower and larger fish comes second, so it lies in
            // front if they overlap.
            DrawFish(sketch, {facing * 10, -160}, 360, -facing, hue);
            DrawFish(sketch, {facing * 70, 130}, 390, facing, hue + 2);
    }
}

}  // namespace Tindra::Content
