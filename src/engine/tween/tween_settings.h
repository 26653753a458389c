// How a tween runs, and between which values.
#pragma once

#include <optional>

#include "engine/core/seconds.h"
#include "engine/tween/ease.h"

namespace Engine {

constexpr int cEndlessCycles = -1;

enum class CycleMode {
    Restart,  // Every cycle runs from the start value.
    Yoyo,     // Every second cycle retraces the one before it.
};

// `{0.2s}`, `{0.2s, Ease::OutBack}`, or by name.
struct TweenSettings {
    Seconds duration{0};  // Of one cycle.
    Ease ease = Ease::Default;
    int cycles = 1;
    CycleMode cycleMode = CycleMode::Restart;
    Seconds startDelay{0};  // Both delays belong to every cycle.
    Seconds endDelay{0};
    bool unscaledTime = false;
    EaseCurve curve{};  // Replaces `ease` when set.
};

// `to`, or `{from, to}`. Without `from` the tween starts at the value it finds when its delay is over.
template <class T>
struct TweenRange {
    TweenRange(T end) : to(end) {}
    TweenRange(T start, T end) : from(start), to(end) {}

    std::optional<T> from;
    T to;
};

// A swing around the current value that ends where it began.
struct ShakeSettings {
    Seconds duration{0};
    float frequency = 10;  // Swings a second.
    bool falloff = true;   // The swings die down towards the end.
    Ease easeBetweenShakes = Ease::Default;
    float asymmetry = 0;  // 0 swings back as far as forth; 1 never passes the resting value.
    int cycles = 1;
    Seconds startDelay{0};
    Seconds endDelay{0};
    bool unscaledTime = false;
};

}  // namespace Engine
