// The named sets of colours that pictures are drawn in.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

namespace Tindra::Content {

enum class Tone { Dark, Full, Light, Pale };

struct Palette {
    std::string_view name;
    Engine::Color deep;   // Shadows lean towards it,
    Engine::Color paper;  // and highlights towards this.
    std::array<Engine::Color, 4> hues;

    // Scenery.
    Engine::Color zenith;
    Engine::Color horizon;
    Engine::Color land;
    Engine::Color leaf;
    Engine::Color water;

    Engine::Color Toned(Engine::Color color, Tone tone) const;

    // Any index will do: they go round.
    Engine::Color Hue(int index, Tone tone = Tone::Full) const;

    // The first hue from `index` on that would not be lost among leaves.
    int FlowerHue(int index) const;

    bool IsSnowy() const;
    bool IsNight() const;

    // Throws when there is none of that name.
    static const Palette& Named(std::string_view name);
};

}  // namespace Tindra::Content
