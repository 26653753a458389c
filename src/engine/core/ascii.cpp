/*
 * Changes case and trims by comparing character codes, leaving bytes outside the ASCII letters as
 * they are.
 */
#include "engine/core/ascii.h"

namespace Engine::Ascii {
namespace {

std::string MoveAlphabet(std::string_view text, char fromA, char toA) {
    std::string moved(text);
    for (char& letter : moved) {
        // For ToUpper, 'c' lies 2 after 'a' and becomes 'A' + 2, which is 'C'.
        if (letter >= fromA && letter - fromA <= 'z' - 'a') letter = static_cast<char>(letter - fromA + toA);
    }
    return moved;
}

}  // namespace

std::string ToLower(std::string_view text) {
    return MoveAlphabet(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return MoveAlphabet(text, 'a', 'A');
}

// The result is a view into the caller's text, and empty when there is only white space.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view cWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(cWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(cWhiteSpace) + 1 - first);
}

}  // namespace Engine::Ascii
