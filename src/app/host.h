// Runs the game: owns the window, the platform's adapters, the runtime and the game, in the order they need.
#pragma once

#include <functional>
#include <memory>

#include "app/options.h"
#include "engine/core/runtime.h"
#include "platform/adapters.h"
#include "platform/window.h"

namespace Tindra {

// Starts a game on the current runtime. The host keeps the result until it has quit.
using Launcher = std::function<std::shared_ptr<void>(const Options&)>;

struct HostSetup {
    Launcher launch;
    // None: headless and silent, drawing only when somebody looks.
    std::unique_ptr<Platform::IWindow> window;
    // Called with the desktop's adapters in place, to put others over them.
    std::function<void(Platform::Adapters&)> replaceAdapters;
};

// Destroying it quits the game in good order.
class Host final {
public:
    Host(Options options, HostSetup setup);
    ~Host();

    // One frame. The first one launches the game.
    void Step(Engine::Seconds elapsed);

    // Steps in real time, at the target frame rate, until the player or the game quits.
    void Run();

private:
    Options _options;
    Launcher _launch;
    std::unique_ptr<Platform::IWindow> _window;
    Platform::Adapters _adapters;
    Engine::Runtime _runtime;
    std::shared_ptr<void> _game;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Tindra
