/*
 * Reads the catalogue once, in the constructor, into a list in file order and an index from key to
 * list position. The list does not change afterwards, so the pointers that Find returns last as
 * long as the catalogue stays in place.
 */
#include "engine/assets/asset_catalogue.h"

#include <algorithm>

#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace Engine {

AssetCatalogue::AssetCatalogue(const std::filesystem::path& contentFolder) {
    const auto text = ReadFile(contentFolder / "catalogue.json");
    if (!text) return;
    const auto catalogue = nlohmann::json::parse(*text);
    for (const auto& entry : catalogue.at("assets")) {
        const auto key = entry.at("key").get<std::string>();
        const auto file = PathInside(contentFolder, entry.at("file").get<std::string>());
        if (!file) throw std::runtime_error("The asset " + key + " lies outside the content folder");
        // Runs before the push, while the size is still the position the new entry will get. A
        // repeated key keeps its first position, yet both entries remain visible to WithLabel.
        _firstByKey.try_emplace(key, _locations.size());
        _locations.push_back({key, *file, entry.value("labels", std::vector<std::string>())});
    }
}

std::vector<AssetLocation> AssetCatalogue::WithLabel(const std::string& label) const {
    std::vector<AssetLocation> found;
    std::ranges::copy_if(_locations, std::back_inserter(found), [&](const AssetLocation& each) {
        return std::ranges::count(each.labels, label) > 0;
    });
    return found;
}

const AssetLocation* AssetCatalogue::Find(const std::string& key) const {
    const auto found = _firstByKey.find(key);
    return found == _firstByKey.end() ? nullptr : &_locations[found->second];
}

}  // namespace Engine
