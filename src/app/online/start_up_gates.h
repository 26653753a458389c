// The two checks that can hold the start-up at a popup.
#pragma once

#include <memory>

#include "engine/tasks/task.h"

namespace Orvane {
class IPopupFactory;
}

namespace Tindra {

// Never ends for an application that is older than the configuration allows.
Engine::Task<> CheckMinAppVersion(std::shared_ptr<Orvane::IPopupFactory> popups,
                                  Engine::CancellationToken token);

// Waits until a returning player has accepted a newer policy. The first launch accepts the current one.
Engine::Task<> ShowPrivacyPolicyUpdateIfNeeded(std::shared_ptr<Orvane::IPopupFactory> popups,
                                               Engine::CancellationToken token);

}  // namespace Tindra
