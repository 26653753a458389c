// The type of a debugging toolbar.
#pragma once

#include "engine/text/text_style.h"

namespace Tindra::ToolbarStyles {

constexpr Engine::TextStyle CommandButtonStyle{
    .font = Engine::Font::Bold, .size = 11, .align = Engine::TextAlign::Center};
constexpr Engine::TextStyle CommandToggleStyle{
    .font = Engine::Font::Bold, .size = 11, .verticalAlign = Engine::VerticalAlign::Bottom};

}  // namespace Tindra::ToolbarStyles
