/*
 * Finds shipped content in two ways: assets through the catalogue, which is loaded when first
 * needed, and resources by trying file names under the "resources" folder. A missing asset throws,
 * while a missing resource gives an empty result.
 */
#include "engine/assets/assets.h"

#include <array>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "engine/tasks/background.h"

namespace Engine {
namespace {

constexpr std::array cResourceExtensions{".bytes", ".json", ".txt", ".xml"};

std::string ReadAt(const AssetLocation& location) {
    auto bytes = ReadFile(location.file);
    if (!bytes)
        throw std::runtime_error("The asset " + location.key + " has no file " + location.file.string());
    return std::move(*bytes);
}

}  // namespace

const AssetCatalogue& Assets::Catalogue() {
    // If loading throws, the optional stays empty and the next call tries again.
    if (!_catalogue) _catalogue.emplace(_folder);
    return *_catalogue;
}

AssetLocation Assets::Locate(const std::string& key) {
    const AssetLocation* location = Catalogue().Find(key);
    if (!location) throw std::runtime_error("The catalogue has no asset " + key);
    return *location;
}

std::string Assets::Read(const std::string& key) {
    return ReadAt(Locate(key));
}

Task<std::string> Assets::ReadAsync(std::string key, CancellationToken token) {
    // The key is looked up before the work is handed over, and the location is copied into it, so
    // the background work does not touch the lazily loaded catalogue.
    co_return co_await RunInBackground([location = Locate(key)] { return ReadAt(location); }, token);
}

std::optional<std::string> Assets::ReadResource(std::string_view path) const {
    const auto stem = PathInside(_folder / "resources", path);
    if (!stem) return std::nullopt;
    // The extension is appended, so "v1.2" becomes "v1.2.json"; the first file found wins,
    // ".bytes" before ".json".
    for (const char* extension : cResourceExtensions) {
        if (auto bytes = ReadFile(stem->string() + extension)) return bytes;
    }
    return std::nullopt;
}

std::optional<nlohmann::json> Assets::ReadSettings(std::string_view path) const {
    const auto text = ReadResource(path);
    if (!text) return std::nullopt;
    return std::make_optional(nlohmann::json::parse(*text));
}

}  // namespace Engine
