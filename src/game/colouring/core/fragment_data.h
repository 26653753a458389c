// One numbered region of the open picture.
#pragma once

#include "data/bundle/level_data.h"

namespace Tindra {

// The easel owns them all and hands them out as const; only a colour group marks one as painted.
struct FragmentData {
    int Index = 0;
    int ColorIndex = 0;
    // Of the mask's lower-left corner: in picture units from the centre, and in pixels from the lower left.
    Engine::Vec2 WorldPosition{0};
    Engine::Vec2i PixelPosition{0};
    NumberData Number;
    bool IsPainted = false;

    // The middle of the number's box, in the world.
    Engine::Vec2 NumberCenter() const {
        return Number.position * cPixelsPerUnit + Engine::Vec2(Number.width, Number.height) / 2.0f;
    }
};

}  // namespace Tindra
