// Cuts the lists that constants and stored values hold as text.
#pragma once

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

// Items are not trimmed, and empty ones are kept. Empty text has none.
inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> items;
    for (const auto item : std::views::split(text, separator)) items.emplace_back(item.begin(), item.end());
    return items;
}

}  // namespace Orvane
