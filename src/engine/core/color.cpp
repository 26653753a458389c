/*
 * Converts colours between hexadecimal text and channels from 0 to 1; parsing accepts alpha, while
 * ToHex leaves it out.
 */
#include "engine/core/color.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Five characters count as two-digit channels and then fail the length check, as they are
    // neither 6 nor 8.
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return std::nullopt;

    std::array<float, 4> channels{0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // One digit divides by 15, so "8" gives the same 8/15 as "88" gives with 136/255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace Engine
