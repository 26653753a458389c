// The rules of the two hidden-pet tables that their schemas cannot state.
#pragma once

#include "content/levels/level_recipe.h"

namespace config_game {
class ConfigHog;
class ConfigLevelTypes;
}  // namespace config_game

namespace Tindra::Content {

// Both throw ContentError.

// Each level names a recipe, and has that recipe's size and number of pets.
void CheckLevels(const config_game::ConfigLevelTypes& table, const std::vector<LevelRecipe>& recipes,
                 const std::filesystem::path& file);
// Each day and each step has a goal, and something to pay for it.
void CheckGoals(const config_game::ConfigHog& table, const std::filesystem::path& file);

}  // namespace Tindra::Content
