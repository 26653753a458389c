/*
 * Lists source files and reads them as text or as JSON, with failures reported against the file
 * concerned. ReadJsonSource builds on ReadSource, so a missing file is reported alike by both.
 */
#include "content/pipeline/source_files.h"

#include <algorithm>
#include <set>

#include "content/pipeline/content_error.h"
#include "engine/core/json.h"
#include "engine/storage/files.h"

namespace Tindra::Content {

namespace fs = std::filesystem;
using nlohmann::json;

std::vector<fs::path> FilesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry);
    }
    // Directories are walked in no fixed order, so sorting is what makes two runs see the files
    // alike.
    std::ranges::sort(files);
    return files;
}

std::string ReadSource(const fs::path& file) {
    std::optional<std::string> bytes = Engine::ReadFile(file);
    if (!bytes) throw ContentError(file, "there is no such file");
    return std::move(*bytes);
}

json ReadJsonSource(const fs::path& file) {
    // One set of keys for each object that is still open, innermost last. In {"a": {"b": 1}, "b":
    // 2} both uses of "b" pass, because the inner set is gone when the outer "b" arrives.
    std::vector<std::set<std::string>> openObjects;
    const auto refuseRepeatedKeys = [&](int, json::parse_event_t event, const json& parsed) {
        if (event == json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == json::parse_event_t::object_end) openObjects.pop_back();
        if (event == json::parse_event_t::key && !openObjects.back().insert(parsed).second) {
            throw ContentError(file, parsed.dump() + " occurs twice");
        }
        return true;
    };
    return Blaming(file, [&] { return json::parse(ReadSource(file), refuseRepeatedKeys); });
}

}  // namespace Tindra::Content
