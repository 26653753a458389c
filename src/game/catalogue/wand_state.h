// Whether a magic wand is painting. The colouring scene sets it, and the local save waits for it.
#pragma once

#include "frame/locator/process_wide.h"

namespace Tindra {

struct WandState {
    static WandState& Current() { return Orvane::ProcessWide<WandState>(); }

    bool IsWandInProgress = false;
};

}  // namespace Tindra
