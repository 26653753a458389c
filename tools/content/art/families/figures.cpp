/*
 * Draws a butterfly, a peacock and a tree of life from back to front: first a backdrop, then parts
 * that later ones partly cover. The dice are one stream shared through the sketch, so adding,
 * dropping or moving a throw changes what a seed gives from there on. Angles are in turns, with 0
 * pointing up and y growing downwards. Each figure throws a base hue first and counts its other
 * hues on from it.
 */
#include <algorithm>
#include <cmath>

#include "content/art/families/families.h"
#include "content/art/motifs/backdrops.h"
#include "content/art/motifs/landscape.h"
#include "content/art/motifs/plants.h"

namespace Tindra::Content {
namespace {

// A right wing, as a fan of cells from the body.
struct Wing {
    float from = 0;  // Turns.
    float to = 0;
    float length = 0;
    float skew = 0;  // Below 1 the wing is longest towards `from`.
    int cells = 0;
    // How far the rim bulges past `length` in the middle of each cell, as a share of `length`.
    float ripple = 0;
    int hue = 0;

    // `across` runs from one edge to the other, `out` from the body to the rim.
    Vec2 At(float across, float out) const {
        // Rounding can take the sine just below zero at the far edge, where the fractional power
        // would give NaN, hence the max. The sine peaks where across^skew is 0.5: at 0.34 for a
        // skew of 0.65, at 0.67 for 1.7.
        const float swell = std::pow(std::max(0.0f, std::sin(cPi * std::pow(across, skew))), 0.3f);
        return Polar(std::lerp(from, to, across), out * length * (0.3f + 0.7f * swell));
    }
};

void DrawWing(Sketch& sketch, const Wing& wing, float side) {
    const Palette& palette = sketch.palette;
    // A side of -1 mirrors the right wing, so both wings come from the same numbers.
    const auto fill = [&](const Shape& shape, Color color) {
        sketch.Fill(Placed(shape, {0, 20}, 0, {side, 1}), color);
    };
    const auto rim = [&](float t) {
        return wing.At(t, 1 + wing.ripple * std::abs(std::sin(cPi * t * wing.cells)));
    };
    // The dark ground for the whole wing, which stays visible as seams between the panes.
    fill(Joined(Curve(240, rim), {{0, 0}}), palette.deep);
    for (int cell = 0; cell < wing.cells; ++cell) {
        // The cells share 94 percent of the wing and leave 3 percent dark at either edge: with 5
        // cells, cell 0 runs from 0.03 to 0.218.
        const auto across = [&](float t) { return 0.03f + 0.94f * (cell + t) / wing.cells; };
        const auto pane = [&](float out, float margin) {
            const auto tip = [&](float t) {
                return wing.At(across(std::lerp(margin, 1 - margin, t)),
                               out * (0.9f + 0.1f * std::sqrt(4 * t * (1 - t))));
            };
            return Joined(Curve(30, tip), {wing.At(across(0.5f), 0.12f)});
        };
        // The panes have the same margin but get shorter, so each leaves only an outer band of the
        // one before. The dot at 0.73 sits in the band between 0.64 and 0.83.
        fill(pane(0.83f, 0.07f), palette.Hue(wing.hue));
        fill(pane(0.64f, 0.07f), palette.Hue(wing.hue, Tone::Pale));
        fill(pane(0.5f, 0.07f), palette.Hue(wing.hue + 1 + cell % 2));
        fill(Circle(wing.At(across(0.5f), 0.73f), wing.length * 0.032f), palette.paper);
        if (cell > 0 && cell + 1 < wing.cells)
            fill(Circle(wing.At(across(0.5f), 0.925f), wing.length * 0.038f),
                 palette.Hue(wing.hue + 2, Tone::Light));
    }
}

// The blade covers only the last 4.4 half-widths before the tip, which lies `length` from the
// root. `halfWidth` must exceed 10, as the inner blade is 10 narrower; the smallest that
// DrawPeacock passes is about 33, from 290 * 1.5 / 13.
void DrawFeather(Sketch& sketch, Vec2 root, float turn, float length, float halfWidth, Petal petal, int hue) {
    const Palette& palette = sketch.palette;
    const Vec2 eye = root + Polar(turn, length - halfWidth * 1.55f);
    const Vec2 base = root + Polar(turn, length - halfWidth * 4.4f);
    sketch.Fill(Blade(Petal::Drop, base, turn, halfWidth * 4.4f, halfWidth), palette.Hue(hue, Tone::Dark));
    // Starting 30 further out and 40 shorter, it ends 10 short of the tip, which matches the rim
    // of 10 at the sides.
    sketch.Fill(Blade(Petal::Drop, base + Polar(turn, 30), turn, halfWidth * 4.4f - 40, halfWidth - 10),
                palette.Hue(hue, Tone::Light));
    sketch.Fill(Blade(petal, eye - Polar(turn, halfWidth * 0.9f), turn, halfWidth * 1.9f, halfWidth * 0.56f),
                palette.Hue(hue + 2));
    sketch.Fill(Circle(eye + Polar(turn, halfWidth * 0.15f), halfWidth * 0.28f), palette.deep);
}

// Offsets are for a bird that faces right; one throw mirrors it all. The order hides the joins:
// the trunk covers the tops of the legs, and the head covers the roots of crown and beak and the
// end of the neck.
void DrawPeacockBody(Sketch& sketch, Vec2 root) {
    constexpr Color cPlumage = Color::Hex(0x2563C9);
    constexpr Color cBeak = Color::Hex(0xFFB020);
    const Palette& palette = sketch.palette;
    const float facing = sketch.dice.Side();
    const auto fill = [&](const Shape& shape, Color color) {
        sketch.Fill(Placed(shape, root, 0, {facing, 1}), color);
    };
    for (const float side : {-1.0f, 1.0f}) {
        fill(Box({side * 28, 150}, {6, 50}), cBeak);
        fill(Box({side * 34, 198}, {24, 6}, 6), cBeak);
        fill(Blade(Petal::Almond, {side * 50, -50}, 0.5f - side * 0.04f, 190, 44),
             palette.Toned(cPlumage, Tone::Dark));
    }
    for (int plume = -1; plume <= 1; ++plume)
        fill(Blade(Petal::Drop, {4, -222}, plume * 0.08f - 0.03f, 78, 12), palette.paper);
    fill(Blade(Petal::Spike, {40, -200}, 0.28f, 52, 16), cBeak);
    fill(Ribbon([](float t) { return Vec2(12 * Wave(t * 0.8f + 0.4f), -200 * t); },
                [](float t) { return 26 + 42 * (1 - t) * (1 - t); }),
         cPlumage);
    fill(Circle({14, -202}, 38), cPlumage);
    fill(Ellipse({0, 35}, {76, 98}), cPlumage);
    for (const Vec2 scale : {Vec2(0, -20), Vec2(-24, 20), Vec2(24, 20), Vec2(0, 62)}) {
        fill(Blade(Petal::Round, scale, 0.5f, 32, 18), palette.Toned(cPlumage, Tone::Pale));
    }
    fill(Circle({22, -208}, 17), Color::White());
    fill(Circle({24, -208}, 7), palette.deep);
}

}  // namespace

void DrawButterfly(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const Palette& palette = sketch.palette;
    const int hue = dice.Below(4);
    DrawWallpaper(sketch, hue + 3);
    DrawCornerPosies(sketch, hue + 1);
    // Both wings are thrown before the loop over the sides, so left and right match. They overlap
    // between 0.24 and 0.275 of a turn, where the fore wing, drawn second, lies on top.
    const Wing hind{0.24f,
                    0.49f,
                    dice.Between(350, 400),
                    dice.Between(1, 1.7f),
                    dice.Pick({5, 6}),
                    dice.Between(0.02f, 0.08f),
                    hue + dice.Below(2)};
    const Wing fore{0.05f,
                    0.275f,
                    dice.Between(470, 510),
                    dice.Between(0.65f, 1),
                    dice.Pick({5, 6, 7}),
                    dice.Between(0, 0.04f),
                    hue};
    for (const float side : {-1.0f, 1.0f}) {
        DrawWing(sketch, hind, side);
        DrawWing(sketch, fore, side);
        const auto feeler = [&](float t) { return Vec2(side * (8 + 62 * t * t), -120 - 200 * t); };
        sketch.Fill(Ribbon(feeler, [](float) { return 4.5f; }), palette.deep);
        sketch.Fill(Circle(feeler(1), 15), palette.Hue(hue + 1, Tone::Dark));
    }
    // From the tail up, so that each segment lies over the one below: they are 34 apart but 64
    // high.
    for (int segment = 5; segment >= 0; --segment) {
        sketch.Fill(Ellipse({0, 50 + 34.0f * segment}, {33 - 3.0f * segment, 32}),
                    palette.Hue(hue + 2, segment % 2 ? Tone::Light : Tone::Dark));
    }
    sketch.Fill(Ellipse({0, -20}, {38, 70}), palette.Hue(hue + 2));
    sketch.Fill(Circle({0, -105}, 33), palette.Hue(hue + 2, Tone::Dark));
}

void DrawPeacock(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const Vec2 root{0, 190};
    const int hue = dice.Below(4);
    const int rows = dice.Pick({3, 4});
    const int outermost = dice.Pick({13, 15, 17});
    const int shift = dice.Below(2);
    const Petal eye = dice.Pick({Petal::Almond, Petal::Drop, Petal::Kite});
    DrawHeavens(sketch, 200);
    DrawHill(sketch, Ridge(dice, 280, 14), sketch.palette.land, false);
    for (const float x : {-430.0f, -310.0f, -190.0f, 190.0f, 310.0f, 430.0f})
        DrawWildflower(sketch, {x, sketch.half.y - 12}, dice.Between(80, 110), dice.Below(4));
    sketch.Fill(Sector(root, 0, 400, -0.26f, 0.26f), sketch.palette.deep);
    // The longest row comes first and shorter ones lie over it: 4 rows have lengths 490, 415, 340
    // and 265.
    for (int row = 0; row < rows; ++row) {
        const float length = 490 - 300.0f * row / rows;
        // Taking off `row % 2` makes the counts odd and even by turns, which sets one row in the
        // gaps of the last: 13 gives 13, 10, 9 and 6. No count falls below 6, so `count - 1` is
        // never zero.
        const int count = outermost - 2 * row - row % 2;
        for (int feather = 0; feather < count; ++feather) {
            const float turn = 0.54f * feather / (count - 1) - 0.27f;
            DrawFeather(sketch, root, turn, length, length * 1.5f / count, eye, hue + row * shift);
        }
    }
    DrawPeacockBody(sketch, root);
}

void DrawTreeOfLife(Sketch& sketch) {
    constexpr Color cBark = Color::Hex(0x7A4B35);
    constexpr int cBoughs = 7;
    constexpr int cMiddleBough = cBoughs / 2;
    Dice& dice = sketch.dice;
    const Palette& palette = sketch.palette;
    const Vec2 heart{0, -85};
    const int hue = dice.Below(4);
    const Bloom bloom = dice.Pick({Bloom::Daisy, Bloom::Blossom, Bloom::Dahlia, Bloom::Rose});
    const bool greenLeaves = dice.Chance(0.5f);
    DrawWallpaper(sketch, hue);
    sketch.Fill(Scalloped(heart, dice.Pick({12, 16, 20}), 402, 375), palette.Hue(hue + 1, Tone::Dark));
    // The throw stands before the test for night, so it is made with either kind of palette and
    // later throws stay the same.
    sketch.Fill(Circle(heart, 362), dice.Chance(0.5f) && !palette.IsNight()
                                        ? palette.Toned(palette.zenith, Tone::Pale)
                                        : palette.paper);
    DrawHill(sketch, Ridge(dice, 340, 16), palette.land, true);

    std::vector<std::function<Vec2(float)>> boughs;
    for (int bough = 0; bough < cBoughs; ++bough) {
        const float turn = (bough - cMiddleBough) * 0.092f + dice.Around(0.008f);
        // Outer boughs leave the trunk lower, at about y 153 against 70 for the middle one. Both
        // lie below the trunk's top at 60, so the trunk covers the forks.
        const Vec2 fork{0, 70 + 150 * std::abs(turn) * 2};
        const Vec2 bend = Vec2(dice.Around(40) + turn * 200, fork.y - 190);
        // A flower of radius 46 on a tip 305 out reaches 351, still within the disc of 362.
        const Vec2 tip = heart + Polar(turn, dice.Between(285, 305));
        // The points are captured by value because they are gone when the boughs are drawn. The
        // nested Lerp calls make a quadratic Bézier curve from fork to tip, pulled towards `bend`.
        boughs.emplace_back([=](float t) {
            return Engine::Lerp(Engine::Lerp(fork, bend, t), Engine::Lerp(bend, tip, t), t);
        });
    }
    int leaf = 0;
    for (const auto& bough : boughs) {
        for (const float along : {0.52f, 0.68f, 0.83f}) {
            // A small step along the bough gives its direction; atan2 takes x before -y to match
            // turns that start from up.
            const Vec2 way = bough(along + 0.01f) - bough(along);
            const float turn = std::atan2(way.x, -way.y) / (2 * cPi);
            for (const float side : {-1.0f, 1.0f}) {
                // `leaf / 2 % 3` gives 0, 0, 1, 1, 2, 2, so a pair shares a hue, and with three
                // pairs to a bough each bough starts again at `hue`.
                DrawLeaf(sketch, bough(along), turn + side * 0.125f, 34 + 66 * along,
                         greenLeaves ? palette.leaf : palette.Hue(leaf / 2 % 3 + hue));
                ++leaf;
            }
        }
    }
    for (const auto& bough : boughs)
        sketch.Fill(Ribbon(bough, [](float t) { return 4.5f + 17 * (1 - t) * (1 - t); }), cBark);
    const auto trunk = [](float t) { return Vec2(0, 430 - 370 * t); };
    // The sixth power keeps the flare near the roots: the half-width is 102 at the ground, about
    // 43 at t = 0.3 and 22 at the top.
    sketch.Fill(Ribbon(trunk, [](float t) { return 22 + 20 * (1 - t) + 60 * std::pow(1 - t, 6.0f); }), cBark);
    sketch.Fill(Blade(Petal::Almond, {0, 400}, 0, 230, 13), palette.Toned(cBark, Tone::Light));
    for (std::size_t i = 0; i < boughs.size(); ++i)
        DrawFlower(sketch, bloom, boughs[i](1), 46, hue + static_cast<int>(i % 2));
    for (const float x : {-420.0f, -300.0f, -180.0f, 180.0f, 300.0f, 420.0f})
        DrawWildflower(sketch, {x, sketch.half.y - 12}, dice.Between(80, 120), dice.Below(4));
}

}  // namespace Tindra::Content
