#include "frame/utils/parse_int.h"

#include <charconv>
#include <utility>

namespace Orvane {

std::optional<int> ParseInt(std::string_view text) {
    const auto value = ParseInt64(text);
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    constexpr std::string_view cWhiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(cWhiteSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(cWhiteSpace) - first + 1);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    if (error != std::errc{} || end != text.end()) return std::nullopt;
    return value;
}

}  // namespace Orvane
