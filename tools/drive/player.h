// A player at a headless game: fingers, the device's switches, and a clock that jumps whenever it may.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "app/host.h"
#include "drive/proofreader.h"
#include "engine/input/input_event.h"

namespace Platform {
class NetworkSwitch;
class SeededRandom;
class VirtualClock;
}  // namespace Platform

namespace Tindra::Drive {

// One finger's way, in screen pixels from the bottom left.
struct Stroke {
    Engine::Vec2 from;
    Engine::Vec2 to;
};

// The game launches with the first frame, so the clock and the network can be set before it does. Once the
// game has asked to quit, no more time passes.
class Player final {
public:
    // With a window every frame is drawn, as in the real game.
    Player(const Options& options, Launcher launch, std::unique_ptr<Platform::IWindow> window = nullptr);

    Platform::VirtualClock& Clock() const { return *_clock; }
    Platform::NetworkSwitch& Network() const { return *_network; }
    void Seed(std::uint64_t seed);
    void SetFrameLength(Engine::Seconds length) { _frameLength = length; }

    void Frame();
    void EnsureLaunched();
    void Advance(Engine::Seconds duration);

    // Throws std::runtime_error, naming `what`, when a minute of game time is not enough.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);

    void Tap(Engine::Vec2 at);
    // Puts one finger down for each stroke, moves them evenly and lifts them.
    void Touch(std::span<const Stroke> strokes, Engine::Seconds duration);
    void Send(const Engine::InputEvent& event);

    void StartProofreading() { _proofreader.emplace(); }

private:
    // Lets up to `wanted` pass, and answers how much did.
    Engine::Seconds Step(Engine::Seconds wanted);

    Platform::VirtualClock* _clock = nullptr;
    Platform::NetworkSwitch* _network = nullptr;
    std::optional<Proofreader> _proofreader;
    Platform::SeededRandom* _random = nullptr;
    Engine::Seconds _frameLength{1.0 / 60};
    Host _host;
};

}  // namespace Tindra::Drive
