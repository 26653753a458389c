/*
 * Looks a header up by name and checks a list of headers before it is sent, both by a plain walk
 * over the list.
 */
#include "engine/net/http_headers.h"

#include <algorithm>
#include <cctype>

#include "engine/core/ascii.h"

namespace Engine {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const std::string wanted = Ascii::ToLower(name);
    for (const auto& [key, value] : headers) {
        if (Ascii::ToLower(key) == wanted) return value;
    }
    return std::nullopt;
}

bool AreSafeToSend(const HttpHeaders& headers) {
    const auto fitsName = [](unsigned char letter) { return std::isgraph(letter) && letter != ':'; };
    // A tab passes although it is a control character; a carriage return or a line feed does not.
    // An empty value passes too.
    const auto fitsValue = [](unsigned char letter) { return letter == '\t' || !std::iscntrl(letter); };
    return std::ranges::all_of(headers, [&](const auto& header) {
        const auto& [name, value] = header;
        return !name.empty() && std::ranges::all_of(name, fitsName) && std::ranges::all_of(value, fitsValue);
    });
}

}  // namespace Engine
