// What the tutorials' guide says, and where.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace Orvane {

// A custom site is taken from an object of the scene; the popup has no place of its own for it.
enum class TutorialMasterSite : std::uint8_t { UpperMiddle = 0, Middle = 1, LowerMiddle = 2, Custom = 10 };

struct TutorialMasterData {
    bool ShowArrow = false;
    TutorialMasterSite Site = TutorialMasterSite::UpperMiddle;
    // In window pixels. It takes the place of the site.
    std::optional<Engine::Vec2> TargetPosition;
    // Translated already.
    std::string Text;
};

}  // namespace Orvane
