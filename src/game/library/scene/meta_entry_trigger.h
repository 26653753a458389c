// How the main scene was entered.
#pragma once

namespace Tindra {

enum class MetaEntryTrigger {
    MetaLoaded = 16,    // straight after the launch
    ReturnToMeta = 32,  // from a game, or after a restart
};

}  // namespace Tindra
