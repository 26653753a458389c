/*
 * Drives the frame: each step advances the clocks, then ticks all systems once for each phase,
 * with posted work drained before the tasks phase. Systems are owned in order of installation and
 * looked up by type through raw pointers. Exceptions from ticks, handlers and shutdowns are
 * reported, so one failure does not stop the rest.
 */
#include "engine/core/runtime.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <stdexcept>

#include "engine/core/failure.h"
#include "engine/core/type_name.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

}  // namespace

// Marks may be dropped on any thread, and after the runtime is gone.
struct Runtime::BusyWork {
    std::mutex mutex;
    // A list, so that marks can be dropped in any order without disturbing the iterators that
    // others hold.
    std::list<std::string> names;
};

Runtime::Runtime(Clock clock) : _busy(std::make_shared<BusyWork>()), _clock(std::move(clock)) {
    // The destructor does not run after this throw, so the existing runtime stays current.
    if (current) throw std::logic_error("There is a runtime already");
    current = this;
}

// Systems shut down while all are still present, then die in reverse order of installation. Each
// leaves the vector and the type table before it is destroyed, so a lookup from its destructor
// finds only those still alive. The current pointer is cleared after them, so their destructors
// can still reach the runtime.
Runtime::~Runtime() {
    Shutdown();
    _port.Close();
    while (!_systems.empty()) {
        const auto system = std::move(_systems.back());
        _systems.pop_back();
        std::erase_if(_systemsByType, [&](const auto& entry) { return entry.second == system.get(); });
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw std::logic_error("There is no runtime");
    return *current;
}

Runtime* Runtime::TryCurrent() {
    return current;
}

void Runtime::Step(Seconds elapsed) {
    ++_frame;
    _unscaledDelta = elapsed;
    // Minimised, the game stands still as on a phone, and only its own timers of real time run on.
    _delta = _isPaused ? Seconds{} : elapsed * _timeScale;
    // A step of 0.5 s at scale 2 adds 0.5 s here and 1 s to the scaled time, or nothing to the
    // latter while paused.
    _unscaledNow += _unscaledDelta;
    _now += _delta;

    using enum Phase;
    for (const Phase phase :
         {Input, Tasks, Update, Animate, LateUpdate, Layout, Render, EndOfFrame, Cleanup}) {
        if (phase == Tasks) _port.Drain();
        // By index, since a system may bring another into being.
        for (std::size_t i = 0; i < _systems.size(); ++i) {
            RunReporting("a system's tick", [&] { _systems[i]->Tick(phase); });
        }
    }
}

BusyMark Runtime::HoldBusy(std::string what) const {
    std::list<std::string>::iterator entry;
    {
        const std::scoped_lock lock(_busy->mutex);
        entry = _busy->names.insert(_busy->names.end(), std::move(what));
    }
    // The mark points at the name itself, and its deleter removes the entry once the last copy is
    // gone. The captured pointer keeps the list and its mutex alive beyond the runtime.
    return {&*entry, [work = _busy, entry](const void*) {
                const std::scoped_lock lock(work->mutex);
                work->names.erase(entry);
            }};
}

bool Runtime::IsBusy() const {
    const std::scoped_lock lock(_busy->mutex);
    return !_busy->names.empty();
}

std::vector<std::string> Runtime::BusyWith() const {
    const std::scoped_lock lock(_busy->mutex);
    return {_busy->names.begin(), _busy->names.end()};
}

void Runtime::SetPaused(bool isPaused) {
    // The new state is stored before the handlers run, so they already read it; an unchanged state
    // raises nothing.
    if (std::exchange(_isPaused, isPaused) == isPaused) return;
    RunReporting("a pause handler", [&] { OnPauseChanged.Raise(isPaused); });
}

void Runtime::SetFocused(bool hasFocus) {
    if (std::exchange(_hasFocus, hasFocus) == hasFocus) return;
    RunReporting("a focus handler", [&] { OnFocusChanged.Raise(hasFocus); });
}

void Runtime::Shutdown() {
    // Set before the handlers run, so a shutdown requested from within one returns at once.
    if (std::exchange(_isQuitting, true)) return;
    RunReporting("a quit handler", [&] { OnQuit.Raise(); });
    for (std::size_t i = 0; i < _systems.size(); ++i) {
        RunReporting("a system's shutdown", [&] { _systems[i]->Shutdown(); });
    }
}

void Runtime::ThrowNotInstalled(std::type_index type) {
    throw std::logic_error("The system " + TypeName(type) + " is not installed");
}

System* Runtime::FindSystem(std::type_index type) const {
    const auto found = _systemsByType.find(type);
    return found == _systemsByType.end() ? nullptr : found->second;
}

System& Runtime::AddSystem(std::type_index type, std::unique_ptr<System> system) {
    // The table entry is made while the pointer is still owned here; a duplicate throws and its
    // new system is destroyed.
    if (!_systemsByType.try_emplace(type, system.get()).second) {
        throw std::logic_error("The system " + TypeName(type) + " is installed already");
    }
    return *_systems.emplace_back(std::move(system));
}

std::uint64_t Time::Frame() {
    return Runtime::Current()._frame;
}

Seconds Time::Now() {
    return Runtime::Current()._now;
}

Seconds Time::UnscaledNow() {
    return Runtime::Current()._unscaledNow;
}

Seconds Time::Real() {
    const Runtime& runtime = Runtime::Current();
    return runtime._clock ? runtime._clock() : runtime._unscaledNow;
}

float Time::Delta() {
    return static_cast<float>(Runtime::Current()._delta.count());
}

float Time::UnscaledDelta() {
    return static_cast<float>(Runtime::Current()._unscaledDelta.count());
}

float Time::Scale() {
    return Runtime::Current()._timeScale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, which freezes scaled time instead of reversing it.
    Runtime::Current()._timeScale = std::max(scale, 0.0f);
}

}  // namespace Engine
