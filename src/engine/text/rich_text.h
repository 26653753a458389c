// Cuts a text with tags into spans of one look each.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace Engine {

struct TextLook {
    float size = 0;
    bool isBold = false;
    bool isSmallCaps = false;
    std::optional<Color> color;
    std::optional<std::string> link;
};

// Words, or one icon.
struct TextSpan {
    TextLook look;
    std::string text;
    std::string icon;
};

// An unknown or malformed tag stays in the text; a closing tag with nothing to close is dropped.
std::vector<TextSpan> ParseRichText(std::string_view text, float size);

}  // namespace Engine
