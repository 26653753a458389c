/*
 * Answers colour lookups from a single table that is built on the first request and stays constant
 * afterwards.
 */
#include "game/shared/styles/ui_style.h"

namespace Tindra {

using Engine::Color;

namespace {

constexpr Color cMissingColor{1, 0, 1, 1};

// A group added to the enum needs a row here too, or it is painted in the missing colour.
StyleSpecific SetupStyles() {
    using enum StyledColorGroup;
    using UIStyle::ConvertColors;
    return {
        {BaseFill, ConvertColors(247, 247, 247)},      {PureWhite, ConvertColors(255, 255, 255)},
        {SelectedColor, ConvertColors(255, 255, 255)}, {DeSelectedColor, ConvertColors(171, 173, 199)},
        {FontDefault, ConvertColors(26, 26, 26)},      {PurpleSelected, ConvertColors(120, 77, 198)},
        {PurpleDeselected, ConvertColors(74, 76, 81)},
    };
}

}  // namespace

StyleSpecific::StyleSpecific(std::initializer_list<std::pair<StyledColorGroup, Color>> initialColors) {
    for (const auto& [group, color] : initialColors) _colorCache[group] = color;
}

Color StyleSpecific::operator[](StyledColorGroup group) const {
    // The map's own `[]` would insert an entry for an unknown group, and cannot be used in a const
    // method.
    const auto found = _colorCache.find(group);
    return found == _colorCache.end() ? cMissingColor : found->second;
}

Color UIStyle::ColorForGroup(StyledColorGroup group) {
    // Being local, the table is ready even for a caller that runs during static initialisation.
    static const StyleSpecific cDefaultStyle = SetupStyles();
    return cDefaultStyle[group];
}

Color UIStyle::ConvertColors(int r, int g, int b) {
    // The float divisor avoids integer division: 171 becomes about 0.67 instead of 0. Values
    // outside 0 to 255 are not clamped.
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

}  // namespace Tindra
