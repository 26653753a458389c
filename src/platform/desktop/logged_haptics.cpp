/*
 * Writes the name of each requested haptic pattern to the debug log.
 */
#include "platform/desktop/logged_haptics.h"

#include <array>

#include "engine/log/logger.h"

namespace Platform {
namespace {

const Engine::Logger cLog{"LoggedHaptics"};

// Indexed by HapticPattern's value, so the order must match that enum; at() throws beyond the end.
constexpr std::array cNames{"default", "vibrate", "selection", "success", "warning",
                            "failure", "light",   "medium",    "heavy"};

}  // namespace

void LoggedHaptics::Vibrate(HapticPattern pattern) {
    cLog.Debug("haptic {0}", cNames.at(static_cast<size_t>(pattern)));
}

}  // namespace Platform
