// Colours by the role that they play.
#pragma once

#include <initializer_list>
#include <map>

#include "engine/core/color.h"

namespace Tindra {

enum class StyledColorGroup {
    BaseFill = 0,
    PureWhite = 1,
    SelectedColor = 2,
    DeSelectedColor = 3,
    FontDefault = 4,
    PurpleSelected = 5,
    PurpleDeselected = 6,
};

class StyleSpecific final {
public:
    // A later pair for a group replaces an earlier one.
    StyleSpecific(std::initializer_list<std::pair<StyledColorGroup, Engine::Color>> initialColors);

    // Magenta for a group that it lacks.
    Engine::Color operator[](StyledColorGroup group) const;

private:
    std::map<StyledColorGroup, Engine::Color> _colorCache;
};

namespace UIStyle {

Engine::Color ColorForGroup(StyledColorGroup group);
// From channels of 0 to 255.
Engine::Color ConvertColors(int r, int g, int b);

}  // namespace UIStyle
}  // namespace Tindra
