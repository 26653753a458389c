#include "app/host.h"

#include <algorithm>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "platform/clock.h"
#include "platform/desktop/desktop_adapters.h"
#include "platform/folders.h"

namespace Tindra {
namespace {

using namespace Engine;

// After a stall, or the machine's sleep, the game goes on where it was instead of leaping ahead.
constexpr Seconds cLongestFrame{1.0 / 3};
// Minimised, it only has saves to finish and timers to watch.
constexpr int cPausedFrameRate = 10;
constexpr int cHighestFrameRate = 240;

// The runtime's clock, from adapters that must be in place before the runtime is.
Runtime::Clock InstallAdapters(Platform::Adapters& adapters, const Options& options, const HostSetup& setup) {
    Platform::InstallDesktopAdapters(
        adapters, {.dataDir = options.dataDir, .contentDir = options.contentDir, .server = options.server});
    if (setup.replaceAdapters) setup.replaceAdapters(adapters);
    return [&clock = Platform::Get<Platform::IClock>()] { return clock.Elapsed(); };
}

Seconds FramePeriod(const Runtime& runtime) {
    const int rate = runtime.IsPaused() ? cPausedFrameRate : runtime.TargetFrameRate();
    return Seconds(1.0 / (rate > 0 ? std::min(rate, cHighestFrameRate) : cHighestFrameRate));
}

}  // namespace

Host::Host(Options options, HostSetup setup)
    : _options(std::move(options)),
      _launch(std::move(setup.launch)),
      _window(std::move(setup.window)),
      _runtime(InstallAdapters(_adapters, _options, setup)) {
    if (_window) {
        _runtime.Install<Renderer>(*_window, Platform::Get<Platform::Folders>().cache / "Programs");
        _runtime.Install<Audio>(OpenSoundDevice());
    } else if (_options.size) {
        Screen::Current().SetSize(*_options.size);
    }
    _runtime.Install<Assets>(Platform::Get<Platform::Folders>().content);

    Input& input = _runtime.Get<Input>();
    _subscriptions += _runtime.OnFocusChanged.Subscribe([&input](bool hasFocus) {
        if (!hasFocus) input.CancelPointers();
    });
}

Host::~Host() {
    _runtime.Shutdown();
}

void Host::Step(Seconds elapsed) {
    if (_window) _window->PumpEvents([this](const InputEvent& event) { _runtime.Get<Input>().Push(event); });
    if (const Launcher launch = std::exchange(_launch, nullptr)) _game = launch(_options);
    _runtime.Step(elapsed);
}

void Host::Run() {
    Seconds lastStart = Time::Real();
    Seconds due = lastStart;
    while (!_runtime.QuitRequested()) {
        const Seconds start = Time::Real();
        Step(std::min(start - std::exchange(lastStart, start), cLongestFrame));

        // From the last due time, so that oversleeping does not add up; but lost time is not made good.
        due = std::max(due + FramePeriod(_runtime), Time::Real());
        std::this_thread::sleep_for(due - Time::Real());
    }
}

}  // namespace Tindra
