// The one check for text from outside (the server, a table, a stored file) that becomes a path or a header.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string_view>

// Every refusal is logged here; the caller only has to touch no file.
namespace Orvane::SafePath {

// An id or a file name: exactly one step of a path.
bool IsSegment(std::string_view text);

// A folder or a file below some root: not absolute, no "..", no NUL. Empty stands for the root.
bool IsRelative(std::string_view text);

// No line break and no NUL.
bool IsHeaderValue(std::string_view text);

// One step of Join, with the check that it needs.
struct Step {
    std::string_view text;
    bool (*check)(std::string_view);
};
inline Step Id(std::string_view text) {
    return {text, IsSegment};
}
inline Step Relative(std::string_view text) {
    return {text, IsRelative};
}

// `Join(root, {Id(userId), Relative(folder), Id(name + ".png")})`; none when a step is refused.
std::optional<std::filesystem::path> Join(std::filesystem::path root, std::initializer_list<Step> steps);

}  // namespace Orvane::SafePath
