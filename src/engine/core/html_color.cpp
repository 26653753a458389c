/*
 * Matches six names exactly, case included, and leaves text that starts with "#" to the colour
 * parser. Other text, the empty one included, yields no colour.
 */
#include "engine/core/html_color.h"

#include <utility>

namespace Engine {

std::optional<Color> ParseHtmlColor(std::string_view text) {
    constexpr std::pair<std::string_view, Color> cNamed[] = {
        {"black", Color::Black()}, {"white", Color::White()}, {"red", {1, 0, 0}},
        {"green", {0, 0.5f, 0}},   {"blue", {0, 0, 1}},       {"yellow", {1, 1, 0}}};
    for (const auto& [name, color] : cNamed) {
        if (name == text) return color;
    }
    return text.starts_with('#') ? Color::Parse(text) : std::nullopt;
}

}  // namespace Engine
