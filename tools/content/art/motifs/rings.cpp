/*
 * Builds round ornaments by painting whole discs and laying motifs on them, so that each ring
 * hides what the one outside it left in the middle. DrawRings walks inward from the outer radius,
 * takes a crown of petals or a narrow band for each step, and closes with a core when no inner
 * radius is given. The choices come from the sketch's dice, which all drawing on that sketch
 * shares, so an added, dropped or reordered throw changes the rest of the picture for the same
 * seed.
 */
#include "content/art/motifs/rings.h"

#include <cmath>

namespace Tindra::Content {
namespace {

// Between the tips of one ring and the feet of the next.
constexpr float cClearance = 9;

// In pixels: a smaller petal has no room for an inlay.
constexpr float cRoomyPetal = 72;

// The multiple of the symmetry that makes motifs about `width` wide.
int CountAround(float radius, float width, int symmetry) {
    // Radius 200 and width 80 give 15.7 motifs; with a symmetry of 8 that is 1.96 groups, rounded
    // to 2, hence 16. At least one group is kept, so a positive symmetry never yields a count of
    // 0, by which callers divide.
    return symmetry * std::max(1, static_cast<int>(std::lround(2 * cPi * radius / width / symmetry)));
}

enum class Inlay { Echo, Gem, Seed, Plume };

struct Crown {
    Rings ring;
    Petal petal;
    Inlay inlay;
    int count = 0;
    bool darkRim = false;
};

void DrawPetal(Sketch& sketch, const Crown& crown, int index, float turn) {
    const Rings& ring = crown.ring;
    const Palette& palette = sketch.palette;
    const float depth = ring.outer - ring.inner;
    const float width = 2 * cPi * ring.inner / crown.count;
    // Lengths are shares of the ring's depth, breadths shares of one petal's slot. The foot lies 2
    // units inside the ring, where the next disc inward covers it, so no gap shows.
    const auto echo = [&](float length, float breadth, Color color) {
        sketch.Fill(RingPetal(crown.petal, ring.center, turn, ring.inner - 2, ring.inner + depth * length,
                              breadth / 2 / crown.count),
                    color);
    };
    // Starting 8 units further in and adding 8 to the length leaves the tip at exactly `length` of
    // the depth.
    const auto blade = [&](Petal petal, float length, float halfWidth, Color color) {
        sketch.Fill(
            Blade(petal, ring.center + Polar(turn, ring.inner - 8), turn, depth * length + 8, halfWidth),
            color);
    };
    const Color lining = palette.Hue(ring.hue, crown.darkRim ? Tone::Light : Tone::Pale);
    const Color jewel = palette.Hue(ring.hue + 2);
    // Rims of one colour run together into a lattice; the finest pictures keep them apart.
    const bool otherRim = sketch.design.detail > 2 && index % 2 == 1;
    // A breadth of 1.02 slots makes neighbouring rims overlap slightly instead of leaving
    // hairlines of ground between them.
    echo(1, 1.02f, palette.Hue(ring.hue, crown.darkRim != otherRim ? Tone::Dark : Tone::Full));
    echo(0.74f, 0.66f, lining);
    if (sketch.InPixels(std::min(width, depth)) < cRoomyPetal) return;
    switch (crown.inlay) {
        case Inlay::Echo: echo(0.44f, 0.32f, jewel); break;
        case Inlay::Gem: blade(Petal::Kite, 0.52f, width * 0.17f, palette.Hue(ring.hue + 1)); break;
        case Inlay::Seed:
            sketch.Fill(Circle(ring.center + Polar(turn, ring.inner + depth * 0.24f),
                               std::min(width * 0.16f, depth * 0.15f)),
                        jewel);
            break;
        case Inlay::Plume: blade(Petal::Drop, 0.46f, width * 0.15f, jewel); break;
    }
}

void DrawCrown(Sketch& sketch, Rings ring) {
    Dice& dice = sketch.dice;
    const Palette& palette = sketch.palette;
    const float depth = ring.outer - ring.inner;
    const int count = CountAround(ring.inner + depth / 4, depth * dice.Between(0.75f, 1.15f), ring.symmetry);
    const float phase = dice.Pick({0.0f, 0.5f});
    const bool darkGround = dice.Chance(0.3f);
    sketch.Fill(Circle(ring.center, ring.outer),
                darkGround ? palette.deep : Lerp(palette.Hue(ring.hue + 1, Tone::Pale), palette.paper, 0.5f));
    ring.outer -= cClearance;

    const Petal petal =
        dice.Pick({Petal::Pointed, Petal::Lotus, Petal::Lotus, Petal::Round, Petal::Pointed, Petal::Spike});
    const Color between = palette.Hue(ring.hue + 1, dice.Pick({Tone::Full, Tone::Full, Tone::Light}));
    // Round petals get a back row whatever the throw says. The throw stands first so that it is
    // made for them too.
    if (dice.Chance(0.6f) || petal == Petal::Round) {
        const Petal back = dice.Pick({Petal::Pointed, Petal::Lotus, Petal::Round});
        AllAround(count, phase + 0.5f, [&](int, float turn) {
            sketch.Fill(RingPetal(back, ring.center, turn, ring.inner, ring.outer, 0.46f / count), between);
        });
        // Round fronts would cover the back row's tips, so they are shortened by 18% of the depth
        // to let those show.
        if (petal == Petal::Round) ring.outer -= depth * 0.18f;
    } else {
        // Half the distance between two beads is cPi * outer / count; a radius of at most 27% of
        // that keeps them well apart.
        const float bead = std::min(depth * 0.12f, cPi * ring.outer / count * 0.27f);
        AllAround(count, phase + 0.5f, [&](int, float turn) {
            sketch.Fill(Circle(ring.center + Polar(turn, ring.outer - bead), bead), between);
        });
    }
    // The braces fix the order of the throws, inlay before rim. Dark rims are ruled out on a dark
    // ground, where they would be lost.
    const Crown crown{ring, petal, dice.Pick({Inlay::Echo, Inlay::Gem, Inlay::Seed, Inlay::Plume}), count,
                      !darkGround && dice.Chance(0.5f)};
    AllAround(count, phase, [&](int i, float turn) { DrawPetal(sketch, crown, i, turn); });
}

void DrawCore(Sketch& sketch, const Rings& ring) {
    const Palette& palette = sketch.palette;
    const int count = ring.symmetry > 8 ? ring.symmetry / 2 : ring.symmetry;
    const Petal petal = sketch.dice.Pick({Petal::Almond, Petal::Drop, Petal::Kite});
    const float length = ring.outer - cClearance;
    sketch.Fill(Circle(ring.center, ring.outer), sketch.dice.Chance(0.5f) ? palette.deep : palette.paper);
    // The back layer goes first: half a step round, a tenth shorter and in the next hue, so that
    // it peeks out between the front petals.
    for (const int layer : {1, 0}) {
        AllAround(count, layer * 0.5f, [&](int, float turn) {
            sketch.Fill(Blade(petal, ring.center, turn, length * (1 - 0.1f * layer), length * 1.15f / count),
                        palette.Hue(ring.hue + layer, layer ? Tone::Light : Tone::Full));
        });
    }
    sketch.Fill(Circle(ring.center, length * 0.36f), palette.Hue(ring.hue + 2, Tone::Pale));
    sketch.Fill(Circle(ring.center, length * 0.19f), palette.Hue(ring.hue + 2));
}

}  // namespace

void DrawRings(Sketch& sketch, const Rings& rings) {
    Dice& dice = sketch.dice;
    // With an open middle the rings stop at its edge; otherwise about one step is left over for
    // the core.
    const float end =
        rings.inner > 0 ? rings.inner : std::min(rings.step * dice.Between(0.9f, 1.25f), rings.outer);
    Rings ring = rings;
    bool afterBand = true;
    for (; ring.outer > end; ring.outer = ring.inner) {
        // Since `afterBand` starts as true, the outermost ring is a crown, and two bands never
        // follow each other.
        const bool band = !afterBand && ring.outer - end > rings.step * 1.2f && dice.Chance(0.45f);
        ring.inner = ring.outer -
                     (band ? std::max(26.0f, rings.step * 0.32f) : rings.step * dice.Between(0.85f, 1.2f));
        // A remainder under half a step is swallowed by this ring. With step 90, end 100 and a
        // ring from 220 to 130, the limit is 145, so the ring reaches down to 100.
        if (ring.inner < end + rings.step * 0.5f) ring.inner = end;
        band ? DrawBand(sketch, ring) : DrawCrown(sketch, ring);
        afterBand = band;
        // The palette has four hues and the shift is 1 to 3, so neighbouring rings never start
        // from the same one.
        ring.hue += dice.Pick({1, 1, 2, 3});
    }
    // Tests the caller's `rings`, because the working copy's `inner` has been overwritten.
    // `ring.outer` has come down to `end` by now and becomes the core's radius.
    if (rings.inner == 0) DrawCore(sketch, ring);
}

void DrawBand(Sketch& sketch, const Rings& band) {
    const float depth = band.outer - band.inner;
    const float middle = band.inner + depth / 2;
    const int count = CountAround(middle, depth * 1.35f, band.symmetry);
    const Color motif = sketch.palette.Hue(band.hue + 2, Tone::Light);
    sketch.Fill(Circle(band.center, band.outer), sketch.palette.Hue(band.hue, Tone::Dark));
    switch (sketch.dice.Below(5)) {
        case 0:
            // The star is filled right to its middle, as is the scalloped shape below, so whoever
            // calls this must draw over the inside.
            sketch.Fill(Star(band.center, count, band.outer - depth * 0.22f, band.inner + depth * 0.22f),
                        motif);
            break;
        case 1:
            sketch.Fill(Scalloped(band.center, count, band.outer - depth * 0.3f, band.inner + depth * 0.2f),
                        motif);
            break;
        case 2:
            AllAround(count, 0, [&](int, float turn) {
                sketch.Fill(Placed(Star({0, 0}, 2, depth * 0.32f, depth * 0.46f),
                                   band.center + Polar(turn, middle), turn),
                            motif);
            });
            break;
        default:
            AllAround(count, 0, [&](int, float turn) {
                sketch.Fill(Circle(band.center + Polar(turn, middle), depth * 0.3f), motif);
            });
    }
}

void DrawMedallion(Sketch& sketch, float radius, int hue) {
    constexpr float cBandDepth = 30;
    if (!sketch.HasSubject()) return;
    const int style = sketch.dice.Below(5);
    const auto frame = [&](float margin) {
        const float size = radius + margin;
        switch (style) {
            case 0: return Arch({0, size - 15}, size - 25, 2 * size + 20);
            case 1: return Scalloped({0, 0}, 8, size + 25, size - 12);
            case 2: return Star({0, 0}, 8, size * 1.24f, size * 0.95f);
            default: return Circle({0, 0}, size);
        }
    };
    if (style > 2) {
        DrawBand(sketch, {.outer = radius + cBandDepth, .inner = radius, .symmetry = 4, .hue = hue});
    } else {
        // Three nested frames: a dark edge 9 units wide, a coloured border of 21, and the paper on
        // top.
        sketch.Fill(frame(cBandDepth), sketch.palette.deep);
        sketch.Fill(frame(cBandDepth - cClearance), sketch.palette.Hue(hue + 2));
    }
    sketch.Fill(frame(0), sketch.palette.paper);
    sketch.Place(sketch.design.subject, {0, 0}, radius * 1.56f);
}

}  // namespace Tindra::Content
