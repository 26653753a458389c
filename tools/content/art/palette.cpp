/*
 * Holds the table of colour sets and derives shades and simple facts from them. Drawing code looks
 * a palette up by name once and then asks for hues by running number and tone, so it needs no
 * colour values of its own. Night and snow are read off the scenery colours instead of being
 * flagged, which means that editing a colour can change those answers.
 */
#include "content/art/palette.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Tindra::Content {
namespace {

using Engine::Color;

// In the order of the fields.
constexpr Palette Make(std::string_view name, const std::array<std::uint32_t, 11>& rgb) {
    const auto at = [&](std::size_t index) { return Color::Hex(rgb[index]); };
    // Values 2 to 5 become the four hues and the last five the scenery. This fills the struct by
    // position, so reordering colour fields in Palette would still compile but would shift colours
    // into the wrong roles.
    return {name, at(0), at(1), {at(2), at(3), at(4), at(5)}, at(6), at(7), at(8), at(9), at(10)};
}

constexpr std::array cPalettes{
    Make("lagoon", {0x17494D, 0xFFF3DA, 0x2A9D9A, 0xFF7F6B, 0xFFC857, 0x5B8FD9, 0x66C8F0, 0xFFF3D0, 0x9BD36A,
                    0x3FA36B, 0x2FA9C9}),
    Make("berry", {0x4A1942, 0xFFF0DE, 0xB5367F, 0xFF8FA3, 0xFFC15E, 0x7B5EC9, 0xB9A0EA, 0xFFDCD2, 0xA9CF72,
                   0x4E9E6B, 0x6C8FE0}),
    Make("iris", {0x2D2463, 0xFFF6E0, 0x6C5CE7, 0xF27BB0, 0xFFCB52, 0x4CC2D6, 0x8FB4F5, 0xFDE6F0, 0x8FD48A,
                  0x3E9E7E, 0x5583E6}),
    Make("sunset", {0x53204B, 0xFFF1D6, 0xF2603F, 0xFFB238, 0xD1407E, 0x2F9C9A, 0xF0788A, 0xFFE09A, 0xD6B65A,
                    0x4C8F66, 0x4C86B8}),
    Make("forest", {0x1F3D34, 0xFBF3D9, 0x3E9460, 0xF0B441, 0xE2673F, 0x5AA9B5, 0x86CEF0, 0xF7F5CF, 0xA3C95B,
                    0x37875A, 0x4BA6BF}),
    Make("delft", {0x16306B, 0xFAF5E6, 0x2F63C9, 0x58B7E8, 0xF7BE3E, 0xEE7049, 0x62AEF0, 0xE6F6FA, 0x93D072,
                   0x36996A, 0x2E7FD4}),
    Make("candy", {0x63306E, 0xFFF5EA, 0xFF6FA5, 0x58D0C5, 0xFFD25E, 0xA784F0, 0x9EDCF5, 0xFFE6EE, 0xA8E08C,
                   0x4DB88A, 0x56C2E6}),
    Make("autumn", {0x4D2622, 0xFFF1D4, 0xDB5F2A, 0xF2B134, 0x8A9A3B, 0xA8384F, 0x8CC8EB, 0xFFE9B8, 0xE3B552,
                    0xC9672E, 0x4F9BAE}),
    Make("midnight", {0x161A45, 0xFFF2CF, 0x4156C9, 0xF6C453, 0xD45BA8, 0x35B8BF, 0x232A6B, 0x8A6CC9,
                      0x4B9C94, 0x2B7A78, 0x3B62BD}),
    Make("rose", {0x5C2440, 0xFFF4EA, 0xE5567A, 0xF7A976, 0x6DB08A, 0xB07CC6, 0xF7B5C6, 0xFFF2DA, 0xB1D584,
                  0x559E6E, 0x69B6D6}),
    Make("tropic", {0x0F4446, 0xFFF7DB, 0x14B08A, 0xFF5D73, 0xFFC233, 0xFF8E3C, 0x3FC4E8, 0xE6FBE3, 0x8EDB5A,
                    0x1FA563, 0x14B3C7}),
    Make("frost", {0x24396B, 0xF1F6FF, 0x4F93DE, 0x8C7BE0, 0x58CFC9, 0xF58FAE, 0x86B6EE, 0xFBE9F2, 0xD3E6FA,
                   0x3C8F8F, 0x5AA4E0}),
    Make("desert", {0x55291F, 0xFFF0D2, 0xD9693B, 0x2FA6A0, 0xF0B54A, 0x9C4A6B, 0x66C4EB, 0xFFE7B3, 0xF0C070,
                    0x5D9E5F, 0x35A9B8}),
    Make("jewel", {0x1E1740, 0xFFF1D0, 0xC92F5E, 0x1F9E8E, 0xF5B335, 0x5747C9, 0x3A2A7A, 0xE8799B, 0x5C9E7A,
                   0x27756B, 0x4A55B8}),
    Make("spring", {0x2C4D45, 0xFFFBE3, 0x72BF5A, 0xFF8FB1, 0xFFD54F, 0x62B8EA, 0x7FCDF5, 0xF2FBE6, 0xAEDE68,
                    0x48AD5E, 0x4DB5E8}),
    Make("poppy", {0x27304F, 0xFFF4DF, 0xE8453C, 0x2B7FA8, 0xF8B83E, 0x58B79B, 0x78C2E8, 0xFFF0D4, 0xBFD45F,
                   0x3F9468, 0x3690C2}),
};

}  // namespace

Color Palette::Toned(Color color, Tone tone) const {
    const Color highlight = Lerp(paper, Color::White(), 0.6f);
    switch (tone) {
        // The deep colour would muddy a yellow, which darkens mostly by multiplying with itself.
        case Tone::Dark:
            // The first blend takes each channel most of the way to its square: 0.5 becomes 0.3.
            // The share of the deep colour then falls as red and green rise together: a yellow
            // with red 1 and green 0.8 gets the minimum of 0.03, a blue with 0.1 and 0.2 gets
            // about 0.34.
            return Lerp(Lerp(color, color * color, 0.8f), deep,
                        std::max(0.03f, 0.35f - 0.42f * color.r * color.g));
        case Tone::Full: return color;
        case Tone::Light: return Lerp(color, highlight, 0.38f);
        case Tone::Pale: return Lerp(color, highlight, 0.7f);
    }
    return color;
}

Color Palette::Hue(int index, Tone tone) const {
    // The cast turns a negative index into a huge unsigned one, which still goes round properly
    // because the number of hues is a power of two: -1 gives hue 3. With five hues it would not.
    return Toned(hues[static_cast<std::size_t>(index) % hues.size()], tone);
}

int Palette::FlowerHue(int index) const {
    const auto isGreen = [](Color color) { return color.g > color.r && color.g > color.b - 0.05f; };
    // The result is not wrapped: when hue 3 is green and hue 0 is not, index 3 returns 4, which
    // Hue() takes as 0. A palette needs at least one hue that is not green, or this would not end.
    return isGreen(Hue(index)) ? FlowerHue(index + 1) : index;
}

bool Palette::IsSnowy() const {
    return land.b > land.g;
}

bool Palette::IsNight() const {
    return zenith.g < 0.25f;
}

const Palette& Palette::Named(std::string_view name) {
    const auto found = std::ranges::find(cPalettes, name, &Palette::name);
    if (found == cPalettes.end()) throw std::runtime_error(fmt::format("unknown palette \"{}\"", name));
    // Refers into the constant table, so the reference stays good for the whole run.
    return *found;
}

}  // namespace Tindra::Content
