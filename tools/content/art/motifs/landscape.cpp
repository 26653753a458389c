/*
 * Paints scenery from far to near: each sky, mountain or hill runs on below its visible part, and
 * whatever is painted next covers the rest. DrawHeavens repaints the whole background, so it comes
 * first. It rolls one place for the sun or moon and passes it to the halos or rays, so that they
 * share a centre. A Ridge keeps its rolled shape, which lets callers ask for the same line
 * repeatedly.
 */
#include "content/art/motifs/landscape.h"

#include <array>
#include <cmath>

#include <glm/vec3.hpp>

namespace Tindra::Content {
namespace {

constexpr Color cSun = Color::Hex(0xFFC93C);
constexpr Color cSnow = Color::Hex(0xFBFAFF);
constexpr float cBeyondSheet = 2000;

// Halfway between blue and cream lies grey, so the blue comes in early.
Color SkyColor(const Palette& palette, float height) {
    // Height 0 is the horizon and 1 the zenith.
    Color color = Lerp(palette.horizon, palette.zenith, height);
    if (palette.zenith.b > palette.horizon.b)
        color.b = std::lerp(palette.horizon.b, palette.zenith.b, std::min(1.0f, 3 * height));
    return color;
}

void DrawSkyBands(Sketch& sketch, float horizon) {
    constexpr int cBands = 5;
    // Starts at 1 because the zenith background already serves as the top band. Each band reaches
    // the foot of the sheet and the next one covers its lower part.
    for (int band = 1; band < cBands; ++band) {
        const float down = static_cast<float>(band) / (cBands - 1);
        const Ridge ridge(sketch.dice, std::lerp(-sketch.half.y, horizon - 60, down * 0.9f), 16);
        sketch.Fill(ridge.Below(sketch), SkyColor(sketch.palette, 1 - down));
    }
}

void DrawHalos(Sketch& sketch, Vec2 sun) {
    constexpr int cHalos = 5;
    // The largest goes first, or it would hide the others. Radii run from 705 down to 145, with
    // rings growing wider outwards and the horizon's colour in the middle.
    for (int halo = cHalos; halo > 0; --halo) {
        sketch.Fill(Circle(sun, 70 + halo * (62 + halo * 13.0f)),
                    SkyColor(sketch.palette, (halo - 1.0f) / cHalos));
    }
}

void DrawRays(Sketch& sketch, Vec2 sun) {
    const int count = sketch.dice.Pick({10, 12, 14});
    sketch.Background(SkyColor(sketch.palette, 0.8f));
    AllAround(count, 0, [&](int, float turn) {
        // Each wedge fills half the angle between rays. The disc painted afterwards covers the
        // point where they all meet.
        sketch.Fill({sun, sun + Polar(turn, cBeyondSheet), sun + Polar(turn + 0.5f / count, cBeyondSheet)},
                    SkyColor(sketch.palette, 0.4f));
    });
    sketch.Fill(Circle(sun, 128), sketch.palette.horizon);
}

void DrawSun(Sketch& sketch, Vec2 center) {
    const Palette& palette = sketch.palette;
    const Petal petal = sketch.dice.Pick({Petal::Spike, Petal::Pointed, Petal::Lotus});
    AllAround(12, 0, [&](int i, float turn) {
        sketch.Fill(RingPetal(petal, center, turn, 58, 108, 1.0f / 24),
                    palette.Toned(cSun, i % 2 ? Tone::Dark : Tone::Full));
    });
    // Its radius of 64 overlaps the inner ends of the petals at 58, so no gap shows between them.
    sketch.Fill(Circle(center, 64), palette.Toned(cSun, Tone::Light));
    sketch.Fill(Circle(center, 46), cSun);
}

void DrawMoonAndStars(Sketch& sketch, Vec2 moon, float horizon) {
    const Palette& palette = sketch.palette;
    for (float y = 55 - sketch.half.y; y < horizon - 90; y += 115) {
        for (float x = -435; x < 480; x += 145) {
            const Vec2 star{x + sketch.dice.Around(38), y + sketch.dice.Around(26)};
            const float radius = sketch.dice.Between(17, 28);
            // The moon's radius of 84 and the largest star's 28 make 112, so a star that is kept
            // stays at least 18 clear of the moon.
            if (glm::distance(star, moon) < 130) continue;
            sketch.Fill(Star(star, sketch.dice.Pick({4, 5}), radius, radius * 0.46f),
                        palette.Toned(cSun, Tone::Light));
        }
    }
    sketch.Fill(Circle(moon, 84), palette.Toned(cSun, Tone::Pale));
    // x and y are the offset from the moon's centre, z is the radius.
    for (const glm::vec3 crater : {glm::vec3(-30, -26, 21), glm::vec3(34, 2, 14), glm::vec3(-8, 42, 16)}) {
        sketch.Fill(Circle(moon + Vec2(crater), crater.z), palette.Toned(cSun, Tone::Light));
    }
}

void DrawMountain(Sketch& sketch, Vec2 foot, float height, Color color) {
    const Palette& palette = sketch.palette;
    const auto fill = [&](const Shape& shape, Color shade) {
        sketch.Fill(Placed(shape, foot, 0, Vec2(height)), shade);
    };
    // Shapes are in units of the height, with the peak at -1. The slopes go on to half a height
    // below the foot, so a hill in front can dip without baring a lower edge.
    fill({{0, -1}, {1.5f, 0.5f}, {-1.5f, 0.5f}}, palette.Toned(color, Tone::Light));
    fill({{0, -1}, {1.5f, 0.5f}, {0.3f, 0.5f}, {0.06f, -0.2f}, {0.16f, -0.42f}, {0.02f, -0.62f}}, color);
    // The snow's outer corner (-0.36, -0.64) lies on the slope, and (0.02, -0.62) is shared with
    // the shaded face and the shaded snow. Move such a point in every shape that uses it.
    fill({{0, -1}, {0.02f, -0.62f}, {-0.1f, -0.7f}, {-0.2f, -0.58f}, {-0.24f, -0.68f}, {-0.36f, -0.64f}},
         cSnow);
    fill({{0, -1}, {0.36f, -0.64f}, {0.22f, -0.6f}, {0.14f, -0.7f}, {0.02f, -0.62f}},
         palette.Toned(color, Tone::Pale));
}

}  // namespace

// Wavelength and phase are rolled once, here, so At gives the same line however often it is
// called.
Ridge::Ridge(Dice& dice, float level, float swell)
    : _level(level), _swell(swell), _wavelength(dice.Between(650, 1200)), _phase(dice.Between(0, 1)) {}

Vec2 Ridge::At(float x) const {
    const float turn = x / _wavelength + _phase;
    // The second wave is a fifth as high and 2.3 times as fast, so the crests do not all look
    // alike.
    return {x, _level + _swell * (Wave(turn) + 0.2f * Wave(2.3f * turn))};
}

Shape Ridge::Below(const Sketch& sketch, float drop) const {
    const Vec2 corner = sketch.half + 10.0f;
    // The line overshoots both sides by 10, then closes far below the sheet, right corner first so
    // that the outline does not cross itself.
    return Joined(Curve(140, [&](float t) { return At(std::lerp(-corner.x, corner.x, t)) + Vec2(0, drop); }),
                  {{corner.x, cBeyondSheet}, {-corner.x, cBeyondSheet}});
}

void DrawHeavens(Sketch& sketch, float horizon) {
    Dice& dice = sketch.dice;
    const float side = dice.Side();
    const Vec2 sun{side * dice.Between(250, 350), dice.Between(135, 175) - sketch.half.y};
    sketch.Background(sketch.palette.zenith);
    // Rays are left out at night. Bands and halos both rely on the zenith background painted just
    // above.
    switch (dice.Below(sketch.palette.IsNight() ? 2 : 3)) {
        case 0: DrawSkyBands(sketch, horizon); break;
        case 1: DrawHalos(sketch, sun); break;
        default: DrawRays(sketch, sun);
    }
    if (sketch.palette.IsNight()) return DrawMoonAndStars(sketch, sun, horizon);
    DrawSun(sketch, sun);
    // The larger cloud goes on the side away from the sun; the second is smaller, higher and near
    // the middle.
    DrawCloud(sketch, {-side * dice.Between(280, 370), dice.Between(170, 240) - sketch.half.y},
              dice.Between(210, 260));
    DrawCloud(sketch, {-side * dice.Between(10, 60), dice.Between(100, 130) - sketch.half.y},
              dice.Between(140, 180));
}

void DrawCloud(Sketch& sketch, Vec2 foot, float width) {
    const Vec2 scale{sketch.dice.Side(), 1};
    const auto puff = [&](float x, float y, float radius, Color color) {
        sketch.Fill(Placed(Circle(Vec2(x, -y) * width, radius * width), foot, 0, scale), color);
    };
    const Color shadow = Lerp(cSnow, sketch.palette.Hue(0, Tone::Pale), 0.7f);
    puff(0.22f, 0.24f, 0.17f, shadow);
    puff(-0.06f, 0.27f, 0.21f, cSnow);
    puff(-0.3f, 0.16f, 0.14f, cSnow);
    puff(0.14f, 0.15f, 0.13f, cSnow);
    // The corner radius is half the bar's height, so its ends are round. All puffs stay above
    // `foot`, which leaves the cloud a flat underside.
    sketch.Fill(Box(foot - Vec2(0, 0.085f * width), Vec2(0.5f, 0.085f) * width, 0.085f * width), cSnow);
}

void DrawMountains(Sketch& sketch, float foot) {
    Dice& dice = sketch.dice;
    const Color rock = Lerp(sketch.palette.water, Color::Hex(0x8573C2), 0.6f);
    // One shift for both rows keeps their spacing, so near peaks stay between and beside the far
    // ones.
    const float shift = dice.Around(90);
    for (const float x : {-170.0f, 190.0f})
        DrawMountain(sketch, {x + shift, foot}, dice.Between(230, 310), rock);
    for (const float x : {-400.0f, 20.0f, 410.0f}) {
        DrawMountain(sketch, {x + shift, foot}, dice.Between(150, 210),
                     sketch.palette.Toned(rock, Tone::Dark));
    }
}

void DrawHill(Sketch& sketch, const Ridge& ridge, Color color, bool fields) {
    const Palette& palette = sketch.palette;
    if (!fields) {
        sketch.Fill(ridge.Below(sketch), palette.Toned(color, Tone::Light));
        // The same line lowered by 26 leaves a lighter band along the crest.
        sketch.Fill(ridge.Below(sketch, 26), color);
        return;
    }
    const float focus = sketch.dice.Around(300);
    const std::array crops{palette.Toned(color, Tone::Pale), Lerp(color, cSun, 0.55f),
                           palette.Toned(color, Tone::Light), Lerp(color, palette.leaf, 0.55f)};
    sketch.FillWith(ridge.Below(sketch), color, [&] {
        std::size_t crop = 0;
        for (float x = -600; x < 600; x += sketch.dice.Between(55, 85)) {
            const float top = ridge.At(focus).y - 140;
            // Furrows spread away from `focus` as they descend: with focus 0, the one from x = 100
            // ends at 340. They start 140 above the ridge there and rely on FillWith to keep them
            // inside the hill.
            const Shape furrow =
                Curve(40, [&](float t) { return Vec2(x + (x - focus) * t * t * 2.4f, top + t * 600); });
            // Each crop is filled from its furrow to far beyond the right edge, and the next one
            // covers the rest. The loop must therefore go from left to right.
            sketch.Fill(Joined(furrow, {{2 * cBeyondSheet, cBeyondSheet}, {2 * cBeyondSheet, top}}),
                        crops[crop++ % crops.size()]);
        }
    });
}

}  // namespace Tindra::Content
