// What a game scene does once it is loaded, and before it is left.
#pragma once

#include "engine/tasks/task.h"

namespace Orvane {

// The scene's controller binds itself in the locator when it is created, and unbinds when it is destroyed.
class ISceneLifecycle {
public:
    virtual ~ISceneLifecycle() = default;

    virtual Engine::Task<> InitializeAsync(Engine::CancellationToken token) = 0;
    // Also called after an initialisation that failed or was cancelled.
    virtual Engine::Task<> CleanAsync(Engine::CancellationToken token) = 0;
};

}  // namespace Orvane
