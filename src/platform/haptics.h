// The device's vibration patterns.
#pragma once

#include "platform/adapters.h"

namespace Platform {

enum class HapticPattern { Default, Vibrate, Selection, Success, Warning, Failure, Light, Medium, Heavy };

class IHaptics {
public:
    virtual ~IHaptics() = default;

    // While it is off, nothing is played.
    void SetEnabled(bool isEnabled) { _isEnabled = isEnabled; }

    void Play(HapticPattern pattern) {
        if (_isEnabled) Vibrate(pattern);
    }

private:
    virtual void Vibrate(HapticPattern pattern) = 0;

    bool _isEnabled = true;
};

}  // namespace Platform
