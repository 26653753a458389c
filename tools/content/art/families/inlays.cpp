/*
 * Lays stained glass and mosaic by scattering coloured seeds and giving each the area nearest to
 * it. The functions paint a background, collect seeds in an Inlay and draw it once, so the
 * background shows through as seams. With a subject, a medallion then covers the middle and the
 * function returns; without one, a rose or a set of rings is built there. Hues count on from one
 * thrown base hue.
 */
#include <cmath>

#include "content/art/families/families.h"
#include "content/art/motifs/rings.h"

namespace Tindra::Content {
namespace {

// The gap between neighbouring pieces, used again as the width of the dark lines in the rose.
constexpr float cSeam = 9;
constexpr float cMedallionRadius = 305;

// Pieces that each take the place nearest to their seed.
class Inlay final {
public:
    // Seeds and colours are stored only in pairs, because Draw matches a piece to its colour by
    // index.
    void Add(Vec2 seed, Color color) {
        _seeds.push_back(seed);
        _colors.push_back(color);
    }

    void Draw(Sketch& sketch, const Shape& bounds) const {
        const std::vector<Shape> pieces = VoronoiCells(_seeds, bounds, cSeam);
        for (std::size_t i = 0; i < pieces.size(); ++i) sketch.Fill(pieces[i], _colors[i]);
    }

private:
    std::vector<Vec2> _seeds;
    std::vector<Color> _colors;
};

// One ring of panes, mirrored about every spoke.
void AddPanes(Sketch& sketch, Inlay& inlay, float radius, int symmetry, int hue) {
    constexpr float cPaneWidth = 88;
    Dice& dice = sketch.dice;
    // Rounding can give 0 on a small ring with many spokes, and the max keeps the later `i %
    // perSpoke` from dividing by zero. A radius of 350 with 8 spokes gives 3 panes of about 88.
    const int perSpoke = std::max(1, static_cast<int>(std::lround(2 * cPi * radius / cPaneWidth / symmetry)));
    // Phase 0 centres a pane on every spoke, 0.5 puts a seam there.
    const float phase = dice.Pick({0.0f, 0.5f});
    const float bulge = perSpoke > 1 ? dice.Around(24) : 0;
    const std::array colors{sketch.palette.Hue(hue), sketch.palette.Hue(hue, Tone::Light),
                            sketch.palette.Hue(hue + dice.Pick({0, 1, 2}), Tone::Pale)};
    AllAround(perSpoke * symmetry, phase, [&](int i, float turn) {
        const float along = i % perSpoke + phase;
        // The distance to the nearer spoke picks the colour, which makes the ring mirror itself: 3
        // panes give 0, 1, 1 with phase 0 and 0, 1, 0 with phase 0.5.
        const auto fromSpoke = static_cast<std::size_t>(std::min(along, perSpoke - along));
        inlay.Add(Polar(turn, radius + bulge * Wave(turn * symmetry + 0.25f)),
                  colors[fromSpoke % colors.size()]);
    });
}

// A ring of pointed lights, each with a jewel.
void DrawLancets(Sketch& sketch, float inner, float outer, int count, int hue) {
    const Palette& palette = sketch.palette;
    const Petal petal = sketch.dice.Pick({Petal::Pointed, Petal::Lotus, Petal::Round});
    const float halfTurn = 0.5f / count;
    // The seam as a part of a turn, measured on the inner circle, so `inner` must be above zero.
    const float seamTurn = cSeam / (2 * cPi * inner);
    // The dark shapes are all drawn before the first light, or the outline of one would cover the
    // edge of its neighbour.
    AllAround(count, 0, [&](int, float turn) {
        sketch.Fill(RingPetal(petal, {0, 0}, turn, inner - 2, outer + 1.5f * cSeam, halfTurn + seamTurn / 2),
                    palette.deep);
    });
    AllAround(count, 0, [&](int i, float turn) {
        // The smaller of a light's depth and width sets the jewel, so it fits either way: a depth
        // of 100 and a width of 78 give a radius of about 16.
        const float jewel = std::min(outer - inner, 2 * cPi * inner / count) * 0.2f;
        const Vec2 setting = Polar(turn, inner + jewel + 22);
        sketch.Fill(RingPetal(petal, {0, 0}, turn, inner - 2, outer, halfTurn - seamTurn / 2),
                    palette.Hue(hue, i % 2 ? Tone::Full : Tone::Light));
        sketch.Fill(Circle(setting, jewel), palette.Hue(hue + 2, Tone::Pale));
    });
}

}  // namespace

void DrawGlass(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const int symmetry = dice.Pick({6, 8, 8, 10, 12});
    int hue = dice.Below(4);
    sketch.Background(sketch.palette.deep);
    Inlay inlay;
    inlay.Add({0, 0}, sketch.palette.Hue(hue + 2));
    // Rings that a medallion would hide are left out. The step to the next ring is thrown anew
    // each time, until the radius passes the sheet's corners.
    const float first = sketch.HasSubject() ? cMedallionRadius + 45 : dice.Between(85, 110);
    for (float radius = first; radius < glm::length(sketch.half); radius += dice.Between(56, 80)) {
        AddPanes(sketch, inlay, radius, symmetry, hue);
        hue += dice.Pick({0, 1, 1, 3});
    }
    inlay.Draw(sketch, Box({0, 0}, sketch.half - 14.0f));
    if (sketch.HasSubject()) return DrawMedallion(sketch, cMedallionRadius, hue);

    const float rose = dice.Between(165, 250);
    const Petal petal = dice.Pick({Petal::Almond, Petal::Drop, Petal::Kite});
    const float aisle = rose + dice.Between(95, 120);
    // A second ring of lights is added only if the first ends early enough. It is drawn first,
    // since the discs that follow cover its inner ends, and the first ring then stands on the pale
    // disc.
    if (aisle < 330) {
        DrawLancets(sketch, aisle + 20, aisle + 135, 2 * symmetry, hue + 3);
        sketch.Fill(Circle({0, 0}, aisle + 20 + cSeam), sketch.palette.deep);
        sketch.Fill(Circle({0, 0}, aisle + 20), sketch.palette.Hue(hue, Tone::Pale));
    }
    DrawLancets(sketch, rose, aisle, 2 * symmetry, hue + 1);
    sketch.Fill(Circle({0, 0}, rose + cSeam), sketch.palette.deep);
    sketch.Fill(Circle({0, 0}, rose), sketch.palette.Hue(hue + 1, Tone::Pale));
    // Layer 1, turned by half a step, goes down first so that layer 0 lies over its gaps.
    for (const int layer : {1, 0}) {
        AllAround(symmetry, layer * 0.5f, [&](int, float turn) {
            const float halfWidth = rose * (petal == Petal::Drop ? 1.6f : 1.5f) / symmetry;
            sketch.Fill(Blade(petal, {0, 0}, turn, rose + 14, halfWidth + cSeam), sketch.palette.deep);
            sketch.Fill(Blade(petal, Polar(turn, 16), turn, rose - 16, halfWidth),
                        sketch.palette.Hue(hue + 2 * layer));
            if (layer == 0)
                sketch.Fill(Blade(petal, Polar(turn, 16), turn, rose - 16, halfWidth, 1),
                            sketch.palette.Hue(hue, Tone::Light));
        });
    }
    // The hub covers the place where the petals meet.
    sketch.Fill(Circle({0, 0}, rose * 0.24f + cSeam), sketch.palette.deep);
    sketch.Fill(Circle({0, 0}, rose * 0.24f), sketch.palette.Hue(hue + 2, Tone::Light));
}

// Stones set like the seeds of a sunflower, coloured along its spirals or in the outline of a flower.
void DrawMosaic(Sketch& sketch) {
    constexpr float cGoldenTurn = 0.381966f;
    constexpr std::array cTones{Tone::Dark, Tone::Full, Tone::Light};
    Dice& dice = sketch.dice;
    const float spacing = dice.Between(28, 34);
    const int hue = dice.Below(4);
    const int arms = dice.Pick({8, 13, 21});
    // With a subject there are no lobes and neither of these throws is made.
    const int lobes = sketch.HasSubject() || dice.Chance(0.5f) ? 0 : dice.Pick({4, 5, 6});
    const float spin = dice.Side();
    const Vec2 center = sketch.HasSubject() || lobes > 0 ? Vec2(0) : Vec2{dice.Around(160), dice.Around(160)};
    // The distance from the centre to the farthest corner, so the stones cover the sheet even when
    // the centre is moved aside.
    const float reach = glm::length(sketch.half + glm::abs(center));
    sketch.Background(sketch.palette.paper);
    Inlay inlay;
    for (int stone = 0; spacing * std::sqrt(stone) < reach; ++stone) {
        // The square root gives each stone the same area, as the square of the radius grows by
        // `spacing` squared per stone.
        const float radius = spacing * std::sqrt(stone + 0.5f);
        const float turn = spin * stone * cGoldenTurn;
        // Without lobes the wave is constant and the bands are circles; with them the band width
        // varies round the centre, which draws the flower's outline.
        const int band = static_cast<int>(radius / (48 + 10 * Wave(turn * lobes + 0.25f)));
        // With lobes, three tones pass before the hue moves on: band 7 gets `hue + 2` in the full
        // tone. Without them the arm sets the hue: stone 20 of 13 arms gives 7, then 35 % 13 = 9,
        // then 36 / 13 = 2.
        const Color color =
            lobes > 0 ? sketch.palette.Hue(hue + band / 3, cTones[band % 3])
                      : sketch.palette.Hue(hue + (stone % arms * 5 % arms) * 4 / arms, cTones[band / 2 % 3]);
        inlay.Add(center + Polar(turn, radius), color);
    }
    inlay.Draw(sketch, Box({0, 0}, sketch.half - 12.0f));
    if (sketch.HasSubject()) return DrawMedallion(sketch, cMedallionRadius, hue);
    sketch.Fill(Circle(center, 232), sketch.palette.paper);
    DrawRings(
        sketch,
        {.center = center, .outer = 222, .step = 100, .symmetry = lobes > 0 ? 2 * lobes : 8, .hue = hue});
}

}  // namespace Tindra::Content
