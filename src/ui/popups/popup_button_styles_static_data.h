// The colours of the message popups' buttons, by style.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/theme.h"

namespace Orvane {

enum class PopupButtonStyleEnum { Default = 0, Important = 1, Dark = 2 };

struct PopupButtonStyle {
    PopupButtonStyleEnum buttonStyleId;
    Engine::Color buttonColor;
    Engine::Color buttonTextColor;
};

// Found in the service locator. Made without a list, it is the game's own table.
class PopupButtonStylesStaticData final {
public:
    PopupButtonStylesStaticData() = default;
    explicit PopupButtonStylesStaticData(std::vector<PopupButtonStyle> styles)
        : _stylesList(std::move(styles)) {}

    std::span<const PopupButtonStyle> StylesList() const { return _stylesList; }

private:
    std::vector<PopupButtonStyle> _stylesList{
        {PopupButtonStyleEnum::Default, Engine::Theme::cSoftAccent, Engine::Theme::cDeepAccent},
        {PopupButtonStyleEnum::Important, Engine::Theme::cAccent, Engine::Theme::cOnColor},
        {PopupButtonStyleEnum::Dark, Engine::Theme::cInk, Engine::Theme::cOnColor},
    };
};

}  // namespace Orvane
