/*
 * Reads recipes from JSON files and sorts them into groups that can be asked for by name.
 * ReadRecipes parses and checks one file, and the PictureLibrary constructor gathers the results,
 * refuses repeated names and fills the maps of categories and packs. Groups hold pointers into
 * _recipes, so they are valid only as long as the library. Apart from "all", they keep the order
 * in which the recipes were read.
 */
#include "content/pictures/picture_library.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "content/pipeline/content_error.h"
#include "content/pipeline/digest.h"
#include "content/pipeline/source_files.h"

namespace Tindra::Content {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Keep in step with ParseRecipe: a key that is not listed is refused, which catches a misspelt
// optional key that would otherwise fall back to its default.
constexpr std::string_view cRecipeKeys[] = {"name",    "categories", "pack",       "daily", "bonus",
                                            "mystery", "fill",       "difficulty", "art"};

PictureRecipe ParseRecipe(const json& entry, const std::string& where) {
    for (const auto& [key, value] : entry.items()) {
        if (std::ranges::count(cRecipeKeys, key) == 0)
            throw ContentError(where, "a recipe has no \"" + key + '"');
    }
    // Only the name and the art are required; a missing one throws a JSON error, which ReadRecipes
    // turns into a ContentError with the place.
    PictureRecipe recipe{.name = entry.at("name"),
                         .where = where,
                         .categories = entry.value("categories", std::vector<std::string>{}),
                         .pack = entry.value("pack", ""),
                         .daily = entry.value("daily", false),
                         .bonus = entry.value("bonus", false),
                         .mystery = entry.value("mystery", false),
                         .fill = entry.value("fill", false),
                         .difficulty = entry.value("difficulty", 0),
                         .art = entry.at("art")};
    recipe.id = IdFor("picture", recipe.name);
    // Being a mystery does not count: a recipe with only that flag is refused.
    if (recipe.categories.empty() && recipe.pack.empty() && !recipe.daily && !recipe.bonus) {
        throw ContentError(where,
                           R"(no player could find it: give it "categories", "pack", "daily" or "bonus")");
    }
    return recipe;
}

bool BelongsTo(const PictureRecipe& recipe, std::string_view group) {
    if (group == "daily") return recipe.daily;
    if (group == "bonus") return recipe.bonus;
    if (group == "mystery") return recipe.mystery;

    // Splits "category/cats" into "category/" and "cats". Without a slash, adding 1 to npos wraps
    // to 0, and the empty kind ends in the throw below.
    const std::string_view kind = group.substr(0, group.find('/') + 1);
    const std::string_view name = group.substr(kind.size());
    if (kind == "category/") return std::ranges::count(recipe.categories, name) > 0;
    if (kind == "pack/") return recipe.pack == name;
    if (kind == "difficulty/") return std::to_string(recipe.difficulty) == name;
    throw std::invalid_argument(fmt::format("\"{}\" is no group of pictures", group));
}

}  // namespace

std::vector<PictureRecipe> ReadRecipes(const fs::path& file) {
    const json entries = ReadJsonSource(file);
    if (!entries.is_array()) throw ContentError(file, "expected an array of recipes");
    std::vector<PictureRecipe> recipes;
    for (const json& entry : entries) {
        // The number of recipes read so far is the entry's index, since the first bad entry ends
        // the loop.
        const std::string label =
            entry.contains("name") ? entry["name"].dump() : fmt::format("[{}]", recipes.size());
        const std::string where = fmt::format("{}: {}", file.string(), label);
        recipes.push_back(Blaming(where, [&] { return ParseRecipe(entry, where); }));
    }
    return recipes;
}

PictureLibrary::PictureLibrary(const fs::path& folder) {
    for (const fs::path& file : FilesBelow(folder))
        std::ranges::move(ReadRecipes(file), std::back_inserter(_recipes));
    if (_recipes.empty()) throw ContentError(folder, "there are no pictures");

    std::set<std::string> names;
    // The maps take addresses inside _recipes, so this must wait until all files are read: a
    // growing vector would move the recipes.
    for (const PictureRecipe& recipe : _recipes) {
        if (!names.insert(recipe.name).second)
            throw ContentError(recipe.where, "another picture has this name");
        for (const std::string& category : recipe.categories) _categories[category].push_back(&recipe);
        if (!recipe.pack.empty()) _packs[recipe.pack].push_back(&recipe);
    }
}

PictureLibrary::Group PictureLibrary::GroupNamed(const std::string& name) const {
    if (name == "all") return AllCategoriesInTurn();
    Group group;
    // The constructor refuses an empty library, so a malformed name always reaches BelongsTo and
    // throws. A category or pack that no picture names gives an empty group.
    for (const PictureRecipe& recipe : _recipes) {
        if (BelongsTo(recipe, name)) group.push_back(&recipe);
    }
    return group;
}

// The best of each category, then the second best of each, so that the first page is varied.
PictureLibrary::Group PictureLibrary::AllCategoriesInTurn() const {
    Group all;
    for (std::size_t rank = 0; rank < _recipes.size(); ++rank) {
        for (const auto& [name, pictures] : _categories) {
            // A picture of several categories is taken at its first turn only. With cats a, b, c
            // and dogs d, a the result is a, d, b, c.
            if (rank < pictures.size() && std::ranges::count(all, pictures[rank]) == 0)
                all.push_back(pictures[rank]);
        }
    }
    return all;
}

}  // namespace Tindra::Content
