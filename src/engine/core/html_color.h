// Colours as markup and configuration tables spell them.
#pragma once

#include "engine/core/color.h"

namespace Engine {

// A "#" with hexadecimal digits, or a basic colour's name in lower case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace Engine
