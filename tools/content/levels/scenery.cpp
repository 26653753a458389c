/*
 * Places a level's props and puts them in drawing order. The constructor makes the cutouts, sets
 * out the arrangements, scatters other props into the room that is left, and sorts only at the
 * end. All chance comes from one Dice seeded by the recipe, so one more or one fewer roll changes
 * everything scattered after it.
 */
#include "content/levels/scenery.h"

namespace Tindra::Content {
namespace {

// Scatter gives up after this many rounds for each prop wanted: with a count of 10, after 600.
// That ends the search when the area is full.
constexpr int cTriesPerProp = 60;
constexpr float cScaleSpread = 0.14f;
// How much of one prop another may hide.
constexpr float cMostOverlap = 0.18f;
// Widens the first test for every pair in Crowds, but settles the matter alone only between two
// flat pieces.
constexpr float cFlatSpacing = 0.04f;
constexpr Color cShadow = Color::Hex(0x1F3A4D, 0.13f);

bool IsFlat(const Piece& piece) {
    return piece.cutout->GetProp().isFlat;
}

// Compares rectangles first and measures the real overlap only if they meet. The larger of the two
// shares counts, since a small prop may vanish behind a big one that hardly loses anything.
// Standing pieces at depths 2.0 and 2.1 may not overlap at all, while at 2.0 and 2.5 one may hide
// up to 0.18 of the other.
bool Crowds(const Piece& piece, const Piece& other) {
    if (!piece.rect.Expanded(cFlatSpacing).Overlaps(other.rect)) return false;
    if (IsFlat(piece) && IsFlat(other)) return true;
    const float overlap = std::max(piece.ShareUnder(other), other.ShareUnder(piece));
    if (IsFlat(piece) || IsFlat(other)) return overlap > 0;
    // Two that stand side by side cannot pass through each other.
    return overlap > (std::abs(piece.Depth() - other.Depth()) < 0.15f ? 0 : cMostOverlap);
}

}  // namespace

Scenery::Scenery(const LevelRecipe& recipe) : _recipe(recipe), _terrain(recipe), _dice(recipe.seed) {
    // Arrange and Scatter look cutouts up with at(), so all of them must exist first.
    for (const auto& [name, prop] : recipe.props) _cutouts.try_emplace(name, name, prop);
    for (const Arrangement& arrangement : recipe.arrangements) Arrange(arrangement);
    for (const Scattering& scattering : recipe.scatterings) Scatter(scattering);
    // False sorts before true, which puts the flat pieces first. The standing ones all get an
    // empty name, so that depth alone orders them.
    std::ranges::stable_sort(_pieces, {}, [](const Piece& piece) {
        return std::tuple(!IsFlat(piece), IsFlat(piece) ? piece.cutout->Name() : "", piece.Depth());
    });
}

// Tests four points round the foot, and each must have exactly the prop's ground. For a rectangle
// of 2 by 3 they lie 0.8 to the left and right, 0.08 below and 0.6 above.
bool Scenery::SuitsGround(const Piece& piece) const {
    const Vec2 reach = piece.rect.Size() * Vec2(0.4f, 0.2f);
    return std::ranges::all_of(
        std::array<Vec2, 4>{{{-reach.x, 0}, {reach.x, 0}, {0, 0.08f}, {0, -reach.y}}},
        [&](Vec2 offset) { return _terrain.At(piece.Foot() + offset) == piece.cutout->GetProp().ground; });
}

void Scenery::DrawGround(cairo_t* context) const {
    _terrain.Draw(context);
    for (const Piece& piece : _pieces) {
        const float radius = piece.rect.Width() * 0.52f;
        // The cap keeps wide props from casting deep shadows: a width of 1 gives 0.135, and a
        // width of 3 gives 0.24 in place of 0.41.
        const float depth = std::min(radius * 0.26f, 0.24f);
        if (!IsFlat(piece))
            FillShape(context, Oval(piece.Foot() - Vec2(0, depth * 0.45f), {radius, depth}), cShadow);
    }
}

// Goes row by row and takes the props in turn. With a grid of 3 by 2 and two props, i = 4 is
// column 1 of row 1 and gets the first prop. A place left out still uses up its turn, so the
// others keep theirs.
void Scenery::Arrange(const Arrangement& arrangement) {
    const int count = arrangement.grid.x * arrangement.grid.y;
    for (int i = 0; i < count; ++i) {
        const Vec2 place(i % arrangement.grid.x, i / arrangement.grid.x);
        const Cutout& cutout = _cutouts.at(arrangement.props[i % arrangement.props.size()]);
        const Piece piece = Piece::Standing(cutout, arrangement.at + place * arrangement.step, 1, false);
        // A single prop stands where the recipe puts it, whatever the ground. No arranged prop is
        // tested for room.
        if (count == 1 || SuitsGround(piece)) _pieces.push_back(piece);
    }
}

void Scenery::Scatter(const Scattering& scattering) {
    int placed = 0;
    for (int tries = 0; placed < scattering.count && tries < scattering.count * cTriesPerProp; ++tries) {
        const Cutout& cutout =
            _cutouts.at(scattering.props[_dice.Below(static_cast<int>(scattering.props.size()))]);
        const Vec2 size = cutout.Size();
        // The foot goes half a height below the rolled point, which so falls near the middle of
        // the prop. The braces make the two rolls happen from left to right.
        Vec2 foot = scattering.within.At({_dice.Between(0, 1), _dice.Between(0, 1)}) + Vec2(0, size.y / 2);
        for (int member = 0; member < scattering.clump; ++member) {
            const Piece piece =
                Piece::Standing(cutout, foot, 1 + _dice.Around(cScaleSpread), _dice.Chance(0.5f));
            if (SuitsGround(piece) && HasRoomFor(piece)) {
                _pieces.push_back(piece);
                ++placed;
            }
            // The next member starts from here even if this one found no room, so a clump can
            // wander past an obstacle.
            foot += Polar(_dice.Between(0, 1), 1.3f) * size;
        }
    }
}

bool Scenery::HasRoomFor(const Piece& piece) const {
    return std::ranges::none_of(_pieces, [&](const Piece& other) { return Crowds(piece, other); });
}

}  // namespace Tindra::Content
