// Turns the catalogue's tables and the player's data into the library's ordered lists.
#pragma once

#include "engine/tasks/task.h"
#include "game/catalogue/records/category_data.h"
#include "game/catalogue/view_data/pack_data.h"

namespace Tindra {

class MatchParser final {
public:
    // The category that lists everything.
    static std::string FirstCategoryKey();

    // Fails as a whole, and then leaves no categories and the packs of the last parse.
    Engine::Task<> ParseAsync(Engine::CancellationToken token);
    // Also lets the next parse see a refreshed picture table.
    void Clear();

    const std::vector<CategoryData>& Categories() const { return _categories; }
    const std::vector<PackGroupDataPtr>& PackGroups() const { return _packGroups; }

private:
    std::vector<CategoryData> _categories;
    std::vector<PackGroupDataPtr> _packGroups;
};

}  // namespace Tindra
