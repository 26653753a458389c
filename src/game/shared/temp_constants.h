// Names and switches that more than one scene reads.
#pragma once

#include "data/configs/game_configs_accessor.h"

namespace Tindra::TempConstants {

// The category bar skips categories with this key.
constexpr const char* cObsoleteIgnoreMatchCategory = "n/a";

inline bool FlyingStarsToMarkMatchProgressIsAllowed() {
    using Orvane::GameConfigsAccessor;
    return GameConfigsAccessor::GetIntConstant("progress_widget_enabled", 1) == 1 &&
           GameConfigsAccessor::GetIntConstant("flying_stars_for_progress_is_allowed", 0) > 0;
}

inline std::string ShowCoreShadingSettings() {
    return Orvane::GameConfigsAccessor::GetStringConstant("show_core_shading_settings");
}

}  // namespace Tindra::TempConstants
