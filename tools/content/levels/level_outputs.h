// Makes the hidden-pet levels' assets: each one's description, ground, props and preview.
#pragma once

#include <ostream>

#include "content/levels/level_recipe.h"

namespace Tindra::Content {

class AssetCache;
class OutputTree;

// At a `sharpness` below 1 the pictures have fewer pixels, and all else stays the same.
void WriteLevels(const std::vector<LevelRecipe>& recipes, float sharpness, const AssetCache& cache,
                 OutputTree& output, std::ostream& progress);

// A PNG of the whole level with its pets, for its author.
std::string DrawWholeLevel(const LevelRecipe& recipe);

}  // namespace Tindra::Content
