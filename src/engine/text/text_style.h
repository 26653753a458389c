// How a text is set: its font, size, alignment, and what happens when it does not fit.
#pragma once

#include <cstdint>

namespace Engine {

// Manrope in four weights, Comfortaa Bold, and the Material Design icons.
enum class Font : std::uint8_t { Body, SemiBold, Bold, ExtraBold, Heading, Icons };

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    Font font = Font::Body;
    float size = 16;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wraps = true;
    // Above zero, the text shrinks as far as this size to fit its box.
    float minSize = 0;
    // What still does not fit ends in "…"; otherwise it spills out of the box.
    bool ellipsis = false;
    // The height of a line, in font sizes.
    float lineHeight = 1.3f;
    // Obeys <b>, <color=#RRGGBB>, <size=12>, <size=80%>, <smallcaps>, <link="id">, <br> and
    // <sprite name="x" tint=1>. Anything else in angle brackets is shown as it stands.
    bool richText = true;
    // Drawn from distance fields, which stay smooth under a moving camera. They are slow to make: for digits.
    bool zoomable = false;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
