// The reward that finishing a picture may bring.
#pragma once

#include "game/catalogue/view_data/match_view_data.h"

namespace Tindra {

// Queues the rewards window for a first, a daily or a mystery picture, in that precedence. False when there
// is nothing to wait for.
bool ShowCongratulationWindow(const MatchViewData& picture, const Orvane::MatchProgressPtr& progress);

}  // namespace Tindra
