/*
 * Finds an entry by the digest of its recipe and the maker code's hash, or makes it in a draft
 * folder and renames that into place.
 */
#include "content/pipeline/asset_cache.h"

#include <random>

#include <fmt/format.h>

#include "content/pipeline/digest.h"
#include "engine/storage/files.h"
#include "maker_code_hash.h"

namespace Tindra::Content {

namespace fs = std::filesystem;

bool AssetCache::Has(std::string_view recipe) const {
    return fs::exists(EntryFor(recipe));
}

fs::path AssetCache::Get(std::string_view recipe, const std::function<Files()>& make) const {
    fs::path entry = EntryFor(recipe);
    if (fs::exists(entry)) return entry;

    // The random ending keeps builds apart, and lying next to the entry lets the draft be renamed
    // instead of copied.
    const fs::path draft = fmt::format("{}.{:x}", entry.string(), std::random_device()());
    for (const auto& [name, bytes] : make()) Engine::WriteFile(draft / name, bytes);
    std::error_code failure;
    // Fails when another build has already put the entry there, which is no error; only an entry
    // that is still missing is.
    fs::rename(draft, entry, failure);
    fs::remove_all(draft);  // Still there when another build was quicker.
    if (!fs::exists(entry)) throw fs::filesystem_error("cannot add to the cache", entry, failure);
    return entry;
}

fs::path AssetCache::EntryFor(std::string_view recipe) const {
    return _folder / Digest(fmt::format("{} {}", cMakerCodeHash, recipe));
}

}  // namespace Tindra::Content
