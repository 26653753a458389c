/*
 * Fills a template in one pass from left to right. At an opening brace it tries to read an item up
 * to the next closing brace, and then either appends the argument's text or copies one character
 * and moves on. Filled-in text is not scanned again, so braces inside an argument come out as they
 * are.
 */
#include "data/localization/composite_format.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "frame/utils/parse_int.h"

namespace Orvane {
namespace {

constexpr int cMaxDigits = 99;

// The sign is no digit and stays in front: "-5" with two digits becomes "-05". A number that is
// already long enough is left whole.
std::string PadDigits(std::string number, int digits) {
    const int signLength = number.starts_with('-') ? 1 : 0;
    const int missing = std::clamp(digits, 0, cMaxDigits) - (static_cast<int>(number.size()) - signLength);
    return number.insert(signLength, std::max(missing, 0), '0');
}

// `item` is what stands between the braces.
std::optional<std::string> FillItem(std::string_view item, std::initializer_list<FormatArgument> arguments) {
    const auto colon = item.find(':');
    // Without a colon, `colon` is npos and the whole item is read as the index.
    const auto index = ParseInt(item.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;

    const FormatArgument& argument = arguments.begin()[*index];
    const std::string_view style = colon == std::string_view::npos ? "" : item.substr(colon + 1);
    if (!argument.isInteger || !style.starts_with('D')) return argument.text;
    return PadDigits(argument.text, ParseInt(style.substr(1)).value_or(0));
}

}  // namespace

FormatArgument::FormatArgument(double number) : text(fmt::format("{:.7g}", number)) {}

std::string CompositeFormat(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    while (!format.empty()) {
        const auto close = format.starts_with('{') ? format.find('}') : std::string_view::npos;
        const auto filled =
            close == std::string_view::npos ? std::nullopt : FillItem(format.substr(1, close - 1), arguments);
        if (filled) {
            result += *filled;
            format.remove_prefix(close + 1);
        } else {
            result += format.front();
            // A doubled brace is consumed as two characters but gives one, so "{{0}}" comes out as
            // "{0}".
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

}  // namespace Orvane
