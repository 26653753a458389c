// A desktop cannot vibrate, so the pattern goes to the log.
#pragma once

#include "platform/haptics.h"

namespace Platform {

class LoggedHaptics final : public IHaptics {
    void Vibrate(HapticPattern pattern) override;
};

}  // namespace Platform
