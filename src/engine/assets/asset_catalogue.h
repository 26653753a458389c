// The shipped files that are asked for by key or by label.
#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

struct AssetLocation {
    std::string key;
    std::filesystem::path file;  // absolute
    std::vector<std::string> labels;
};

// Read from the content's "catalogue.json": {"assets": [{"key": ..., "file": ..., "labels": [...]}]}.
class AssetCatalogue final {
public:
    // Empty when the content has no catalogue. Throws when it is malformed or points outside the folder.
    explicit AssetCatalogue(const std::filesystem::path& contentFolder);

    // In the catalogue's order.
    std::vector<AssetLocation> WithLabel(const std::string& label) const;

    // The key's first location, or null.
    const AssetLocation* Find(const std::string& key) const;

private:
    std::vector<AssetLocation> _locations;
    std::unordered_map<std::string, size_t> _firstByKey;
};

}  // namespace Engine
