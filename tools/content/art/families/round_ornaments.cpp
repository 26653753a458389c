/*
 * Paints round designs about the middle of the sheet: ring patterns, a wreath and a plate on a
 * cloth. They are built as discs and rings from the outside in, each smaller one covering the
 * middle of the last, so the order of fills is what makes the borders. Backgrounds are sized by
 * the half diagonal, because half the width would leave the corners bare.
 */
#include "content/art/families/families.h"
#include "content/art/motifs/plants.h"
#include "content/art/motifs/rings.h"

namespace Tindra::Content {
namespace {

void ForEachCorner(const Sketch& sketch, const std::function<void(int, Vec2)>& draw) {
    // The half step puts the four turns on the diagonals, where both signs are 1 or -1. Scaling by
    // half then hits the true corners even when the sheet is not square.
    AllAround(4, 0.5f, [&](int i, float turn) { draw(i, glm::sign(Polar(turn, 1)) * sketch.half); });
}

// Accents, or else flowers, with leaves between them.
void DrawGarland(Sketch& sketch, float radius) {
    const int count = sketch.design.accents.empty() ? 12 : 10;
    const Bloom bloom = AnyBloom(sketch.dice);
    const int hue = sketch.dice.Below(4);
    AllAround(count, 0.5f, [&](int, float turn) {
        for (const float side : {-1.0f, 1.0f}) {
            sketch.Fill(
                Blade(Petal::Almond, Polar(turn - 0.014f, radius), turn + 0.25f + side * 0.085f, 60, 12),
                sketch.palette.Toned(sketch.palette.leaf, side < 0 ? Tone::Full : Tone::Light));
        }
    });
    AllAround(count, 0, [&](int i, float turn) {
        // Twelve is even, so the two hues still alternate where flower 11 meets flower 0.
        if (sketch.design.accents.empty())
            return DrawFlower(sketch, bloom, Polar(turn, radius), 45, hue + i % 2);
        sketch.PlaceAccent(i, Polar(turn, radius), 106, turn);
    });
}

void DrawTablecloth(Sketch& sketch, int hue) {
    const Palette& palette = sketch.palette;
    const float pitch = sketch.dice.Between(78, 100);
    const float turn = sketch.dice.Pick({0.0f, 0.125f, 0.04f});
    const bool gingham = sketch.dice.Chance(0.6f);
    // The cloth may be turned, so it must cover the half diagonal. With half 500 by 500 and a
    // pitch of 100 that is 707 / 100, cut to 7, plus 1.
    const int reach = static_cast<int>(glm::length(sketch.half) / pitch) + 1;
    for (int row = -reach; row <= reach; ++row) {
        for (int column = -reach; column <= reach; ++column) {
            const auto fill = [&](const Shape& shape, Color color) {
                sketch.Fill(Placed(shape, {0, 0}, turn), color);
            };
            const Vec2 center = Vec2(column, row) * pitch;
            // Counts odd indices, giving 0, 1 or 2 as an index into the tones. The bit test yields
            // 1 for -1 too, where a remainder would yield -1 and index outside the array.
            const int threads = (row & 1) + (column & 1);
            const Shape square = Box(center, Vec2(pitch / 2 + 0.5f));
            if (gingham) {
                fill(square, palette.Hue(hue, std::array{Tone::Pale, Tone::Light, Tone::Full}[threads]));
                continue;
            }
            fill(square, palette.Hue(hue, threads == 1 ? Tone::Full : Tone::Light));
            if (threads == 1)
                fill(Scalloped(center, 4, pitch * 0.33f, pitch * 0.17f), palette.Hue(hue + 2, Tone::Pale));
        }
    }
}

}  // namespace

void DrawMandala(Sketch& sketch) {
    Dice& dice = sketch.dice;
    Rings rings{.outer = glm::length(sketch.half) + 10,
                .step = dice.Between(100, 125) / (0.55f + 0.45f * sketch.design.detail),
                .symmetry = dice.Pick({6, 8, 8, 10, 12}),
                .hue = dice.Below(4)};
    if (sketch.design.detail == 1 && dice.Chance(0.45f)) {
        // A whole mandala, with a quarter of another in each corner.
        sketch.Background(dice.Chance(0.5f) ? sketch.palette.deep : sketch.palette.paper);
        const Dice cornerDice = dice;
        ForEachCorner(sketch, [&](int, Vec2 corner) {
            // This rewinds sketch.dice, to which dice refers, so the four corners come out alike.
            dice = cornerDice;
            DrawRings(sketch, {.center = corner, .outer = 205, .symmetry = 8, .hue = rings.hue + 1});
        });
        // On a square sheet 1000 wide the corner patterns end 707 - 205 = 502 from the middle, so
        // a radius of 485 stays clear of them.
        rings.outer = 485;
        rings.step *= 0.85f;
    }
    DrawRings(sketch, rings);
}

void DrawWreath(Sketch& sketch) {
    Dice& dice = sketch.dice;
    // Accents force a garland, as it is the only part of the wreath that shows them.
    const bool garland = !sketch.design.accents.empty() || dice.Chance(0.5f);
    const float radius = garland ? 400 : dice.Between(305, 330);
    const int hue = dice.Below(4);
    DrawRings(sketch,
              {.outer = glm::length(sketch.half) + 10, .inner = radius + 30, .step = 118, .hue = hue});

    DrawBand(sketch, {.outer = radius + 30, .inner = radius, .hue = hue});
    sketch.Fill(Circle({0, 0}, radius), sketch.palette.paper);
    if (garland) DrawGarland(sketch, radius - 64);
    sketch.Place(sketch.design.subject, {0, 0}, garland ? 450 : 490);
}

void DrawPlate(Sketch& sketch) {
    const Palette& palette = sketch.palette;
    const int hue = sketch.dice.Below(4);
    const int lobes = sketch.dice.Pick({16, 20, 24});
    DrawTablecloth(sketch, hue);
    sketch.Fill(Scalloped({0, 0}, lobes, 468, 440), palette.paper);
    AllAround(lobes, 0,
              [&](int, float turn) { sketch.Fill(Circle(Polar(turn, 443), 10), palette.Hue(hue + 1)); });
    sketch.Fill(Circle({0, 0}, 422), palette.Hue(hue + 1, Tone::Dark));
    DrawRings(sketch, {.outer = 410, .inner = 335, .symmetry = 4, .hue = hue + 1});
    sketch.Fill(Circle({0, 0}, 335), palette.Hue(hue + 3, Tone::Pale));
    sketch.Fill(Circle({0, 0}, 318), palette.paper);
    sketch.Place(sketch.design.subject, {0, 0}, 480);
    if (sketch.design.accents.empty()) return;
    ForEachCorner(sketch, [&](int i, Vec2 corner) {
        // On a square sheet 1000 wide this is 566 from the middle. Less the disc's 86 that leaves
        // 480, just outside the plate's 468.
        const Vec2 center = corner - glm::sign(corner) * 100.0f;
        sketch.Fill(Circle(center, 86), palette.paper);
        sketch.PlaceAccent(i, center, 120);
    });
}

}  // namespace Tindra::Content
