/*
 * Draws plants from blades, scalloped discs and boxes, with nearer parts painted over the ends of
 * those behind. DrawFlower reads its rings of petals from WhorlsOf, except for the rose, which has
 * a routine of its own. Flowers get fewer shapes when they are small in pixels, while leaves and
 * trees switch on their length in sheet units. DrawWildflower reuses these flower heads on a stem.
 */
#include "content/art/motifs/plants.h"

namespace Tindra::Content {
namespace {

constexpr float cLargeFlowerPixels = 92;
constexpr float cLargeLeaf = 150;
constexpr float cStemHalfWidth = 4.5f;
constexpr Color cBark = Color::Hex(0x8A5A3C);

// One ring of equal petals. Rings are painted in list order, so a later one lies on top; a phase
// of 0.5 puts its petals in the gaps of a ring with the same count and phase 0.
struct Whorl {
    Petal petal;
    int count = 0;
    float length = 1;  // Both in radii of the flower.
    float halfWidth = 0;
    float phase = 0;
    Tone tone = Tone::Full;
};

std::vector<Whorl> WhorlsOf(Bloom bloom, bool large) {
    using enum Petal;
    switch (bloom) {
        case Bloom::Daisy:
            if (!large) return {{Drop, 6, 1, 0.27f, 0, Tone::Light}};
            return {{Drop, 8, 0.95f, 0.21f, 0.5f, Tone::Light}, {Drop, 8, 1, 0.19f, 0, Tone::Pale}};
        case Bloom::Dahlia:
            if (!large) return {{Almond, 4, 0.95f, 0.28f, 0.5f, Tone::Dark}, {Almond, 4, 1, 0.26f}};
            return {{Almond, 8, 1, 0.24f, 0.5f, Tone::Dark},
                    {Almond, 8, 0.95f, 0.2f},
                    {Almond, 8, 0.66f, 0.11f, 0, Tone::Pale}};
        case Bloom::Blossom:
            if (!large) return {{Drop, 5, 1, 0.33f}};
            return {{Drop, 5, 0.88f, 0.36f, 0.5f, Tone::Dark},
                    {Drop, 5, 1, 0.35f},
                    {Drop, 5, 0.68f, 0.16f, 0, Tone::Pale}};
        case Bloom::Sunflower: {
            const int count = large ? 9 : 5;
            // Dividing by the count keeps the ring equally dense: the back petals have a
            // half-width of 0.34 when there are 5 and about 0.19 when there are 9.
            return {{Almond, count, 1, 1.7f / count, 0.5f}, {Almond, count, 1, 1.5f / count, 0, Tone::Light}};
        }
        case Bloom::Lotus:
            if (!large) return {{Almond, 6, 1, 0.23f}};
            return {{Almond, 6, 1, 0.3f, 0.5f},
                    {Almond, 6, 0.92f, 0.26f, 0, Tone::Pale},
                    {Kite, 6, 0.68f, 0.11f, 0, Tone::Light}};
        // Returns no rings, since DrawFlower hands roses to DrawRose before asking.
        case Bloom::Rose: break;
    }
    return {};
}

void DrawRose(Sketch& sketch, Vec2 center, float radius, int hue, float turn) {
    constexpr std::array cTones{Tone::Dark, Tone::Full, Tone::Light, Tone::Pale};
    constexpr int cLobes = 5;
    // Must not exceed the number of tones, which are indexed by layer.
    const int layers = sketch.InPixels(radius) < cLargeFlowerPixels ? 3 : 4;
    for (int layer = 0; layer < layers; ++layer) {
        // Four layers have radii of 1, 0.8, 0.6 and 0.4. Each is turned by 0.1, half the distance
        // between lobes, so its lobes fall between those of the layer below.
        const float outer = radius * (1 - 0.8f * layer / layers);
        sketch.Fill(Scalloped(center, cLobes, outer, outer * 0.76f, turn + 0.5f * layer / cLobes),
                    sketch.palette.Hue(hue, cTones[layer]));
    }
    sketch.Fill(Circle(center, radius * 0.17f), sketch.palette.Hue(hue + 2));
}

void DrawTulip(Sketch& sketch, Vec2 base, float length, int hue) {
    // The back petal is 8% longer, so its tip shows above the two front ones.
    sketch.Fill(Blade(Petal::Almond, base, 0, length * 1.08f, length * 0.3f),
                sketch.palette.Hue(hue, Tone::Dark));
    for (const float side : {-1.0f, 1.0f}) {
        sketch.Fill(
            Blade(Petal::Almond, base - Vec2(side * length * 0.08f, 0), side * 0.07f, length, length * 0.26f),
            sketch.palette.Hue(hue, side < 0 ? Tone::Full : Tone::Light));
    }
}

void DrawTrunk(Sketch& sketch, Vec2 foot, float height) {
    // Covers the lower half of the height, so its top must be hidden by a crown painted later.
    // Below a height of about 133 the half-width stays at 6.
    sketch.Fill(Box(foot - Vec2(0, height / 4), {std::max(6.0f, height * 0.045f), height / 4}), cBark);
}

}  // namespace

Bloom AnyBloom(Dice& dice) {
    using enum Bloom;
    return dice.Pick({Daisy, Dahlia, Rose, Blossom, Sunflower, Lotus});
}

void DrawFlower(Sketch& sketch, Bloom bloom, Vec2 center, float radius, int hue) {
    const float spin = sketch.dice.Between(0, 1);
    // Callers pass a plain hue, which is mapped here. DrawRose and DrawTulip expect one that is
    // already mapped.
    hue = sketch.palette.FlowerHue(hue);
    if (bloom == Bloom::Rose) return DrawRose(sketch, center, radius, hue, spin);
    const bool large = sketch.InPixels(radius) >= cLargeFlowerPixels;
    for (const Whorl& whorl : WhorlsOf(bloom, large)) {
        AllAround(whorl.count, whorl.phase, [&](int, float turn) {
            sketch.Fill(
                Blade(whorl.petal, center, spin + turn, whorl.length * radius, whorl.halfWidth * radius),
                sketch.palette.Hue(hue, whorl.tone));
        });
    }
    const float eye = radius * (bloom == Bloom::Sunflower ? 0.44f : 0.3f);
    // Painted last to cover the inner ends of the petals.
    sketch.Fill(Circle(center, eye), sketch.palette.Hue(hue + 2, large ? Tone::Dark : Tone::Full));
    if (large) sketch.Fill(Circle(center, eye * 0.55f), sketch.palette.Hue(hue + 2, Tone::Light));
}

void DrawLeaf(Sketch& sketch, Vec2 base, float turn, float length, Color color) {
    const float halfWidth = length * (length < cLargeLeaf ? 0.24f : 0.2f);
    sketch.Fill(Blade(Petal::Almond, base, turn, length, halfWidth), color);
    // The final 1 limits this blade to one half of the leaf, which lightens it along the midrib.
    sketch.Fill(Blade(Petal::Almond, base, turn, length, halfWidth, 1),
                sketch.palette.Toned(color, Tone::Light));
}

void DrawSprig(Sketch& sketch, Vec2 base, float turn, float length, Color color) {
    constexpr float cLeafLength = 58;
    const auto leaf = [&](float along, float lean) {
        sketch.Fill(Blade(Petal::Almond, base + Polar(turn, along), turn + lean, cLeafLength, 13), color);
    };
    // `length` includes the end leaf and has to exceed 58, or the stem would have no length. For
    // 235 the stem is 177, with leaf pairs at 155, 109 and 63; the next, at 17, is under a fifth
    // of the length and is dropped.
    const float stem = length - cLeafLength;
    leaf(stem - 6, 0);
    for (float along = stem - 22; along > length * 0.2f; along -= 46) {
        leaf(along, -0.14f);
        leaf(along, 0.14f);
    }
    // The stem goes over the bases of the leaves. Its box is built upright from the origin, then
    // turned about `base`.
    sketch.Fill(Placed(Box({0, -stem / 2}, {cStemHalfWidth, stem / 2}, 4), base, turn),
                sketch.palette.Toned(color, Tone::Dark));
}

void DrawWildflower(Sketch& sketch, Vec2 foot, float height, int hue) {
    const Palette& palette = sketch.palette;
    const Vec2 head = foot - Vec2(0, height);
    for (const float side : {-1.0f, 1.0f}) {
        sketch.Fill(Blade(Petal::Almond, foot - Vec2(0, 8), side * 0.11f, height * 0.62f, 14),
                    palette.Toned(palette.leaf, Tone::Light));
    }
    sketch.Fill(Box((foot + head) / 2.0f, {cStemHalfWidth, height / 2}, 4),
                palette.Toned(palette.leaf, Tone::Dark));
    // A tulip is placed by its base, so it starts 24 below the head and covers the end of the
    // stem; other flowers are placed by their centre.
    if (sketch.dice.Chance(0.35f)) return DrawTulip(sketch, head + Vec2(0, 24), 72, palette.FlowerHue(hue));
    DrawFlower(sketch, sketch.dice.Pick({Bloom::Daisy, Bloom::Blossom, Bloom::Dahlia}), head, 44, hue);
}

void DrawRoundTree(Sketch& sketch, Vec2 foot, float height) {
    const Palette& palette = sketch.palette;
    // Rolled even when the crown is leaf-coloured, because the dots at the end take the next hue.
    const int hue = sketch.dice.Below(4);
    const Color color = sketch.dice.Chance(0.3f) ? palette.Hue(hue) : palette.leaf;
    const Vec2 center = foot - Vec2(0, height * 0.62f);
    // 0.62 + 0.38 puts the top of the crown at the full height; its bottom, near 0.24, hides the
    // top of the trunk at 0.5.
    const float radius = height * 0.38f;
    const float spin = sketch.dice.Between(0, 1);
    DrawTrunk(sketch, foot, height);
    sketch.Fill(Scalloped(center, 9, radius, radius * 0.86f, spin), palette.Toned(color, Tone::Dark));
    // Subtracting a number moves both x and y, so the inner crown sits up and to the left, and the
    // dark rim is wider at the lower right.
    sketch.Fill(Scalloped(center - radius * 0.08f, 7, radius * 0.7f, radius * 0.58f, spin), color);
    if (height < cLargeLeaf) return;
    AllAround(3, spin, [&](int, float turn) {
        sketch.Fill(Circle(center - radius * 0.08f + Polar(turn, radius * 0.32f), radius * 0.13f),
                    palette.Hue(hue + 1, Tone::Light));
    });
}

void DrawPine(Sketch& sketch, Vec2 foot, float height) {
    const Palette& palette = sketch.palette;
    DrawTrunk(sketch, foot, height);
    for (int tier = 0; tier < 3; ++tier) {
        // Tiers start at 0.14, 0.37 and 0.6 of the height and are 0.44 long, so each covers the
        // tip of the one below and the top ends at 1.04.
        const Vec2 base = foot - Vec2(0, height * (0.14f + 0.23f * tier));
        const float halfWidth = height * (0.3f - 0.06f * tier);
        const bool odd = tier % 2 == 1;
        sketch.Fill(Blade(Petal::Spike, base, 0, height * 0.44f, halfWidth),
                    odd ? palette.Toned(palette.leaf, Tone::Light) : palette.leaf);
        // Shades one half of the tier. Odd tiers use a lighter pair of tones, so that overlapping
        // tiers stand apart.
        sketch.Fill(Blade(Petal::Spike, base, 0, height * 0.44f, halfWidth, 1),
                    odd ? palette.leaf : palette.Toned(palette.leaf, Tone::Dark));
    }
}

}  // namespace Tindra::Content
