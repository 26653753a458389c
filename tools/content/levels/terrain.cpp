/*
 * Paints a level's ground with cairo, and keeps a coarse map that tells which ground lies at a
 * point. Both come from the same features through FillFeature, in the recipe's order with later
 * ones on top, so picture and map agree. The constructor makes the map, and Draw then lays the
 * base colour, the swells, the features, the specks and finally the bridges, reading the map for
 * the specks. Terrain keeps a reference to the recipe, which must outlive it.
 */
#include "content/levels/terrain.h"

#include <cmath>
#include <span>

#include "content/art/dice.h"

namespace Tindra::Content {
namespace {

using Features = std::span<const TerrainFeature>;

// A cell is 0.1 wide, so a level of 30 by 20 has a map of 300 by 200.
constexpr float cGroundCellsPerUnit = 10;
constexpr int cStepsPerBend = 24;
// How far beyond the edge of a way water still counts as near, so that a bridge begins before the
// bank.
constexpr float cBridgeOverhang = 0.3f;
// The usual rim of 0.09 is narrower than one cell of the map, so verges are made at least this
// wide.
constexpr float cLeastVerge = 0.25f;
constexpr Color cPlank = Color::Hex(0xD9A066);
constexpr Color cBeam = Color::Hex(0x9C6B3F);

Color Lighter(Color color, float share) {
    return Engine::Lerp(color, Color::White(), share);
}

// Moves each channel towards its cube, which a share of 0.25 would reach. With 0.1, a channel of
// 0.5 goes 0.4 of the way to 0.125 and becomes 0.35. Channels at 0 or 1 stay, so the colour
// deepens rather than turning grey.
Color Darker(Color color, float share) {
    return Engine::Lerp(color, color * color * color, share * 4);
}

float RimWidth(Ground ground) {
    switch (ground) {
        case Ground::Water: return 0.22f;
        case Ground::Street: return 0.4f;
        default: return 0.09f;
    }
}

bool IsBand(const TerrainFeature& feature) {
    return feature.through.size() > 1;
}

// A Catmull-Rom curve.
Polyline Spine(const std::vector<Vec2>& points) {
    const int last = static_cast<int>(points.size()) - 1;
    return Curve(last * cStepsPerBend, [&](float along) {
        // At the very end `along * last` equals `last`, which begins no bend. With three points it
        // is held to bend 1, and t becomes 1.
        const int bend = std::min(static_cast<int>(along * last), last - 1);
        const float t = along * last - bend;
        // The first and last points stand in for the neighbours that they lack.
        const auto point = [&](int offset) { return points[std::clamp(bend + offset, 0, last)]; };
        const Vec2 a = point(-1), b = point(0), c = point(1), d = point(2);
        return b +
               0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
    });
}

// The unevenness depends on the centre alone. Patches differ from one another, yet the same patch
// has the same outline in each layer and on the map.
Shape Blob(Vec2 center, Vec2 radii) {
    return Curve(120, [&](float turn) {
        const float swell =
            1 + 0.07f * Wave(3 * turn + center.x * 0.37f) + 0.04f * Wave(5 * turn + center.y * 0.61f);
        return center + Polar(turn, swell) * radii;
    });
}

// Relies on an empty path, in which cairo takes the first line_to as a move. Filling and stroking
// both clear the path, so every trace starts afresh.
void Trace(cairo_t* context, const Polyline& line, Color color) {
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
    for (const Vec2 point : line) cairo_line_to(context, point.x, point.y);
}

// The context keeps its settings between calls, so all of them are set each time. An empty list of
// dashes turns dashing off again.
void Stroke(cairo_t* context, const Polyline& line, float width, Color color, std::vector<double> dashes = {},
            cairo_line_cap_t cap = CAIRO_LINE_CAP_ROUND) {
    Trace(context, line, color);
    cairo_set_line_width(context, width);
    cairo_set_line_cap(context, cap);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_dash(context, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_stroke(context);
}

// `growth` is added on every side: a band 1 wide with a growth of 0.22 is stroked 1.44 wide. A
// negative growth may leave nothing, as with -1.3 on a pond 2.6 across, and then nothing is drawn.
void FillFeature(cairo_t* context, const TerrainFeature& feature, float growth, Color color) {
    const Vec2 half = feature.size / 2.0f + growth;
    if (half.x <= 0 || half.y <= 0) return;
    if (IsBand(feature)) {
        const auto cap = feature.ground == Ground::Path ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND;
        return Stroke(context, Spine(feature.through), 2 * half.x, color, {}, cap);
    }
    const Vec2 center = feature.through.front();
    const bool isSquare = feature.ground == Ground::Field || feature.ground == Ground::Plaza;
    constexpr float cFine = 100;
    FillShape(context,
              isSquare
                  ? Placed(Box({0, 0}, half * cFine, (0.3f + growth) * cFine), center, 0, Vec2(1 / cFine))
                  : Blob(center, half),
              color);
}

// Furrows, paving or a street's middle line.
void DrawPattern(cairo_t* context, const TerrainFeature& feature) {
    if (IsBand(feature)) {
        if (feature.ground == Ground::Street)
            Stroke(context, Spine(feature.through), 0.07f, Lighter(feature.color, 0.8f), {0.45, 0.45});
        return;
    }
    // The inset keeps the pattern off the rounded edge.
    const Rect inner = Rect::FromCenter(feature.through.front(), feature.size).Expanded(-0.35f);
    bool isShifted = false;
    for (float y = inner.min.y; y <= inner.max.y; y += 0.4f, isShifted = !isShifted) {
        if (feature.ground == Ground::Field) {
            Stroke(context, {{inner.min.x, y}, {inner.max.x, y}}, 0.13f, Darker(feature.color, 0.04f));
        } else if (feature.ground == Ground::Plaza) {
            // The round caps add 0.15 to both ends of a dash of 0.3, so the stones are 0.6 long
            // with gaps of 0.1, the same as between rows. The shift of 0.35 is half of the repeat
            // of 0.7 and staggers the rows.
            Stroke(context, {{inner.min.x + (isShifted ? 0.35f : 0), y}, {inner.max.x, y}}, 0.3f,
                   Lighter(feature.color, 0.25f), {0.3, 0.4});
        }
    }
}

// Each layer goes under all the features at once, so that those that meet run into one another.
void DrawTogether(cairo_t* context, Features features) {
    // The features must all have the same ground, and there must be at least one, since the first
    // decides the layers for all.
    const Ground ground = features.front().ground;
    const auto layer = [&](float growth, auto colorOf) {
        for (const TerrainFeature& feature : features)
            FillFeature(context, feature, growth, colorOf(feature));
    };
    layer(RimWidth(ground), [](const auto& feature) { return feature.rim; });
    if (ground == Ground::Water) {
        // From the shore inwards: a pale edge, shallows, the water's own colour and the deep.
        // Water no more than 2.6 across has no deep part, as FillFeature skips it.
        layer(0, [](const auto& feature) { return Lighter(feature.color, 0.7f); });
        layer(-0.07f, [](const auto& feature) { return Lighter(feature.color, 0.25f); });
        layer(-0.35f, [](const auto& feature) { return feature.color; });
        layer(-1.3f, [](const auto& feature) { return Darker(feature.color, 0.03f); });
    } else {
        layer(0, [](const auto& feature) { return feature.color; });
    }
    for (const TerrainFeature& feature : features) DrawPattern(context, feature);
}

void DrawBridge(cairo_t* context, const Polyline& span, float width) {
    const auto deck = [&](float breadth, Color color, std::vector<double> dashes = {}) {
        Stroke(context, span, breadth, color, std::move(dashes), CAIRO_LINE_CAP_BUTT);
    };
    // Three strokes from wide to narrow. The dashed beam ends stick out 0.07 on each side of the
    // solid beam, and the beam shows 0.13 beside the planks and through the gaps of 0.035 between
    // them. Round caps would close those gaps.
    deck(width + 0.5f, Darker(cBeam, 0.1f), {0.12, 0.45});
    deck(width + 0.36f, cBeam);
    deck(width + 0.1f, cPlank, {0.2, 0.035});
}

// Points outside the area are clamped to the nearest cell at the edge. With a corner at (-10, -5),
// the point (-9.75, 0) falls in cell (2, 50).
Ground Read(const Surface& grounds, const Rect& area, Vec2 point) {
    const Engine::Vec2i cell = glm::clamp(Engine::Vec2i((point - area.min) * cGroundCellsPerUnit),
                                          Engine::Vec2i(0), grounds.Size() - 1);
    return static_cast<Ground>(grounds.At(cell.x, cell.y));
}

// Each pixel's colour is the number of its ground.
Surface MapGrounds(Features features, const Rect& area) {
    Surface grounds(area.Size() * cGroundCellsPerUnit);
    const Surface::Context context = DrawArea(grounds, area);
    // A smoothed edge would mix the numbers: halfway between Water, 1, and Street, 3, lies 2,
    // which is Path.
    cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
    // A new cairo context paints opaque black, which is 0 and so Land.
    cairo_paint(context.get());
    const auto numberOf = [](Ground ground) { return Color::Hex(static_cast<std::uint32_t>(ground)); };
    for (const TerrainFeature& feature : features) {
        // The verge goes down first and the feature covers its middle, which leaves a border where
        // no prop can stand. Land and water get none, so props may stand right up to a shore.
        if (feature.ground != Ground::Land && feature.ground != Ground::Water)
            FillFeature(context.get(), feature, std::max(RimWidth(feature.ground), cLeastVerge),
                        numberOf(Ground::Verge));
        FillFeature(context.get(), feature, 0, numberOf(feature.ground));
    }
    return grounds;
}

// Wherever a way lies over the water that was there before it.
void DrawBridges(cairo_t* context, const TerrainFeature& way, const Surface& grounds, const Rect& area) {
    // Looks at eight points on a circle round the given one. For a way 1 wide the circle has a
    // radius of 0.8.
    const auto isNearWater = [&](Vec2 point) {
        bool isNear = false;
        AllAround(8, 0, [&](int, float turn) {
            isNear |=
                Read(grounds, area, point + Polar(turn, way.size.x / 2 + cBridgeOverhang)) == Ground::Water;
        });
        return isNear;
    };
    const Polyline spine = Spine(way.through);
    for (auto from = spine.begin(); from != spine.end();) {
        // Finds the next stretch of the spine near water. If there is none, the span is empty and
        // `from` is already at the end; otherwise the span holds at least one point, so the loop
        // moves on.
        from = std::find_if(from, spine.end(), isNearWater);
        const Polyline span(from, std::find_if_not(from, spine.end(), isNearWater));
        // A way that merely runs along a shore is near water too. It gets a bridge only if its
        // middle line enters the water.
        if (std::ranges::any_of(span,
                                [&](Vec2 point) { return Read(grounds, area, point) == Ground::Water; }))
            DrawBridge(context, span, way.size.x);
        from += std::ssize(span);
    }
}

void DrawSwells(cairo_t* context, const LevelRecipe& recipe, Dice& dice) {
    // One swell for every 10 square units, so 60 on a level of 30 by 20, light and dark in turn.
    for (int i = 0; i < recipe.size.x * recipe.size.y / 10; ++i) {
        const Vec2 at = recipe.Area().At({dice.Between(0, 1), dice.Between(0, 1)});
        const float radius = dice.Between(0.9f, 2.4f);
        FillShape(context, Blob(at, {radius, radius * 0.55f}),
                  i % 2 ? Lighter(recipe.color, 0.13f) : Darker(recipe.color, 0.025f));
    }
}

// Ripples on water and pebbles on paths.
void DrawSpecks(cairo_t* context, const Terrain& terrain, const Rect& area, Dice& dice) {
    for (int i = 0; i < area.Width() * area.Height() * 5; ++i) {
        const Vec2 at = area.At({dice.Between(0, 1), dice.Between(0, 1)});
        const Ground ground = terrain.At(at);
        const auto isClearTo = [&](Vec2 reach) {
            return terrain.At(at - reach) == ground && terrain.At(at + reach) == ground;
        };
        // Five points are tried per square unit, and only every fifth may become a ripple. The
        // clear space round it keeps the ripple, 0.5 long, from crossing the shore.
        if (ground == Ground::Water && i % 5 == 0 && isClearTo({0.5f, 0}) && isClearTo({0, 0.3f})) {
            const auto ripple = [&](float t) { return at + Vec2(0.5f * (t - 0.5f), 0.025f * Wave(2 * t)); };
            Stroke(context, Curve(16, ripple), 0.04f, Color::White().WithAlpha(0.5f));
        } else if (ground == Ground::Path && isClearTo({0.15f, 0.15f})) {
            FillShape(context, Oval(at, Vec2(1, 0.6f) * dice.Between(0.04f, 0.1f)),
                      i % 2 ? Color::White().WithAlpha(0.35f) : cBeam.WithAlpha(0.16f));
        }
    }
}

}  // namespace

Terrain::Terrain(const LevelRecipe& recipe)
    : _recipe(recipe), _grounds(MapGrounds(recipe.terrain, recipe.Area())) {}

Ground Terrain::At(Vec2 point) const {
    return Read(_grounds, _recipe.Area(), point);
}

void Terrain::Draw(cairo_t* context) const {
    // Made anew from the seed at every call, so that drawing twice gives the same picture.
    Dice dice(_recipe.seed);
    // With no points this only sets the colour for the paint that follows.
    Trace(context, {}, _recipe.color);
    cairo_paint(context);
    DrawSwells(context, _recipe, dice);

    const auto& all = _recipe.terrain;
    // Takes neighbours of the same ground together. Water, water, path, water makes three runs,
    // and the last water still lies over the path.
    for (auto first = all.begin(); first != all.end();) {
        const auto end =
            std::find_if(first, all.end(), [&](const auto& next) { return next.ground != first->ground; });
        DrawTogether(context, Features(first, end));
        first = end;
    }
    // Comes before the bridges, so that their planks cover the ripples and pebbles.
    DrawSpecks(context, *this, _recipe.Area(), dice);
    for (auto way = all.begin(); way != all.end(); ++way) {
        if (way->ground != Ground::Path || !IsBand(*way)) continue;
        // The map holds only the features before this way, since the way itself would hide the
        // water beneath it. Water that comes later in the recipe lies over the way and gets no
        // bridge.
        DrawBridges(context, *way, MapGrounds(Features(all.begin(), way), _recipe.Area()), _recipe.Area());
    }
}

void FillShape(cairo_t* context, const Shape& shape, Color color) {
    Trace(context, shape, color);
    cairo_fill(context);
}

Shape Oval(Vec2 center, Vec2 radii) {
    return Curve(48, [&](float turn) { return center + Polar(turn, 1) * radii; });
}

Surface::Context DrawArea(Surface& surface, const Rect& area) {
    Surface::Context context = surface.Draw();
    const Vec2 scale = Vec2(surface.Size()) / area.Size();
    // cairo applies the latest change to a point first, so the translation is in world units. With
    // a corner at (-10, -5), that point moves to (0, 0) and is then scaled to pixels.
    cairo_scale(context.get(), scale.x, scale.y);
    cairo_translate(context.get(), -area.min.x, -area.min.y);
    return context;
}

}  // namespace Tindra::Content
