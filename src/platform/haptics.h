// The device's vibration patterns.
#pragma once

#include "platform/adapters.h"

namespace Platform {

enum class HapticPattern { Default, Vibrate, Selection, Success, Warning, Failure, Light, Medium, Heavy };

class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void Play(HapticPattern pattern) = 0;
};

}  // namespace Platform
