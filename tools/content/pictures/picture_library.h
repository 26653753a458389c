// The picture recipes, and the groups that they put their pictures in.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Tindra::Content {

struct PictureRecipe {
    std::string name;
    std::string id;
    std::string where;  // The file and the entry, for errors.

    std::vector<std::string> categories;
    std::string pack;
    bool daily = false;
    bool bonus = false;

    bool mystery = false;
    bool fill = false;
    int difficulty = 0;
    nlohmann::json art;

    // The inventory token that gives a player this picture.
    std::string TokenTypeId() const { return "match_" + name; }
};

// Throws ContentError.
std::vector<PictureRecipe> ReadRecipes(const std::filesystem::path& file);

class PictureLibrary final {
public:
    using Group = std::vector<const PictureRecipe*>;

    // Reads every file in the folder. Throws ContentError.
    explicit PictureLibrary(const std::filesystem::path& folder);
    PictureLibrary(const PictureLibrary&) = delete;
    PictureLibrary& operator=(const PictureLibrary&) = delete;

    const std::vector<PictureRecipe>& Recipes() const { return _recipes; }

    // "all", "daily", "bonus", "mystery", "category/NAME", "pack/NAME" or "difficulty/N", best first.
    // Throws std::invalid_argument for a name of any other form.
    Group GroupNamed(const std::string& name) const;

    const std::map<std::string, Group>& Categories() const { return _categories; }
    const std::map<std::string, Group>& Packs() const { return _packs; }

private:
    Group AllCategoriesInTurn() const;

    std::vector<PictureRecipe> _recipes;
    std::map<std::string, Group> _categories;
    std::map<std::string, Group> _packs;
};

}  // namespace Tindra::Content
