// Fills the numbered placeholders of a translation. It never fails, whatever a translator wrote.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Orvane {

struct FormatArgument {
    FormatArgument(std::integral auto number) : text(std::to_string(number)), isInteger(true) {}
    FormatArgument(double number);
    FormatArgument(const std::convertible_to<std::string_view> auto& words) : text(words) {}

    std::string text;
    bool isInteger = false;
};

// Knows {0}, {1:D2} (an integer of at least two digits), {{ and }}. Anything else in braces, and a
// placeholder without an argument, stays as it is written.
std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArgument> arguments);

}  // namespace Orvane
