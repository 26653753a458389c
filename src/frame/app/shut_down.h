// Ends the game in an order that lets every destructor find what it needs.
#pragma once

#include "engine/core/runtime.h"
#include "frame/locator/di.h"
#include "frame/locator/process_wide.h"

namespace Orvane {

// The objects, then the services, then the process-wide state, all while the engine's systems still live.
inline void ShutDownApplication() {
    Engine::Runtime::Current().Shutdown();
    DI::Clear();
    ResetProcessState();
}

}  // namespace Orvane
