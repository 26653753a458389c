/*
 * Paints an egg, a heart, a bauble and a teapot, decorated with bands that sag as if round a solid
 * body. A figure gives its outline to PaintWithRim, which lays a dark copy beneath and lets
 * PaintInBands stack friezes inside the outline; the heart may have rings instead. Handles, caps
 * and lids are drawn before or after the body according to which should hide the join. Throws come
 * from the sketch's shared dice, so their order matters.
 */
#include <cmath>

#include "content/art/families/families.h"
#include "content/art/motifs/backdrops.h"
#include "content/art/motifs/plants.h"
#include "content/art/motifs/rings.h"

namespace Tindra::Content {
namespace {

// Half the width of a band; a shape painted in bands must not be wider.
constexpr float cReach = 480;

// One painted band, sagging as if it went round something.
struct Frieze {
    // The height on the sheet of the band's upper edge at x = 0, where it hangs lowest.
    float top = 0;
    float height = 0;
    int hue = 0;

    // y grows downwards, so subtracting lifts the ends: by about 35 at x = 300 and 89 at 480.
    Vec2 Bent(Vec2 point) const { return {point.x, point.y + top - point.x * point.x / 2600}; }
    Shape Bent(Shape shape) const {
        for (Vec2& point : shape) point = Bent(point);
        return shape;
    }
    // The area runs from the curve down to y = 900, not just to the band's own lower edge. The
    // next frieze paints over what is below it, which leaves no gaps between bands.
    Shape From(float depth) const {
        return Joined(Bent(Curve(60, [&](float t) { return Vec2(cReach * (2 * t - 1), depth); })),
                      {{cReach, 900}, {-cReach, 900}});
    }
};

void DrawFrieze(Sketch& sketch, const Frieze& frieze) {
    const Palette& palette = sketch.palette;
    const float height = frieze.height;
    const int hue = frieze.hue;
    const bool narrow = height < 60;
    // Narrow bands take motif 0 or 1, broad ones 2 to 5. Petal and bloom are thrown whichever
    // motif comes up, so the number of throws does not depend on it.
    const int motif = narrow ? sketch.dice.Below(2) : 2 + sketch.dice.Below(4);
    const Petal petal = sketch.dice.Pick({Petal::Pointed, Petal::Round, Petal::Lotus, Petal::Spike});
    const Bloom bloom = sketch.dice.Pick({Bloom::Daisy, Bloom::Blossom, Bloom::Dahlia, Bloom::Lotus});
    const float pitch = height * (narrow ? 1.1f : motif < 4 ? 0.8f : 1);
    // Motifs run outwards from the middle: a narrow band 40 high has a pitch of 44 and a reach of
    // 10, so 21 motifs.
    const int reach = static_cast<int>(cReach / pitch);
    sketch.Fill(frieze.From(0), palette.Hue(hue, narrow || motif == 5 ? Tone::Dark : Tone::Pale));
    for (int i = -reach; i <= reach; ++i) {
        const Vec2 center{i * pitch, height / 2};
        // Motif 2 stands on the lower edge and points up, motif 3 hangs from the upper one. The
        // extra 2 tucks the base of a standing blade under the next band.
        const Vec2 foot{center.x, motif == 2 ? height + 2 : 0};
        const auto fill = [&](const Shape& shape, Color color) { sketch.Fill(frieze.Bent(shape), color); };
        switch (motif) {
            case 0: fill(Circle(center, height * 0.3f), palette.paper); break;
            case 1:
                fill(Star(center, 2, height * 0.34f, height * 0.42f), palette.Hue(hue + 2, Tone::Light));
                break;
            case 2:
            case 3:
                fill(Blade(petal, foot, motif == 2 ? 0 : 0.5f, height - 10, pitch / 2),
                     palette.Hue(hue + (i & 1)));
                fill(Blade(petal, foot, motif == 2 ? 0 : 0.5f, height * 0.55f, pitch / 4), palette.paper);
                break;
            // Only the centre follows the sag; the flower itself keeps its shape.
            case 4: DrawFlower(sketch, bloom, frieze.Bent(center), height * 0.42f, hue + 1 + (i & 1)); break;
            default:
                fill(Heart(center, height * 0.4f), palette.Hue(hue + 1, Tone::Light));
                fill(Heart(center, height * 0.2f), palette.paper);
        }
    }
}

// Fills `shape`, which reaches from `top` to `bottom`, with broad and narrow bands by turns.
void PaintInBands(Sketch& sketch, const Shape& shape, float top, float bottom, int hue) {
    sketch.FillWith(shape, sketch.palette.Hue(hue), [&] {
        bool narrow = true;
        // The first 50 below `top` keep the plain hue as a cap. A frieze starts where the last one
        // ended, using the height set in the body, and the last fills what remains.
        for (Frieze frieze{.top = top + 50, .hue = hue}; frieze.top < bottom;
             frieze.top += frieze.height, narrow = !narrow) {
            frieze.height = narrow ? sketch.dice.Between(34, 46) : sketch.dice.Between(88, 125);
            frieze.hue += sketch.dice.Pick({1, 1, 2, 3});
            DrawFrieze(sketch, frieze);
        }
    });
}

// The same within a dark rim, which sets it off from the wallpaper.
void PaintWithRim(Sketch& sketch, const Shape& shape, Vec2 center, float halfHeight, int hue) {
    // The outline must be centred on the origin, because it is scaled before it is moved. The rim
    // is 16 at the top and bottom and in proportion elsewhere: about 12 at a half-width of 305
    // when `halfHeight` is 410.
    sketch.Fill(Placed(shape, center, 0, Vec2(1 + 16 / halfHeight)), sketch.palette.deep);
    PaintInBands(sketch, Placed(shape, center), center.y - halfHeight, center.y + halfHeight, hue);
}

}  // namespace

void DrawPaintedEgg(Sketch& sketch) {
    const int hue = sketch.dice.Below(4);
    DrawWallpaper(sketch, hue);
    DrawCornerPosies(sketch, hue + 1);
    PaintWithRim(sketch,
                 Curve(240, [](float t) { return Polar(t, 1) * Vec2(305 - 42 * Wave(t + 0.25f), 410); }),
                 {0, 0}, 410, hue + 1);
}

void DrawPaintedHeart(Sketch& sketch) {
    const int hue = sketch.dice.Below(4);
    DrawWallpaper(sketch, hue);
    DrawCornerPosies(sketch, hue + 1);
    if (sketch.dice.Chance(0.5f)) return PaintWithRim(sketch, Heart({0, 0}, 430), {0, 25}, 380, hue + 1);
    sketch.Fill(Heart({0, 25}, 452), sketch.palette.deep);
    // The rings reach 500, past the outline of the heart, so that they fill it to the edge.
    sketch.FillWith(Heart({0, 25}, 430), sketch.palette.paper,
                    [&] { DrawRings(sketch, {.center = {0, 20}, .outer = 500, .hue = hue + 1}); });
}

void DrawBauble(Sketch& sketch) {
    constexpr Color cGold = Color::Hex(0xF2B93B);
    const Palette& palette = sketch.palette;
    const int hue = sketch.dice.Below(4);
    DrawWallpaper(sketch, hue);
    for (const float side : {-1.0f, 1.0f}) {
        // The sprigs start in the upper corners and point inwards, from almost level at 0.26 to
        // steeply down at 0.43, and get shorter as they steepen.
        for (const float lean : {0.26f, 0.34f, 0.43f})
            DrawSprig(sketch, {side * 500, -sketch.half.y + 20}, -side * lean, 400 - lean * 300,
                      palette.leaf);
        for (const Vec2 berry : {Vec2(455, 40), Vec2(415, 62), Vec2(462, 86)}) {
            sketch.Fill(Circle({side * berry.x, berry.y - sketch.half.y}, 19),
                        palette.Hue(palette.FlowerHue(hue + 1)));
        }
        sketch.Fill(Star({side * 410, sketch.half.y - 90}, 5, 62, 28), cGold);
    }
    // The cord and ring come before the ball, and the cap comes after it to cover both the ball's
    // top and the lower part of the ring.
    sketch.Fill(Box({0, -480}, {7, 120}), palette.Hue(hue + 1, Tone::Dark));
    sketch.Fill(Sector({0, -350}, 20, 36, 0, 1), palette.Toned(cGold, Tone::Dark));
    PaintWithRim(sketch, Circle({0, 0}, 365), {0, 80}, 365, hue + 1);
    // Ribs 26 apart and 28 wide overlap slightly, so the cap has no gaps.
    for (int rib = -2; rib <= 2; ++rib)
        sketch.Fill(Box({rib * 26.0f, -305}, {14, 40}, 12),
                    palette.Toned(cGold, rib & 1 ? Tone::Light : Tone::Full));
}

void DrawTeapot(Sketch& sketch) {
    const Palette& palette = sketch.palette;
    const int hue = sketch.dice.Below(4);
    const Vec2 radii{sketch.dice.Between(270, 295), sketch.dice.Between(230, 280)};
    // Measured from the bottom of the sheet, so the pot stands at the same height on the table
    // whatever its size.
    const Vec2 center{0, sketch.half.y - 95 - radii.y};
    const Vec2 neck = center - Vec2(0, radii.y - 22);
    const Color glaze = palette.Hue(hue + 1);
    DrawWallpaper(sketch, hue);
    DrawTable(sketch, hue + 2);
    for (const float x : {-410.0f, -345.0f}) {
        const auto wisp = [&](float t) { return Vec2(x + 22 * Wave(1.4f * t), center.y - 235 - 270 * t); };
        // The width is zero at both ends and 17 to either side in the middle, so a wisp tapers
        // away.
        sketch.Fill(Ribbon(wisp, [](float t) { return 68 * t * (1 - t); }),
                    palette.Hue(hue + 3, Tone::Light));
    }
    // Starts inside the body, which is painted later and hides the root, and rises to 185 above
    // the centre, 50 below where the steam begins.
    const auto spout = [&](float t) {
        return center + Vec2(-230 - 190 * t - 22 * Wave(t), 90 - 275 * t * t * (2 - t));
    };
    sketch.Fill(Ribbon(spout, [](float t) { return 66 - 40 * t; }), palette.deep);
    // Stopping at 0.96 of the path leaves a dark edge at the mouth as well as along the sides.
    sketch.Fill(Ribbon([&](float t) { return spout(t * 0.96f); }, [](float t) { return 53 - 38 * t; }),
                glaze);
    // Both arcs have the same ends, without a rim there, since the body covers them.
    sketch.Fill(Sector(center + Vec2(290, -20), 100, 165, -0.1f, 0.6f), palette.deep);
    sketch.Fill(Sector(center + Vec2(290, -20), 113, 152, -0.1f, 0.6f), glaze);
    sketch.Fill(Box(center + Vec2(0, radii.y + 8), {165, 24}, 20), palette.Hue(hue + 1, Tone::Dark));
    PaintWithRim(sketch, Ellipse({0, 0}, radii), center, radii.y, hue + 1);
    // The knob is drawn before the lid, which overlaps its lowest 10.
    sketch.Fill(Circle(neck - Vec2(0, 122), 32), palette.Hue(hue + 2, Tone::Dark));
    // Half-widths of 140, 88 and 36 lie on one another and leave stripes of glaze, paper and
    // glaze.
    for (int panel = 0; panel < 3; ++panel) {
        sketch.Fill(Blade(Petal::Round, neck, 0, 100, 140 - 52.0f * panel),
                    panel == 1 ? palette.paper : glaze);
    }
    // Comes last to cover the foot of the lid and its join with the body.
    sketch.Fill(Box(neck, {160, 15}, 15), palette.deep);
}

}  // namespace Tindra::Content
