/*
 * Parses in 64 bits and then narrows, so 3000000000 is no int.
 */
#include "frame/utils/parse_int.h"

#include <utility>

#include "engine/core/ascii.h"

namespace Orvane {

std::optional<int> ParseInt(std::string_view text) {
    const auto value = ParseInt64(text);
    return value && std::in_range<int>(*value) ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    text = Engine::Ascii::Trim(text);
    // Without the second test, "+-5" would lose its plus and read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    return Engine::Ascii::ToNumber<std::int64_t>(text);
}

}  // namespace Orvane
