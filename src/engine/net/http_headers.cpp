#include "engine/net/http_headers.h"

#include <algorithm>
#include <cctype>

namespace Engine {

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, {}, lower, lower)) return value;
    }
    return std::nullopt;
}

bool AreSafeToSend(const HttpHeaders& headers) {
    const auto fitsName = [](unsigned char letter) { return std::isgraph(letter) && letter != ':'; };
    const auto fitsValue = [](unsigned char letter) { return letter == '\t' || !std::iscntrl(letter); };
    return std::ranges::all_of(headers, [&](const auto& header) {
        const auto& [name, value] = header;
        return !name.empty() && std::ranges::all_of(name, fitsName) && std::ranges::all_of(value, fitsValue);
    });
}

}  // namespace Engine
