// How a cell's image fades in once it has arrived.
#pragma once

#include "engine/tween/tween.h"
#include "platform/random.h"

namespace Tindra {

constexpr Engine::Seconds cPreviewFadeDelay{0.05};

// The times differ, so that a page's cells appear unevenly.
inline Engine::TweenSettings UnevenPreviewFade() {
    constexpr float cShortest = 0.2f;
    constexpr float cLongest = 0.5f;
    return {.duration = Engine::Seconds(Platform::Get<Platform::IRandom>().Range(cShortest, cLongest)),
            .ease = Engine::Ease::OutSine,
            .startDelay = cPreviewFadeDelay};
}

}  // namespace Tindra
