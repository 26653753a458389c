// Plain operations on the ASCII text of headers, codes and numbers, which no locale changes.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Ascii {

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Without the white space at either end.
std::string_view Trim(std::string_view text);

// Nothing unless the whole text is one number that fits the type.
template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

}  // namespace Engine::Ascii
