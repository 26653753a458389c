/*
 * Paints three outdoor scenes from the back of the view to the front, so later fills cover what
 * stands behind them. Positions count from the middle of the sheet with y growing downwards, and
 * the ground is set from half.y so that it stays near the foot of a taller sheet. The helpers
 * share the one sketch.dice, so adding, dropping or moving a throw changes what follows it. With a
 * subject in the design, a scene gives up its own centrepiece and places the subject instead.
 */
#include "content/art/families/families.h"
#include "content/art/motifs/buildings.h"
#include "content/art/motifs/landscape.h"
#include "content/art/motifs/plants.h"

namespace Tindra::Content {
namespace {

// A snowy palette settles the matter before the dice are asked, so no throw is spent. Otherwise
// pines is the chance of a pine.
void DrawTree(Sketch& sketch, Vec2 foot, float height, float pines) {
    (sketch.palette.IsSnowy() || sketch.dice.Chance(pines) ? DrawPine : DrawRoundTree)(sketch, foot, height);
}

void DrawFlowerBed(Sketch& sketch) {
    int count = 0;
    // Nine places from -440 to 440, counted 0 to 8. With accents, places 1, 3, 5 and 7 ask for
    // accents 0 to 3 and the even ones keep their plants.
    for (float x = -440; x < 480; x += 110, ++count) {
        const Vec2 foot{x + sketch.dice.Around(10), sketch.half.y - sketch.dice.Between(4, 22)};
        if (count % 2 == 1 && !sketch.design.accents.empty()) {
            sketch.PlaceAccent(count / 2, foot - Vec2(0, 55), 105);
        } else if (sketch.palette.IsSnowy()) {
            DrawPine(sketch, foot, 80 + std::abs(x) * 0.2f + sketch.dice.Around(12));
        } else {
            DrawWildflower(sketch, foot, 70 + std::abs(x) * 0.14f + sketch.dice.Around(12),
                           sketch.dice.Below(4));
        }
    }
}

// A river or a lane that winds from the ridge to the foot of the sheet.
void DrawWindingWay(Sketch& sketch, const Ridge& ridge, float side) {
    const Palette& palette = sketch.palette;
    const Color color = sketch.dice.Chance(0.6f) ? palette.water : Lerp(palette.paper, palette.Hue(2), 0.4f);
    // Starts 40 above the crest. The clip to the hill cuts off the excess, so the way meets the
    // ridge without a gap.
    const float top = ridge.At(side * 150).y - 40;
    const float bends = sketch.dice.Between(0.9f, 1.3f);
    const auto bank = [&](float t, float offset) {
        return Vec2(side * (150 + (50 + 110 * t) * Wave(t * bends)) + offset * (22 + 130 * t),
                    std::lerp(top, sketch.half.y + 5, t));
    };
    sketch.FillWith(ridge.Below(sketch), palette.land, [&] {
        for (const auto& [width, tone] :
             {std::pair{1.3f, Tone::Pale}, {1.0f, Tone::Full}, {0.4f, Tone::Light}}) {
            // One bank is traced down and the other back up, by 1 - t, so the joined points run
            // round the outline instead of crossing it.
            sketch.Fill(Joined(Curve(80, [&](float t) { return bank(t, width); }),
                               Curve(80, [&](float t) { return bank(1 - t, -width); })),
                        palette.Toned(color, tone));
        }
    });
}

void DrawRainbow(Sketch& sketch, Vec2 center, float radius) {
    // Bands are 27 wide but step inwards by 26, so neighbours overlap by 1. From a radius of 470,
    // the first covers 443 to 470 and the last 313 to 340.
    for (const std::uint32_t rgb : {0xF26B6B, 0xFFA552, 0xFFDB66, 0x7FCF7A, 0x5DB5EB, 0x9A83E0}) {
        sketch.Fill(Sector(center, radius - 27, radius, -0.35f, 0.35f), Color::Hex(rgb));
        radius -= 26;
    }
}

void DrawPaving(Sketch& sketch, float top, bool canal) {
    const Palette& palette = sketch.palette;
    const Color stone = canal ? palette.water : Lerp(palette.paper, palette.deep, 0.3f);
    sketch.Fill(Box({0, top + 500}, {510, 500}), palette.Toned(stone, Tone::Dark));
    int row = 0;
    for (float y = top + 55; y < sketch.half.y + 20; y += 56, ++row) {
        // Stones are 110 wide on a pitch of 120, and odd rows shift by 60, which puts joints over
        // the middle of the stones below.
        for (float x = -560 + row % 2 * 60; x < 570; x += 120) {
            const Color color =
                palette.Toned(stone, sketch.dice.Pick({Tone::Full, Tone::Light, Tone::Light, Tone::Pale}));
            sketch.Fill(canal ? Blade(Petal::Almond, {x - 54, y}, 0.25f, 108, 16) : Box({x, y}, {55, 23}, 18),
                        color);
        }
    }
    sketch.Fill(Box({0, top + 11}, {510, 12}), palette.paper);
}

}  // namespace

void DrawMeadow(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const Palette& palette = sketch.palette;
    const float ground = sketch.half.y - 500;
    const float pines = dice.Pick({0.0f, 0.4f, 1.0f});
    const float side = dice.Side();
    const int hue = dice.Below(4);
    DrawHeavens(sketch, ground);
    // Before it is coloured, a subject stands out only against a plain middle distance.
    const bool busy = !sketch.HasSubject();
    // The chance comes before busy, so its throw is spent with or without a subject.
    if (dice.Chance(0.7f) && busy) DrawMountains(sketch, ground + 20);

    const Ridge far(dice, ground + 5, 30);
    DrawHill(sketch, far, Lerp(palette.land, palette.horizon, busy ? 0 : 0.35f), busy);
    for (float x = -450; x < 480; x += dice.Between(90, 220)) {
        // The subject is 570 wide in the middle, so far trees then keep more than 300 from the
        // centre line.
        if (busy || std::abs(x) > 300)
            DrawTree(sketch, far.At(x) + Vec2(0, 26), dice.Between(85, 115), pines);
    }

    const Ridge middle(dice, ground + 160, 30);
    if (sketch.HasSubject()) {
        DrawHill(sketch, middle, palette.land, false);
    } else {
        DrawWindingWay(sketch, middle, side);
        DrawCottage(sketch, middle.At(side * 10) + Vec2(0, 45), 135, hue + 1);
        const Vec2 plot = middle.At(-side * dice.Between(190, 240)) + Vec2(0, 130);
        dice.Chance(0.5f) ? DrawWindmill(sketch, plot, dice.Between(370, 430), hue)
                          : DrawCottage(sketch, plot, 290, hue);
    }
    for (const float x : {-1.0f, 1.0f}) {
        DrawTree(sketch, middle.At(x * dice.Between(410, 450)) + Vec2(0, 70), dice.Between(230, 310), pines);
    }
    if (sketch.HasSubject()) {
        DrawHill(sketch, Ridge(dice, ground + 330, 22), Lerp(palette.land, palette.leaf, 0.4f), false);
        // A square subject reaches 285 below its middle, to ground + 370, which is about 40 below
        // the crest of the hill painted just before it.
        sketch.Place(sketch.design.subject, {0, ground + 85}, 570);
    }
    DrawFlowerBed(sketch);
}

void DrawTown(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const float street = sketch.half.y - (sketch.HasSubject() ? 290 : 200);
    const int houses = dice.Pick({5, 6});
    const float width = 1000.0f / houses;
    // Counts storeys as if each were as high as a house is wide, less one. With half.y = 500, 5
    // houses and no subject that is 800 / 200 - 1 = 3, and the throw below adds 0 to 2.
    const int storeys = static_cast<int>((street + sketch.half.y) / width) - 1;
    int hue = dice.Below(4);
    DrawHeavens(sketch, street - 250);
    DrawHill(sketch, Ridge(dice, street - 280, 40), sketch.palette.land, false);
    for (int house = 0; house < houses; ++house) {
        // A step of 1 or 2 gives no two neighbours the same hue number.
        hue += dice.Pick({1, 1, 2});
        DrawTownHouse(sketch, {width * (house + 0.5f) - 500, street}, width,
                      storeys + dice.Below(sketch.HasSubject() ? 2 : 3), hue);
    }
    DrawPaving(sketch, street, !sketch.HasSubject());
    if (sketch.HasSubject()) return sketch.Place(sketch.design.subject, {0, sketch.half.y - 305}, 540);
    DrawSailingBoat(sketch, {dice.Around(300), sketch.half.y - 50}, 270, hue);
}

void DrawSky(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const float ground = sketch.half.y - 170;
    const float side = dice.Side();
    const int hue = dice.Below(4);
    DrawHeavens(sketch, ground);
    if (!sketch.palette.IsNight() && dice.Chance(0.4f)) {
        DrawRainbow(sketch, {dice.Around(80), ground + 20}, 470);
    } else {
        DrawMountains(sketch, ground + 70);
    }
    DrawHill(sketch, Ridge(dice, ground, 24), sketch.palette.land, true);
    const Ridge near(dice, ground + 105, 16);
    DrawHill(sketch, near, sketch.palette.land, false);
    for (float x = -440; x < 480; x += dice.Between(110, 170)) {
        const Vec2 foot = near.At(x) + Vec2(0, 42);
        dice.Chance(0.35f) ? DrawCottage(sketch, foot, 110, dice.Below(4))
                           : DrawTree(sketch, foot, dice.Between(95, 125), 0.4f);
    }
    DrawBalloon(sketch, {side * 385, dice.Between(130, 220)}, dice.Between(230, 280), hue + 1);
    DrawBalloon(sketch, {-side * 390, dice.Between(20, 120)}, dice.Between(190, 240), hue + 2);
    if (sketch.HasSubject()) return sketch.Place(sketch.design.subject, {0, -20}, 520);
    // Place and height scale with half.y, unlike those of the side balloons, so this one grows
    // with a taller sheet.
    DrawBalloon(sketch, {dice.Around(40), sketch.half.y * dice.Between(0.38f, 0.5f)},
                sketch.half.y * dice.Between(1.12f, 1.28f), hue);
}

}  // namespace Tindra::Content
