// Reads the whole numbers that configuration values hold as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orvane {

// Decimal digits with an optional sign and surrounding white space. None for anything else, or out of range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);

}  // namespace Orvane
