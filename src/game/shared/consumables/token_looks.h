// The icon and the colours that stand for each kind of reward, wherever it is shown.
#pragma once

#include "engine/ui/theme.h"

namespace Tindra {

struct TokenLook {
    const char* icon;
    Engine::Color color;
    // For a tile behind the icon.
    Engine::Color ground;
};

namespace TokenLooks {

constexpr TokenLook Tinted(const char* icon, const Engine::Color& color) {
    return {icon, color, Engine::Lerp(Engine::Theme::cCard, color, 0.13f)};
}

constexpr TokenLook cHint{"lightbulb", Engine::Theme::cGold, Engine::Theme::cSoftGold};
constexpr TokenLook cWand{"auto-fix", Engine::Theme::cAccent, Engine::Theme::cSoftAccent};
constexpr TokenLook cBone = Tinted("bone", Engine::Color::Hex(0xC98D55));
constexpr TokenLook cNoAds = Tinted("block-helper", Engine::Theme::cRose);
constexpr TokenLook cNoWatermark = Tinted("water-off", Engine::Theme::cGreen);
constexpr TokenLook cPicture = Tinted("image", Engine::Theme::cRose);

}  // namespace TokenLooks
}  // namespace Tindra
