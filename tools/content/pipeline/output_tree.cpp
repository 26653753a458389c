/*
 * Fills a folder so that after Finish it holds only what was claimed in this run. Write and Link
 * claim a path first, which refuses two sources for one file, and leave a file alone when it
 * already matches. Finish writes the catalogue and then deletes everything unclaimed, so it must
 * come last.
 */
#include "content/pipeline/output_tree.h"

#include "content/pipeline/content_error.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace Tindra::Content {

namespace fs = std::filesystem;

namespace {

constexpr char cMarker[] = ".built-content";

// Size and time stand in for comparing bytes; a hard link shares both with its original.
bool IsCopyOf(const fs::path& file, const fs::path& original) {
    return fs::exists(file) && fs::file_size(file) == fs::file_size(original) &&
           fs::last_write_time(file) == fs::last_write_time(original);
}

void LinkOrCopy(const fs::path& original, const fs::path& file) {
    fs::create_directories(file.parent_path());
    // The old name goes first: a hard link cannot replace a file, and copying into an old link
    // would change the cached file too.
    fs::remove(file);
    std::error_code onAnotherDisk;
    fs::create_hard_link(original, file, onAnotherDisk);
    if (!onAnotherDisk) return;
    fs::copy_file(original, file);
    // Without the original's time, IsCopyOf would fail and the next build would copy the file
    // again.
    fs::last_write_time(file, fs::last_write_time(original));
}

void Sweep(const fs::path& folder, const std::set<fs::path>& kept) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const bool isFolder = entry.is_directory() && !entry.is_symlink();
        // Comes before the check for emptiness, so that a folder emptied here is removed as well.
        if (isFolder) Sweep(entry, kept);
        if (isFolder ? fs::is_empty(entry) : !kept.contains(entry)) fs::remove(entry);
    }
}

}  // namespace

OutputTree::OutputTree(fs::path folder) : _folder(std::move(folder)) {
    if (fs::exists(_folder) && !fs::is_empty(_folder) && !fs::exists(_folder / cMarker)) {
        throw ContentError(_folder, "this folder holds other files; name an empty one");
    }
    // Claims the marker, so that Sweep spares it and the next run accepts the folder.
    Write(cMarker, "Made by tindra-content, which deletes whatever else it finds here.\n");
}

void OutputTree::Write(const fs::path& path, std::string_view bytes) {
    const fs::path file = Claim(path);
    if (Engine::ReadFile(file) != bytes) Engine::WriteFile(file, bytes, Engine::Durability::CacheOnly);
}

void OutputTree::Link(const fs::path& path, const fs::path& cached) {
    const fs::path file = Claim(path);
    // When the cache is on another disk, the first path gets a copy and later ones link to that
    // copy, which stores the bytes once.
    const auto [first, isFirst] = _firstLinkTo.emplace(cached, file);
    if (!IsCopyOf(file, cached)) LinkOrCopy(isFirst ? cached : first->second, file);
}

void OutputTree::AddToCatalogue(const std::string& key, const fs::path& path) {
    if (!_catalogue.emplace(key, path).second) throw ContentError(path, "another asset has the key " + key);
}

void OutputTree::Finish() {
    auto assets = nlohmann::json::array();
    for (const auto& [key, path] : _catalogue) assets.push_back({{"key", key}, {"file", path.string()}});
    Write("catalogue.json", nlohmann::json{{"assets", assets}}.dump(1));
    Sweep(_folder, _made);
}

fs::path OutputTree::Claim(const fs::path& path) {
    fs::path file = _folder / path;
    if (!_made.insert(file).second) throw ContentError(path, "two sources make this file");
    return file;
}

}  // namespace Tindra::Content
