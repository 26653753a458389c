// The frame loop: it keeps time and ticks the engine's systems, phase by phase.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/main_thread_port.h"
#include "engine/core/seconds.h"

namespace Engine {

// In the order of a frame. Posted work runs just before `Tasks`.
enum class Phase { Input, Tasks, Update, Animate, LateUpdate, Layout, Render, EndOfFrame, Cleanup };

// An engine module that lives as long as the runtime.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual void Tick(Phase) {}

    // The last call while every other system is still there. The scene's objects die in this step.
    virtual void Shutdown() {}
};

// While a copy of it lives, real work is under way off the loop. It may be dropped on any thread.
using BusyMark = std::shared_ptr<const void>;

// There is one at a time, on the main thread.
class Runtime final {
public:
    using Clock = std::function<Seconds()>;

    // Without a monotonic clock, real time is the sum of the steps.
    explicit Runtime(Clock clock = nullptr);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    static Runtime* TryCurrent();

    void Step(Seconds elapsed);

    // The system, made on first use if it needs no arguments.
    template <class T>
    T& Get() {
        if (T* system = Find<T>()) return *system;
        if constexpr (std::is_default_constructible_v<T>) return Install<T>();
        ThrowNotInstalled(typeid(T));
    }

    template <class T>
    T* Find() const {
        return static_cast<T*>(FindSystem(typeid(T)));
    }

    template <class T, class... Args>
    T& Install(Args&&... args) {
        return static_cast<T&>(AddSystem(typeid(T), std::make_unique<T>(std::forward<Args>(args)...)));
    }

    // Runs later on the loop, never inside this call.
    void Post(std::function<void()> work) const { _port.Post(std::move(work)); }
    const MainThreadPort& Port() const { return _port; }

    // A virtual clock must not jump ahead while a request or a decode is under way. `what` names the work for
    // whoever gives up waiting on it.
    BusyMark HoldBusy(std::string what) const;
    bool IsBusy() const;
    // The work under way, oldest first.
    std::vector<std::string> BusyWith() const;

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    bool IsPaused() const { return _isPaused; }
    bool HasFocus() const { return _hasFocus; }
    void SetPaused(bool isPaused);
    void SetFocused(bool hasFocus);

    // Asks the host to leave its loop after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // Raises `OnQuit` and shuts the systems down, once. The destructor does it if the host has not.
    void Shutdown();
    bool IsQuitting() const { return _isQuitting; }

    Event<bool> OnPauseChanged;
    Event<bool> OnFocusChanged;
    Event<> OnQuit;

private:
    friend struct Time;
    struct BusyWork;

    [[noreturn]] static void ThrowNotInstalled(std::type_index type);
    System* FindSystem(std::type_index type) const;
    System& AddSystem(std::type_index type, std::unique_ptr<System> system);

    std::vector<std::unique_ptr<System>> _systems;
    std::unordered_map<std::type_index, System*> _systemsByType;
    MainThreadPort _port;
    std::shared_ptr<BusyWork> _busy;

    Clock _clock;
    std::uint64_t _frame = 0;
    Seconds _now{}, _unscaledNow{}, _delta{}, _unscaledDelta{};
    float _timeScale = 1;

    int _targetFrameRate = 60;
    bool _isPaused = false;
    bool _hasFocus = true;
    bool _quitRequested = false;
    bool _isQuitting = false;
};

// The current runtime's time. All but `Real` stand still within a frame.
struct Time {
    static std::uint64_t Frame();
    static Seconds Now();
    static Seconds UnscaledNow();
    static Seconds Real();

    // The length of this frame in seconds, as a plain number for arithmetic.
    static float Delta();
    static float UnscaledDelta();

    static float Scale();
    static void SetScale(float scale);
};

}  // namespace Engine
