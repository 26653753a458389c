// The shipped content: catalogue assets by key, and built-in resources and settings by path.
#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/assets/asset_catalogue.h"
#include "engine/core/runtime.h"
#include "engine/tasks/task.h"

namespace Engine {

// The host installs it: `runtime.Install<Assets>(contentFolder)`.
class Assets final : public System {
public:
    explicit Assets(std::filesystem::path contentFolder) : _folder(std::move(contentFolder)) {}

    // Read on first use.
    const AssetCatalogue& Catalogue();

    // An asset's bytes. Both throw when the key is unknown or its file is missing.
    std::string Read(const std::string& key);
    Task<std::string> ReadAsync(std::string key, CancellationToken token = {});

    // The path is below the content's "resources" and has no extension: "Localizations/General/en-US".
    // None when there is no such resource.
    std::optional<std::string> ReadResource(std::string_view path) const;
    // The same, as JSON. Throws when it is malformed.
    std::optional<nlohmann::json> ReadSettings(std::string_view path) const;

private:
    AssetLocation Locate(const std::string& key);

    std::filesystem::path _folder;
    std::optional<AssetCatalogue> _catalogue;
};

}  // namespace Engine
