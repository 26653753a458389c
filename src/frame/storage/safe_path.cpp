/*
 * Checks text before it is used in a path or a header, and logs each refusal. Join runs every
 * step's own check and builds the path only from steps that passed.
 */
#include "frame/storage/safe_path.h"

#include "engine/log/logger.h"
#include "engine/storage/files.h"

namespace Orvane::SafePath {
namespace {

using namespace std::string_view_literals;

const Engine::Logger cLog{"SafePath"};

bool HasAnyOf(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != std::string_view::npos;
}

bool StaysBelowRoot(std::string_view text) {
    // The sv suffix matters: as a plain C string the set would end at its leading NUL and be
    // empty.
    return text.empty() || (!HasAnyOf(text, "\0\\"sv) && Engine::PathInside({}, text));
}

}  // namespace

bool IsSegment(std::string_view text) {
    // "." is refused separately because it has no slash and stays below the root, yet names the
    // folder itself.
    if (!text.empty() && text != "." && !HasAnyOf(text, "/") && StaysBelowRoot(text)) return true;
    cLog.Error("Refused {0:?} as the name of a file or folder", text);
    return false;
}

bool IsRelative(std::string_view text) {
    if (StaysBelowRoot(text)) return true;
    cLog.Error("Refused the path {0:?}, which leaves its folder", text);
    return false;
}

bool IsHeaderValue(std::string_view text) {
    if (!HasAnyOf(text, "\0\r\n"sv)) return true;
    // Not quoted, since it may be a token.
    cLog.Error("Refused a header value with a line break or NUL in it");
    return false;
}

std::optional<std::filesystem::path> Join(std::filesystem::path root, std::initializer_list<Step> steps) {
    for (const Step& step : steps) {
        // The check comes before the append, since /= with an absolute path would discard the
        // root.
        if (!step.check(step.text)) return std::nullopt;
        root /= step.text;
    }
    return root;
}

}  // namespace Orvane::SafePath
