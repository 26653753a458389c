// Invites a player who has never tried the hidden-pet mode.
#pragma once

#include "game/library/scene/meta_entry_trigger.h"

namespace Tindra {

// A beginner is asked on every return from a picture; anyone else at a launch, and then not for a while.
bool ShouldShowHogPopup(MetaEntryTrigger trigger);
void TryShowHogPopup(MetaEntryTrigger trigger);

}  // namespace Tindra
