// What a hidden-pet level is made from. Lengths are world units from the level's centre, with y down.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace Tindra::Content {

using Engine::Color;
using Engine::Rect;
using Engine::Vec2;

// Nothing stands on a verge: a pavement or the side of a bridge.
enum class Ground { Land, Water, Path, Street, Plaza, Field, Verge };

// Something that stands in a level: a house, a flower or a pet.
struct Prop {
    std::string svg;  // The elements of a drawing on a square of 64.
    float size = 1;   // The side of that square.
    Ground ground = Ground::Land;
    bool isFlat = false;  // It casts no shadow, and nothing hides behind it.
    bool isFace = false;  // A pet without a body, which has to peep over something.
    bool canFlip = true;
};

// A band through several points, or a patch round one.
struct TerrainFeature {
    Ground ground = Ground::Land;
    Color color;
    Color rim;
    std::vector<Vec2> through;
    Vec2 size{0};  // Of a band, only the width.
};

// Rows and columns from `at` on, less the places where the ground does not suit.
struct Arrangement {
    std::vector<std::string> props;
    Vec2 at{0};
    Engine::Vec2i grid{1};
    Vec2 step{0};
};

// As many as find room, up to `count`.
struct Scattering {
    std::vector<std::string> props;
    int count = 0;
    int clump = 1;
    Rect within;
};

struct LevelRecipe {
    std::string name;
    std::string where;
    std::string fingerprint;  // Of all that it was read from.

    std::uint32_t seed = 0;
    Vec2 size{0};
    Color color;
    std::vector<TerrainFeature> terrain;
    std::vector<Arrangement> arrangements;
    std::vector<Scattering> scatterings;
    std::vector<std::string> pets;
    std::map<std::string, Prop> props;  // Those that it names.

    Rect Area() const { return Rect::FromCenter({0, 0}, size); }
};

// Every level of the folder, by its file's name. Throws ContentError.
std::vector<LevelRecipe> ReadLevelRecipes(const std::filesystem::path& folder);

}  // namespace Tindra::Content
