// A level's props, each standing where its ground suits it and there is room.
#pragma once

#include "content/art/dice.h"
#include "content/levels/cutout.h"
#include "content/levels/terrain.h"

namespace Tindra::Content {

// The recipe must outlive it.
class Scenery final {
public:
    explicit Scenery(const LevelRecipe& recipe);

    const LevelRecipe& Recipe() const { return _recipe; }
    const std::map<std::string, Cutout>& Cutouts() const { return _cutouts; }

    // In drawing order: the flat ones, kind by kind so that the game draws them in batches, and then the
    // others from the back to the front.
    const std::vector<Piece>& Pieces() const { return _pieces; }
    bool SuitsGround(const Piece& piece) const;

    // The terrain with the props' shadows.
    void DrawGround(cairo_t* context) const;

private:
    void Arrange(const Arrangement& arrangement);
    void Scatter(const Scattering& scattering);
    bool HasRoomFor(const Piece& piece) const;

    const LevelRecipe& _recipe;
    Terrain _terrain;
    Dice _dice;
    std::map<std::string, Cutout> _cutouts;
    std::vector<Piece> _pieces;
};

}  // namespace Tindra::Content
