/*
 * Fills a sheet with flowers, either as a garden, which leaves a clearing if there is a subject,
 * or as a bouquet in a vase. Both callers give Scatter a rule for where a circle may lie, and
 * DrawFlowers then puts a bloom on each circle it returns. Leaves go down before the flowers so
 * that the blooms hide their bases. Throws come from the sketch's shared dice, so their order is
 * part of the picture.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/families/families.h"
#include "content/art/motifs/backdrops.h"
#include "content/art/motifs/plants.h"

namespace Tindra::Content {
namespace {

// A circle that one flower will fill.
struct Spot {
    Vec2 center;
    float radius = 0;
};

// Packs circles from large to small, with their centres wherever `allowed` says.
std::vector<Spot> Scatter(Sketch& sketch, float largest, float smallest,
                          const std::function<bool(const Spot&)>& allowed) {
    constexpr int cTries = 4000;
    std::vector<Spot> spots;
    for (int i = 0; i < cTries; ++i) {
        // `left` falls from 1 towards 0, and its cube makes the radius shrink fast: between 165
        // and 50 it is already about 64 halfway through. Large circles are thus tried while there
        // is room, and the many later tries fill the gaps.
        const float left = 1 - static_cast<float>(i) / cTries;
        // Both throws are made before the circle is tested, so the loop uses 8000 throws however
        // many circles are refused. Centres can lie right up to the sheet's edge, and flowers may
        // run over it.
        const Spot spot{{sketch.dice.Around(sketch.half.x), sketch.dice.Around(sketch.half.y)},
                        std::lerp(smallest, largest, left * left * left)};
        const auto touches = [&](const Spot& other) {
            // Circles may overlap by 6 percent of their summed radii, which packs them closer.
            return glm::distance(spot.center, other.center) < (spot.radius + other.radius) * 0.94f;
        };
        if (allowed(spot) && std::ranges::none_of(spots, touches)) spots.push_back(spot);
    }
    return spots;
}

// A few kinds, each in its own colour, as a gardener would plant them.
void DrawFlowers(Sketch& sketch, const std::vector<Spot>& spots) {
    const std::array blooms{AnyBloom(sketch.dice), AnyBloom(sketch.dice), AnyBloom(sketch.dice),
                            AnyBloom(sketch.dice)};
    for (std::size_t i = 0; i < spots.size(); ++i) {
        // The index modulo four chooses the kind, and the whole index goes on as the hue: spot 5
        // gets the second kind and hue 5. The four kinds are thrown separately and may repeat.
        DrawFlower(sketch, blooms[i % blooms.size()], spots[i].center, spots[i].radius, static_cast<int>(i));
    }
}

void DrawVase(Sketch& sketch, float top, float bottom, int hue) {
    const Palette& palette = sketch.palette;
    const float belly = sketch.dice.Between(45, 75);
    const float waist = sketch.dice.Between(0.55f, 0.85f);
    const auto halfWidth = [&](float t) { return 100 + belly * Wave(t * waist - 0.08f); };
    const float height = bottom - top;
    sketch.FillWith(Ribbon([&](float t) { return Vec2(0, top + height * t); }, halfWidth), palette.Hue(hue),
                    [&] {
                        const float middle = top + height * 0.48f;
                        const Petal petal = sketch.dice.Pick({Petal::Almond, Petal::Kite, Petal::Drop});
                        sketch.Fill(Box({0, middle}, {200, 62}), palette.Hue(hue, Tone::Dark));
                        sketch.Fill(Box({0, middle}, {200, 48}), palette.paper);
                        for (int i = -3; i <= 3; ++i) {
                            // Blades 72 long from 36 below the middle are centred in the paper
                            // strip, with 12 to spare above and below. `i & 1` is 1 for odd
                            // negative numbers too, where `i % 2` would give -1.
                            sketch.Fill(Blade(petal, {i * 52.0f, middle + 36}, 0, 72, 18),
                                        palette.Hue(hue + 1 + (i & 1)));
                            sketch.Fill(Blade(Petal::Pointed, {i * 52.0f, bottom}, 0, 52, 26),
                                        palette.Hue(hue, i & 1 ? Tone::Light : Tone::Pale));
                        }
                    });
    // Lip and foot are drawn after the clipped decoration because they stand out past the vase's
    // sides.
    sketch.Fill(Box({0, top}, {halfWidth(0) + 16, 13}, 13), palette.Hue(hue, Tone::Dark));
    sketch.Fill(Box({0, bottom}, {halfWidth(1) + 14, 11}, 11), palette.Hue(hue, Tone::Dark));
}

}  // namespace

void DrawGarden(Sketch& sketch) {
    constexpr float cClearing = 310;
    const Palette& palette = sketch.palette;

    const bool dark = sketch.dice.Chance(0.6f);
    sketch.Background(dark ? palette.deep : palette.paper);
    const std::vector<Spot> spots =
        Scatter(sketch, sketch.HasSubject() ? 115 : 165, 50, [&](const Spot& spot) {
            // The inner edge of a flower may come a quarter of its radius inside the clearing: up
            // to about 29 for a radius of 115.
            return !sketch.HasSubject() || glm::length(spot.center) > cClearing + spot.radius * 0.75f;
        });
    for (const Spot& spot : spots) {
        AllAround(spot.radius > 90 ? 4 : 2, sketch.dice.Between(0, 1), [&](int i, float turn) {
            // A leaf starts under its flower and ends 62 plus a tenth of the radius beyond it.
            // Dark leaves are used only on the light ground.
            DrawLeaf(sketch, spot.center + Polar(turn, spot.radius * 0.55f), turn, 62 + spot.radius * 0.55f,
                     palette.Toned(palette.leaf, i % 2 && !dark ? Tone::Dark : Tone::Full));
        });
    }
    if (sketch.HasSubject()) {
        // The disc goes over the leaves but under the flowers, which lean across its rim.
        sketch.Fill(Circle({0, 0}, cClearing + 14), palette.Hue(2));
        sketch.Fill(Circle({0, 0}, cClearing),
                    dark || palette.IsNight() ? palette.paper : palette.Toned(palette.zenith, Tone::Pale));
    }
    DrawFlowers(sketch, spots);
    if (sketch.HasSubject()) sketch.Place(sketch.design.subject, {0, 0}, 470);
}

void DrawBouquet(Sketch& sketch) {
    const Palette& palette = sketch.palette;
    const int hue = sketch.dice.Below(4);
    const Vec2 mouth{0, sketch.half.y * 0.3f};
    const Vec2 radii{300, sketch.half.y * 0.45f};
    const Vec2 heart = mouth - Vec2(0, radii.y + 45);
    DrawWallpaper(sketch, hue);
    DrawTable(sketch, hue + 1);
    DrawVase(sketch, mouth.y, sketch.half.y - 55, hue + 3);
    sketch.Fill(Ellipse(heart + Vec2(0, 20), radii + Vec2(0, 15)), palette.Toned(palette.leaf, Tone::Dark));
    AllAround(18, 0, [&](int i, float turn) {
        // Leaves out the one that would point straight down into the vase: of 18 steps only the
        // ninth is that close to half a turn.
        if (std::abs(turn - 0.5f) < 0.05f) return;
        const Vec2 base = heart + Polar(turn, 0.82f) * radii;
        const float lean = turn + sketch.dice.Around(0.025f);
        if (i % 2) return DrawLeaf(sketch, base, lean, sketch.dice.Between(130, 165), palette.leaf);
        DrawSprig(sketch, base, lean, sketch.dice.Between(170, 205), Lerp(palette.leaf, palette.land, 0.6f));
    });
    DrawFlowers(sketch, Scatter(sketch, 125, 42, [&](const Spot& spot) {
                    // The permitted ellipse shrinks as the flower grows: it equals `radii` for a
                    // radius of 100, is about 41 wider for 42 and 17.5 narrower for 125. This
                    // keeps large blooms further in.
                    return glm::length((spot.center - heart) / (radii + 70.0f - spot.radius * 0.7f)) < 1;
                }));
}

}  // namespace Tindra::Content
