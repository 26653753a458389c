// Keeps what is slow to make, under a fingerprint of its recipe and of the code that makes it.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Tindra::Content {

// Threads and processes may share one folder: an entry appears whole or not at all, and never changes.
class AssetCache final {
public:
    using Files = std::map<std::string, std::string>;  // Bytes by file name.

    explicit AssetCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool Has(std::string_view recipe) const;

    // The folder of the files that `make` gives. `recipe` must hold everything that they depend on.
    std::filesystem::path Get(std::string_view recipe, const std::function<Files()>& make) const;

private:
    std::filesystem::path EntryFor(std::string_view recipe) const;

    std::filesystem::path _folder;
};

}  // namespace Tindra::Content
