/*
 * Paints sheets of repeated pattern: patchwork, tiles, overlapping fans, a stamp with a patterned
 * border, and a plain grid of circles. Two helpers carry most of the repetition: Lattice gives the
 * places of a square grid, and Repeat rewinds the shared dice before each copy so that copies
 * match. DrawBlock paints one square in a space of its own and serves both the quilt and the
 * stamp. Later fills lie on top, so backgrounds and borders come first and the subject comes last.
 */
#include <cmath>
#include <map>

#include "content/art/families/families.h"
#include "content/art/motifs/rings.h"

namespace Tindra::Content {
namespace {

// One square of a quilt, given from -100 to 100.
struct Block {
    int motif = 0;
    Color ground;
    Color main;
    Color trim;
};

// Must match the switch in DrawBlock: motifs 0 to 7 have a case and 8 falls to the default. A new
// case needs a higher count here, or it is not thrown.
constexpr int cBlockMotifs = 9;

void DrawBlock(Sketch& sketch, const Block& block, Vec2 center, Vec2 half) {
    const auto fill = [&](const Shape& shape, Color color) {
        // Scaling by half / 100 maps the block's space onto its cell. A negative half mirrors the
        // motif, which DrawQuilt relies on.
        sketch.Fill(Placed(shape, center, 0, half / 100.0f), color);
    };
    const Vec2 middle{0, 0};
    const Vec2 corner{-100, -100};
    fill(Box(middle, {100, 100}), block.ground);
    switch (block.motif) {
        case 0:
            AllAround(8, 0, [&](int i, float turn) {
                fill(Blade(Petal::Kite, middle, turn, 90, 18.6f), i % 2 ? block.main : block.trim);
            });
            break;
        case 1:
            AllAround(4, 0.5f, [&](int, float turn) {
                fill(Blade(Petal::Almond, middle, turn, 128, 32), block.main);
            });
            fill(Circle(middle, 26), block.trim);
            break;
        case 2:
            fill(Heart(middle, 78), block.main);
            fill(Heart(middle, 42), block.trim);
            break;
        case 3:
            // The arcs are quarter rings about one corner, so four blocks mirrored around that
            // corner join into whole rings.
            fill(Sector(corner, 125, 175, 0.25f, 0.5f), block.main);
            fill(Sector(corner, 75, 125, 0.25f, 0.5f), block.trim);
            fill(Sector(corner, 0, 42, 0.25f, 0.5f), block.main);
            break;
        case 4:
            // Two points with equal radii make a square standing on its corner. The box corners at
            // (50, 50) just touch its edges, since 50 + 50 = 100.
            fill(Star(middle, 2, 100, 100), block.main);
            fill(Box(middle, {50, 50}), block.trim);
            fill(Star(middle, 2, 34, 34), block.ground);
            break;
        case 5:
            fill(Scalloped(middle, 8, 84, 62), block.main);
            fill(Circle(middle, 44), block.trim);
            fill(Circle(middle, 20), block.ground);
            break;
        case 6:
            for (int rib = 0; rib < 5; ++rib) {
                fill(Sector(corner, 0, 180, 0.25f + rib * 0.05f, 0.3f + rib * 0.05f),
                     rib % 2 ? block.trim : block.main);
            }
            fill(Sector(corner, 0, 62, 0.25f, 0.5f), block.ground);
            break;
        case 7:
            AllAround(4, 0, [&](int, float turn) {
                fill(Sector(Polar(turn, 100), 0, 56, turn + 0.25f, turn + 0.75f), block.main);
            });
            fill(Star(middle, 4, 62, 26, 0.125f), block.trim);
            break;
        default:
            // Runs from (-84, -84) to (84, 84), as the diagonal of 168 by 168 is about 238 long.
            fill(Blade(Petal::Almond, {-84, -84}, 0.375f, 238, 58), block.main);
            fill(Blade(Petal::Almond, {-84, -84}, 0.375f, 238, 58, 1), block.trim);
    }
}

// A motif that is drawn alike wherever it stands, because each copy starts from the same throws.
void Repeat(Sketch& sketch, const std::vector<Vec2>& places, const std::function<void(Vec2)>& draw) {
    const Dice first = sketch.dice;
    for (const Vec2 place : places) {
        // Draw must throw sketch.dice itself or a reference to it, since a copy would not be
        // rewound. After the loop the dice stand as if one copy had been drawn, however many
        // places there were.
        sketch.dice = first;
        draw(place);
    }
}

std::vector<Vec2> Lattice(const Sketch& sketch, float pitch, Vec2 offset) {
    std::vector<Vec2> places;
    const Engine::Vec2i reach(sketch.half / pitch + 2.0f);
    for (int row = -reach.y; row <= reach.y; ++row) {
        for (int column = -reach.x; column <= reach.x; ++column) {
            const Vec2 place = (Vec2(column, row) + offset) * pitch;
            // Keeps places up to 0.45 of a pitch outside the sheet, whose motifs may still reach
            // in. With half 500, pitch 1000 / 3 and offset 0.5, an axis keeps -500, -167, 167 and
            // 500 and drops 833, as the limit is 650.
            if (glm::all(glm::lessThan(glm::abs(place), sketch.half + pitch * 0.45f)))
                places.push_back(place);
        }
    }
    return places;
}

void DrawFan(Sketch& sketch, Vec2 center, float radius, int style, int hue) {
    const Palette& palette = sketch.palette;
    sketch.Fill(Circle(center, radius), palette.Hue(hue, Tone::Dark));
    sketch.Fill(Circle(center, radius - 13), palette.Hue(hue, style == 0 ? Tone::Full : Tone::Pale));
    if (style == 0) {
        sketch.Fill(Circle(center, radius * 0.68f), palette.Hue(hue, Tone::Light));
        sketch.Fill(Circle(center, radius * 0.44f), palette.Hue(hue, Tone::Pale));
        return;
    }
    // The middle rib comes last, to lie over the two beside it. The lower part of a fan is hidden
    // by the next row.
    for (const int rib : {-1, 1, 0}) {
        sketch.Fill(
            Blade(style == 1 ? Petal::Drop : Petal::Almond, center, rib * 0.1f, radius - 24, radius * 0.17f),
            palette.Hue(hue + (rib == 0 ? style : 0)));
    }
}

}  // namespace

void DrawQuilt(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const Palette& palette = sketch.palette;
    const int columns = sketch.HasSubject() ? 6 : dice.Pick({5, 6, 7});
    const int rows = static_cast<int>(std::lround(columns * sketch.half.y / sketch.half.x));
    const Vec2 half = sketch.half / Vec2(columns, rows);

    // Mirrored both ways and across the diagonal, so that it reads as one design.
    std::map<std::pair<int, int>, Block> blocks;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Folds the grid onto one quarter: of 6 columns, column 4 gives x = 1.
            const int x = std::min(column, columns - 1 - column);
            const int y = std::min(row, rows - 1 - row);
            const int hue = dice.Below(4);
            const bool dark = (x + y) % 2 == 0;
            const Block fresh{dice.Below(cBlockMotifs), palette.Hue(hue, dark ? Tone::Dark : Tone::Pale),
                              palette.Hue(hue + 1, dark ? Tone::Light : Tone::Full),
                              dark ? palette.paper : palette.Hue(hue + 2)};
            const Vec2 center = Vec2(2 * column + 1, 2 * row + 1) * half - sketch.half;
            const Vec2 mirror{x == column ? 1 : -1, y == row ? 1 : -1};
            sketch.Fill(Box(center, half + 0.5f), palette.deep);
            // Cells that mirror each other share a key, as (1, 2) and (2, 1) both sort to (1, 2).
            // The first to come stores its block and the rest reuse it, though their own throws
            // are still spent.
            DrawBlock(sketch, blocks.try_emplace(std::minmax(x, y), fresh).first->second, center,
                      (half - 4.5f) * mirror);
        }
    }
    if (!sketch.HasSubject()) return;
    const int hue = dice.Below(4);
    // Leaves one ring of blocks as a border. On a square sheet 1000 wide, 6 columns give 500 - 167
    // - 4.5, about 329, which holds the scallop of 322. With 5 columns it would be 295.5, too
    // small.
    sketch.Fill(Box({0, 0}, sketch.half - 2.0f * half - 4.5f), palette.Hue(hue, Tone::Light));
    sketch.Fill(Scalloped({0, 0}, 20, 322, 300), palette.paper);
    AllAround(4, 0.5f, [&](int, float turn) {
        sketch.Fill(Placed(Heart({0, 0}, 36), Polar(turn, 385), turn), palette.Hue(hue + 1));
    });
    sketch.Place(sketch.design.subject, {0, 0}, 460);
}

void DrawTiles(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const Palette& palette = sketch.palette;
    const float pitch = dice.Pick({1000 / 2.0f, 1000 / 3.0f, 420.0f, 640.0f});
    const int hue = dice.Below(4);
    const Petal petal = dice.Pick({Petal::Almond, Petal::Kite});
    sketch.Background(dice.Chance(0.5f) ? palette.deep : palette.paper);
    Repeat(sketch, Lattice(sketch, pitch, {0.5f, 0.5f}), [&](Vec2 place) {
        AllAround(4, 0, [&](int, float turn) {
            const Vec2 base = place + Polar(turn, pitch * 0.16f);
            sketch.Fill(Blade(petal, base, turn, pitch * 0.28f, pitch * 0.055f), palette.Hue(hue + 1));
            sketch.Fill(Blade(petal, base, turn, pitch * 0.28f, pitch * 0.055f, 1),
                        palette.Hue(hue + 1, Tone::Light));
            sketch.Fill(Circle(place + Polar(turn, pitch / 2), pitch * 0.035f), palette.Hue(hue + 2));
        });
        DrawRings(sketch,
                  {.center = place, .outer = pitch * 0.19f, .step = pitch, .symmetry = 4, .hue = hue + 2});
    });
    Repeat(sketch, Lattice(sketch, pitch, {0, 0}), [&](Vec2 place) {
        const float outer = pitch * 0.44f;
        // Repeat replays these throws, so the large motifs are stars throughout or scallops
        // throughout, with the same number of lobes.
        sketch.Fill(dice.Chance(0.5f) ? Star(place, 8, outer, outer * 0.8f)
                                      : Scalloped(place, dice.Pick({8, 12}), outer, outer * 0.84f),
                    palette.Hue(hue + 3));
        DrawRings(sketch, {.center = place, .outer = outer * 0.76f, .step = outer * 0.36f, .hue = hue});
    });
}

void DrawFans(Sketch& sketch) {
    Dice& dice = sketch.dice;
    const float radius = 500.0f / dice.Pick({4, 5});
    const int style = dice.Below(3);
    const int otherStyle = dice.Below(3);
    const int hue = dice.Below(4);
    const int slant = dice.Below(3);
    for (int row = 0; (row - 1) * radius < 2 * sketch.half.y; ++row) {
        for (int column = row % 2 - 6; column <= 6; column += 2) {
            // Row and column are both even or both odd, so halving their sum is exact: row 3,
            // column -5 gives 4. The absolute column mirrors the stripes about the middle.
            const int stripe = (row + std::abs(column) * slant) / (slant == 1 ? 2 : 1);
            DrawFan(sketch, {column * radius, row * radius - sketch.half.y}, radius,
                    row % 2 ? style : otherStyle, hue + stripe);
        }
    }
    DrawMedallion(sketch, 305, hue);
}

void DrawStamp(Sketch& sketch) {
    constexpr int cTeeth = 12;
    constexpr float cHalf = 372;
    const Palette& palette = sketch.palette;
    const int hue = sketch.dice.Below(4);
    const Block first{sketch.dice.Below(cBlockMotifs), palette.Hue(hue), palette.Hue(hue, Tone::Pale),
                      palette.Hue(hue + 1)};
    const Block second{sketch.dice.Below(cBlockMotifs), palette.Hue(hue + 2, Tone::Light),
                       palette.Hue(hue, Tone::Dark), palette.paper};
    constexpr float cPitch = 1000 / 9.0f;
    sketch.Background(palette.deep);
    for (const Vec2 place : Lattice(sketch, cPitch, {0, 0})) {
        // These blocks would lie under the paper. The next ring starts at 389 and the paper ends
        // at 372, so a strip of background 17 wide stays visible between them.
        if (glm::all(glm::lessThan(glm::abs(place), Vec2(cHalf)))) continue;
        // Left of or above the middle an odd sum leaves -1, which still counts as true, so the
        // chequer continues across zero.
        DrawBlock(sketch, std::lround((place.x + place.y) / cPitch) % 2 ? first : second, place,
                  Vec2(cPitch / 2));
    }
    sketch.Fill(Box({0, 0}, Vec2(cHalf)), palette.paper);
    AllAround(4, 0, [&](int, float turn) {
        for (int tooth = 0; tooth < cTeeth; ++tooth) {
            // Holes run along one edge from -372 to 310 in steps of 62. The far corner is left to
            // the next turn, so each corner gets a single hole. They take the background colour,
            // which makes the edge look bitten.
            sketch.Fill(Placed(Circle({cHalf * (2.0f * tooth / cTeeth - 1), -cHalf}, 15), {0, 0}, turn),
                        palette.deep);
        }
    });
    sketch.Fill(Box({0, 0}, Vec2(338)), palette.Hue(hue, Tone::Dark));
    // The subject is 654 wide in a window of 648, so the clip trims a square one by 3 on each
    // side.
    sketch.FillWith(Box({0, 0}, Vec2(324)), palette.Toned(palette.zenith, Tone::Light),
                    [&] { sketch.Place(sketch.design.subject, {0, 0}, 654); });
}

void DrawSampler(Sketch& sketch) {
    // A detail of 1 to 8 gives 2 to 9 cells a side. No dice are thrown, so the seed has no effect.
    const int count = sketch.design.detail + 1;
    const Vec2 half = sketch.half / static_cast<float>(count);
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < count; ++column) {
            const Vec2 center = Vec2(2 * column + 1, 2 * row + 1) * half - sketch.half;
            const int hue = column + 2 * row;
            sketch.Fill(Box(center, half + 1.0f), sketch.palette.Hue(hue));
            sketch.Fill(Circle(center, std::min(half.x, half.y) * 0.55f), sketch.palette.Hue(hue + 1));
        }
    }
}

}  // namespace Tindra::Content
