/*
 * Drives the game frame by frame on a virtual clock. Waiting, tapping and touching all come down
 * to `Step`, which moves the clock, runs one frame of the host and answers how much time passed.
 * The clock runs as fast as frames can be computed, except while the game is busy with real work:
 * then frames are short and the thread sleeps for as long as each one lasts. The first frame
 * launches the game, so the methods that need it running call `EnsureLaunched` first.
 */
#include "drive/player.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/input/input.h"
#include "platform/desktop/folder_gallery.h"
#include "platform/folders.h"
#include "platform/simulated/network_switch.h"
#include "platform/simulated/recording_notification_display.h"
#include "platform/simulated/recording_opener.h"
#include "platform/simulated/seeded_random.h"
#include "platform/simulated/virtual_clock.h"

namespace Tindra::Drive {
namespace {

using namespace Engine;

constexpr Seconds cBusyFrame = 4ms;
constexpr Seconds cTapTime = 50ms;
constexpr Seconds cPatience = 60s;
constexpr Seconds cRoundingSlack = 1us;
// A long wait takes longer frames instead of more of them.
constexpr int cMostFramesPerAdvance = 3600;
constexpr int cFramesBetweenReadings = 6;

bool HasQuit() {
    return Runtime::Current().QuitRequested();
}

// While a request or a decode is under way, the clock only goes as far as the player really waits.
Seconds NextFrameLength(Seconds wanted) {
    // At 60 frames a second, a frame of about 16.7 ms shrinks to 4 ms while the game is busy.
    return Runtime::Current().IsBusy() ? std::min(wanted, cBusyFrame) : wanted;
}

}  // namespace

// `_host` must stay the last member. The lambda given to it writes `_clock`, `_random` and
// `_network`, and if they were declared after it, their initialisers could set them back to null.
Player::Player(const Options& options, Launcher launch, std::unique_ptr<Platform::IWindow> window)
    : _host(options,
            {.launch = std::move(launch),
             .window = std::move(window),
             .replaceAdapters = [this](Platform::Adapters& adapters) {
                 // The virtual clock starts at the real time and offset, read before it takes the
                 // real clock's place.
                 const auto& real = Platform::Get<Platform::IClock>();
                 _clock = &adapters.Install<Platform::IClock, Platform::VirtualClock>(
                     real.Now(), real.UtcOffset(real.Now()));
                 _random = &adapters.Install<Platform::IRandom, Platform::SeededRandom>(
                     Platform::Get<Platform::IRandom>().NextBits());
                 _network = &Platform::NetworkSwitch::InstallIn(adapters);
                 adapters.Install<Platform::IOpener, Platform::RecordingOpener>();
                 adapters.Install<Platform::INotificationDisplay, Platform::RecordingNotificationDisplay>();
                 adapters.Install<Platform::IGallery, Platform::FolderGallery>(
                     Platform::Get<Platform::Folders>().data / "pictures");
             }}) {}

// Replaces the state inside the installed generator, so whoever already refers to it draws from
// the new seed.
void Player::Seed(std::uint64_t seed) {
    *_random = Platform::SeededRandom(seed);
}

void Player::Frame() {
    Step(_frameLength);
}

void Player::EnsureLaunched() {
    if (Time::Frame() == 0) Frame();
}

void Player::Advance(Seconds duration) {
    EnsureLaunched();
    // At 1/60 s a frame, waits of up to a minute keep the normal length. Ten minutes are cut into
    // frames of 1/6 s. Subtracting fractions leaves a tiny remainder, which the slack keeps from
    // becoming a frame of its own.
    const Seconds frame = std::max(_frameLength, duration / cMostFramesPerAdvance);
    while (duration > cRoundingSlack && !HasQuit()) duration -= Step(std::min(frame, duration));
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition) {
    EnsureLaunched();
    // The condition is tested before any frame passes and none passes after it holds, so callers
    // can act at once on what they saw.
    for (Seconds waited{0}; !condition(); waited += Step(_frameLength)) {
        if (HasQuit()) throw std::runtime_error(fmt::format("the game quit before {}", what));
        if (waited > cPatience) {
            const auto busy = Runtime::Current().BusyWith();
            throw std::runtime_error(
                fmt::format("timed out after {} s before {}{}{}", cPatience.count(), what,
                            busy.empty() ? "" : ", still busy with: ", fmt::join(busy, "; ")));
        }
    }
}

void Player::Tap(Vec2 at) {
    const Stroke rest{at, at};
    Touch({&rest, 1}, cTapTime);
}

void Player::Touch(std::span<const Stroke> strokes, Seconds duration) {
    const auto report = [&](InputEvent::Kind kind, double progress) {
        for (std::size_t finger = 0; finger < strokes.size(); ++finger) {
            const Vec2 at = Lerp(strokes[finger].from, strokes[finger].to, static_cast<float>(progress));
            Send({.kind = kind, .pointerId = static_cast<int>(finger), .position = at});
        }
    };
    EnsureLaunched();
    report(InputEvent::Kind::PointerDown, 0);
    Frame();
    Seconds passed{0};
    // At least one move is sent, even if a single frame outlasts the touch. With frames of 20 ms,
    // a tap of 50 ms reports progress 0.4, 0.8 and 1.
    do {
        // Worked out ahead of the frame by the same rule as in `Step`, so that the finger's
        // position fits the time the frame will reach.
        passed += NextFrameLength(_frameLength);
        report(InputEvent::Kind::PointerMove, passed < duration ? passed / duration : 1);
        Frame();
    } while (passed < duration && !HasQuit());
    report(InputEvent::Kind::PointerUp, 1);
    Frame();
}

void Player::Send(const InputEvent& event) {
    Runtime::Current().Get<Input>().Push(event);
}

Seconds Player::Step(Seconds wanted) {
    // Answers the full length although nothing ran, so that loops which count time still come to
    // an end.
    if (HasQuit()) return wanted;
    const Seconds elapsed = NextFrameLength(wanted);
    if (Runtime::Current().IsBusy()) std::this_thread::sleep_for(elapsed);
    // The clock moves before the host, so that the frame already sees the new time.
    _clock->Advance(elapsed);
    _host.Step(elapsed);
    if (_proofreader && Time::Frame() % cFramesBetweenReadings == 0) _proofreader->Look();
    return elapsed;
}

}  // namespace Tindra::Drive
