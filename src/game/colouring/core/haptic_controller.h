// The colouring scene's vibrations, played only if the player has them on.
#pragma once

#include <string_view>

namespace Tindra::HapticController {

void TriggerForColorGroupCompletion();
void TriggerForRewarded();
// By the pattern's name, whatever the setting. "off" plays nothing, and an unknown name the light one.
void Trigger(std::string_view type);

}  // namespace Tindra::HapticController
