// A sound or a piece of music, and how it is played.
#pragma once

#include <string>

#include "engine/core/seconds.h"

namespace Engine {

struct SoundEvent {
    std::string key;  // of a WAV or Ogg asset in the catalogue; an event without one is skipped
    float volume = 1;
    Seconds fadeIn{1};  // the fades are for music only
    Seconds fadeOut{1};
};

}  // namespace Engine
