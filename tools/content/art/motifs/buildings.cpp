/*
 * Builds each structure from flat shapes painted back to front, so the order of the fills decides
 * what hides what. A Site converts hundredths of the given size into sheet coordinates measured
 * from the foot, where negative y is up. The size is a width for houses and a height for the rest.
 * Colours and random choices come from the palette and dice of the sketch.
 */
#include "content/art/motifs/buildings.h"

#include <cmath>

namespace Tindra::Content {
namespace {

constexpr Color cWood = Color::Hex(0x8A5A3C);
constexpr Color cLamplight = Color::Hex(0xFFE08A);

// Draws shapes that are given in hundredths of a building's size, from its foot.
class Site final {
public:
    // A facing of -1 mirrors x only. With size 200 the scale is (-2, 2), so the point (50, -44)
    // lands 100 to the left of the foot and 88 above it.
    Site(Sketch& sketch, Vec2 foot, float size, float facing = 1)
        : _sketch(sketch), _foot(foot), _scale(Vec2(facing, 1) * size / 100.0f) {}

    void Fill(const Shape& shape, Color color) const { _sketch.Fill(Placed(shape, _foot, 0, _scale), color); }

private:
    Sketch& _sketch;
    Vec2 _foot;
    Vec2 _scale;
};

// Takes heights above the foot as positive numbers and negates them here, unlike the other shapes,
// whose y is given negative. A half-width of 0 at the top makes a triangle.
Shape Trapezium(float bottom, float bottomHalf, float top, float topHalf) {
    return {{-bottomHalf, -bottom}, {bottomHalf, -bottom}, {topHalf, -top}, {-topHalf, -top}};
}

Color WindowColor(const Palette& palette) {
    return palette.IsNight() ? cLamplight : palette.Toned(palette.water, Tone::Dark);
}

// Sits on a wall 100 wide whose top is at `eaves`. The disc and the cornice are painted after the
// roof, whichever roof was rolled.
void DrawGable(const Site& site, Sketch& sketch, float eaves, int hue) {
    const Palette& palette = sketch.palette;
    const Color roof = palette.Hue(hue, Tone::Dark);
    switch (sketch.dice.Below(4)) {
        case 0: site.Fill(Trapezium(eaves, 50, eaves + 66, 0), roof); break;
        case 1: site.Fill(Trapezium(eaves, 50, eaves + 48, 30), roof); break;
        case 2: site.Fill(Blade(Petal::Lotus, {0, -eaves}, 0, 72, 48), roof); break;
        default:
            for (int step = 0; step < 3; ++step)
                site.Fill(Box({0, -eaves - 8 - 20.0f * step}, {46 - 15.0f * step, 12}), roof);
    }
    site.Fill(Circle({0, -eaves - 25}, 10), palette.Hue(hue, Tone::Pale));
    site.Fill(Box({0, -eaves}, {53, 4}), palette.paper);
}

}  // namespace

void DrawCottage(Sketch& sketch, Vec2 foot, float width, int hue) {
    const Palette& palette = sketch.palette;
    const Site site(sketch, foot, width, sketch.dice.Side());
    // The chimney spans heights 64 to 88 and the wing's ridge is at 78, so the roof painted later
    // hides its foot.
    site.Fill(Box({24, -76}, {6, 12}), cWood);
    site.Fill(Box({22, -22}, {28, 22}), palette.Hue(hue + 1, Tone::Pale));
    site.Fill({{-28, -78}, {38, -78}, {57, -42}, {-4, -42}}, palette.Hue(hue));
    site.Fill({{-50, 0}, {-50, -44}, {-28, -72}, {-4, -44}, {-4, 0}}, palette.paper);
    // A bent band with its outer peak at 81 and inner peak at 69. The wall's peak at 72 falls
    // between them, so the band covers the wall's edge.
    site.Fill({{-58, -42}, {-28, -81}, {4, -42}, {-6, -42}, {-28, -69}, {-49, -42}},
              palette.Hue(hue, Tone::Dark));
    site.Fill(Arch({-27, 0}, 9, 30), palette.Hue(hue + 2, Tone::Dark));
    site.Fill(Circle({-27, -46}, 6), WindowColor(palette));
    for (const float x : {11.0f, 34.0f}) site.Fill(Box({x, -23}, {7, 9}), WindowColor(palette));
}

void DrawWindmill(Sketch& sketch, Vec2 foot, float height, int hue) {
    const Palette& palette = sketch.palette;
    const Site site(sketch, foot, height);
    // The spars are 50 long and stand diagonally, so their tips reach about 66 + 35 = 101, close
    // to the full height.
    const Vec2 hub{0, -66};
    site.Fill(Trapezium(0, 21, 60, 12), palette.paper);
    // The tower narrows from 21 to 12 over 60, so at height 22 its half-width is 21 - 9 * 22 / 60
    // = 17.7. Change the tower and this number has to follow.
    site.Fill(Trapezium(0, 21, 22, 17.7f), palette.Hue(hue, Tone::Light));
    site.Fill(Trapezium(21, 22, 25, 22), cWood);
    site.Fill(Blade(Petal::Pointed, {0, -60}, 0, 18, 15), palette.Hue(hue));
    site.Fill(Arch({0, 0}, 5, 15), palette.Hue(hue, Tone::Dark));
    site.Fill(Arch({0, -31}, 3.5f, 11), WindowColor(palette));
    AllAround(4, 0.5f, [&](int, float turn) {
        for (int panel = 0; panel < 4; ++panel) {
            const float from = 10 + 9.5f * panel;
            // Panels start at 10, 19.5, 29 and 38.5. The outer half-width, 4.95 + from * 0.1,
            // equals the inner one of the next panel, so the sail's edges run straight. The inner
            // Placed turns the panel about the hub, still in hundredths; the Site then scales it.
            site.Fill(Placed(Trapezium(from, 4 + from * 0.1f, from + 9.5f, 4.95f + from * 0.1f), hub, turn),
                      palette.Hue(hue + 1, panel % 2 ? Tone::Full : Tone::Pale));
        }
        site.Fill(Placed(Trapezium(0, 1.3f, 50, 1.3f), hub, turn), cWood);
    });
    site.Fill(Circle(hub, 4.5f), palette.Hue(hue, Tone::Dark));
}

void DrawTownHouse(Sketch& sketch, Vec2 foot, float width, int storeys, int hue) {
    constexpr float cStorey = 52;
    const Palette& palette = sketch.palette;
    const Site site(sketch, foot, width);
    // The top windows end 16 below this line. Three storeys give 168, a wall 1.68 times as high as
    // it is wide.
    const float eaves = cStorey * storeys + 12;
    // The repeated 2 makes two columns twice as likely as three, if picks are even.
    const int columns = sketch.dice.Pick({2, 2, 3});
    const int door = sketch.dice.Below(columns);
    const bool arched = sketch.dice.Chance(0.5f);
    const float halfWindow = columns == 2 ? 14 : 9;
    site.Fill(Trapezium(0, 50, eaves, 50), palette.Hue(hue, sketch.dice.Pick({Tone::Full, Tone::Light})));
    DrawGable(site, sketch, eaves, hue + sketch.dice.Below(2));
    for (int storey = 0; storey < storeys; ++storey) {
        for (int column = 0; column < columns; ++column) {
            // Columns share the middle 88 of the wall: two stand at -22 and 22, three at about
            // -29, 0 and 29. Sills are at heights 16, 68, 120 and so on.
            const Vec2 sill{(column + 0.5f) * 88 / columns - 44, -cStorey * storey - 16};
            if (storey == 0 && column == door) {
                // At 48 high the door ends level with the ground-floor windows, which rise 32 from
                // a sill at 16.
                site.Fill(Arch({sill.x, 0}, halfWindow + 1, 48), palette.deep);
                continue;
            }
            site.Fill(arched ? Arch(sill, halfWindow, 32) : Box(sill - Vec2(0, 15), {halfWindow, 15}),
                      WindowColor(palette));
            if (columns == 2) site.Fill(Box(sill, {halfWindow + 3, 3.5f}), palette.paper);
        }
    }
}

void DrawLighthouse(Sketch& sketch, Vec2 foot, float height, int hue) {
    const Palette& palette = sketch.palette;
    const Site site(sketch, foot, height);
    // An odd count, so that the lowest and highest stripes both get the hue and paper stripes lie
    // between them.
    const int stripes = sketch.dice.Pick({5, 7});
    // The beams go first, so the lamp room covers the point where they meet.
    for (const float side : {-1.0f, 1.0f})
        site.Fill({{0, -80}, {side * 55, -90}, {side * 55, -72}}, cLamplight);
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const float from = static_cast<float>(stripe) / stripes;
        const float to = from + 1.0f / stripes;
        // The tower is 72 high and narrows from 16 to 9. Both ends of a stripe use the same
        // formula, so neighbouring stripes meet exactly.
        site.Fill(Trapezium(72 * from, 16 - 7 * from, 72 * to, 16 - 7 * to),
                  stripe % 2 ? palette.paper : palette.Hue(hue));
        if (stripe % 2) site.Fill(Arch({0, -72 * from - 2}, 2.2f, 6.5f), WindowColor(palette));
    }
    site.Fill(Arch({0, 0}, 3.5f, 9), palette.deep);
    site.Fill(Trapezium(74, 8, 87, 8), palette.deep);
    for (const float x : {-3.6f, 3.6f}) site.Fill(Box({x, -81}, {2.6f, 4}), cLamplight);
    site.Fill(Trapezium(71, 11, 75, 13), palette.Hue(hue, Tone::Dark));
    site.Fill(Blade(Petal::Lotus, {0, -87}, 0, 13, 10), palette.Hue(hue));
    const Color rock = Lerp(palette.deep, palette.paper, 0.45f);
    // The ground starts 24 below the foot and rises to 2 above it, which hides the flat base of
    // the tower. The drawing therefore extends below `foot`.
    site.Fill(Blade(Petal::Round, {0, 24}, 0, 26, 36), palette.land);
    for (int stone = 0; stone < 5; ++stone) {
        site.Fill(Blade(Petal::Round, {stone * 17.0f - 34, 26}, 0, sketch.dice.Between(14, 21), 13),
                  palette.Toned(rock, stone % 2 ? Tone::Light : Tone::Full));
    }
}

void DrawSailingBoat(Sketch& sketch, Vec2 foot, float height, int hue) {
    const Palette& palette = sketch.palette;
    const Site site(sketch, foot, height, sketch.dice.Side());
    const int stripes = height > 300 ? 6 : 3;
    // The curved outer edge of the mainsail, from (44, -27) at t = 0 to (2, -95) at t = 1. The
    // clamp keeps x from falling below 2 if rounding carries t past 1.
    const auto leech = [](float t) {
        return Vec2(2 + 42 * (1 - std::pow(std::min(t, 1.0f), 1.7f)), -27 - 68 * t);
    };
    for (int stripe = 0; stripe < stripes; ++stripe) {
        const Shape edge = Curve(10, [&](float t) { return leech((stripe + t) / stripes); });
        // Closes the stripe along the mast, upper point first; the other order would make the
        // outline cross itself.
        site.Fill(Joined(edge, {{0, edge.back().y}, {0, edge.front().y}}),
                  stripe % 2 ? palette.paper : palette.Hue(hue));
    }
    site.Fill(Blade(Petal::Spike, {-5, -27}, 0, 58, 36, -1), palette.Hue(hue + 1, Tone::Light));
    site.Fill(Trapezium(15, 1.8f, 100, 1.8f), cWood);
    // The hull reaches 6 below the foot, so `foot` lies on the waterline rather than under the
    // keel.
    site.Fill(Trapezium(-6, 26, 15, 44), palette.Hue(hue + 2, Tone::Dark));
    site.Fill(Trapezium(14, 45, 20, 48), palette.paper);
    for (const float x : {-18.0f, 0.0f, 18.0f}) site.Fill(Circle({x, -7.5f}, 3.4f), cLamplight);
}

void DrawBalloon(Sketch& sketch, Vec2 foot, float height, int hue) {
    const Palette& palette = sketch.palette;
    const Site site(sketch, foot, height);
    const int gores = height > 300 ? 7 : 5;
    const int tiers = height > 300 ? sketch.dice.Pick({3, 4, 5}) : sketch.dice.Pick({1, 2});
    const int shift = sketch.dice.Pick({1, 2});
    // `across` and `down` both run from 0 to 1 over the envelope.
    const auto skin = [](float across, float down) {
        const float angle = cPi * (0.02f + 0.98f * down);
        const float radius = std::sin(angle) * (30 + 7 * std::cos(angle)) + 8 * down * down;
        return Vec2(-std::cos(cPi * across) * radius,
                    -100 + 33 * (1 - std::cos(angle)) + 10 * std::pow(down, 3.0f));
    };
    for (const float x : {-6.0f, 6.0f}) site.Fill(Box({x, -17}, {1.1f, 8}), palette.deep);
    for (int tier = 0; tier < tiers; ++tier) {
        // Undoes the cosine in `skin`, so tiers come out nearly equal in height. Three tiers split
        // at about 0.39 and 0.61.
        const auto down = [&](float t) { return std::acos(1 - 2 * (tier + t) / tiers) / cPi; };
        for (int gore = 0; gore < gores; ++gore) {
            // This acos cancels the cosine in `skin`, so gores are equally wide: with five, the
            // seams lie at -1, -0.6, -0.2, 0.2, 0.6 and 1 times the radius.
            const auto across = [&](int edge) { return std::acos(1 - 2.0f * edge / gores) / cPi; };
            const auto seam = [&](int edge, float t) {
                return skin(across(edge), std::lerp(down(0), down(1), t));
            };
            // Runs down one seam and back up the next, which keeps the outline in order.
            // Neighbours compute their shared seam from the same numbers, so no gap opens.
            site.Fill(Joined(Curve(48, [&](float t) { return seam(gore, t); }),
                             Curve(48, [&](float t) { return seam(gore + 1, 1 - t); })),
                      palette.Hue(hue + tier * shift + (tiers == 1 ? gore % 2 : 0),
                                  gore % 2 ? Tone::Pale : Tone::Full));
        }
    }
    site.Fill(Trapezium(20, 8, 26, 11), palette.Hue(hue, Tone::Dark));
    site.Fill(Trapezium(0, 6.5f, 10, 8), cWood);
    site.Fill(Box({0, -10}, {9.5f, 2}, 2), palette.Toned(cWood, Tone::Light));
}

}  // namespace Tindra::Content
