// A large icon on a disc: the picture of the hidden-pet mode's popups.
#pragma once

#include "engine/ui/blocks/blocks.h"

namespace Tindra {

inline Engine::Object& Medal(Engine::Node parent, const char* icon, const Engine::Color& color,
                             const Engine::Color& ground, float size) {
    using namespace Engine;
    Image& disc = Sized(Panel(parent, "Medal", {.color = ground, .corners = Theme::cRound}), Vec2(size));
    Pin(Symbol(disc, icon, color, size * 0.56f), Anchor::Center);
    return disc.GetObject();
}

}  // namespace Tindra
