/*
 * Turns a time into a shown state. `Seek` finds the cycle and the progress within it,
 * `ShowProgress` applies yoyo and ease, and the derived class's `Show` does the rest. Setters and
 * callbacks may stop the timeline, so `IsAlive` is asked again between steps.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {

Timeline::Timeline(TweenTarget target, TweenSettings settings)
    : _target(std::move(target)), _settings(std::move(settings)) {}

bool Timeline::IsAlive() const {
    if (_isStopped || !_target.IsAlive()) return false;
    if (!_isMember) return true;
    const auto sequence = _sequence.lock();
    return sequence && sequence->IsAlive();
}

// The flag is needed beside the weak pointer: a member whose sequence is gone must count as dead,
// not as independent.
void Timeline::BecomeMember(const Timeline& sequence) {
    _sequence = sequence.weak_from_this();
    _isMember = true;
}

Seconds Timeline::TotalDuration() const {
    if (_settings.cycles == cEndlessCycles && CycleLength() > Seconds(0)) {
        return Seconds(std::numeric_limits<double>::infinity());
    }
    return CycleLength() * std::max(_settings.cycles, 1);
}

void Timeline::Seek(Seconds time) {
    if (!IsAlive()) return;
    const bool atEnd = time >= TotalDuration();
    // Staying at the end does nothing, so completion callbacks run once until the time goes back.
    if (std::exchange(_isAtEnd, atEnd) && atEnd) return;
    _elapsed = std::clamp(time, Seconds(0), TotalDuration());

    if (!atEnd && time < _settings.startDelay) {
        _cycle = 0;
        if (std::exchange(_hasShown, false)) Rewind();
        return;
    }

    _hasShown = true;
    // With a start delay of 0.5 s and a duration of 1 s, time 2.75 s falls in cycle 1, 0.75 s into
    // its motion. At the very end the division would give one cycle too many.
    EnterCycle(atEnd ? std::max(_settings.cycles, 1) - 1 : static_cast<int>(time / CycleLength()));
    const Seconds moving = time - CycleLength() * _cycle - _settings.startDelay;
    if (atEnd || moving >= _settings.duration) {
        ShowProgress(1);
    } else if (moving >= Seconds(0)) {
        ShowProgress(static_cast<float>(moving / _settings.duration));
    }
    if (atEnd) Finish();
}

void Timeline::Complete() {
    // Makes the total finite, ending with the present cycle.
    if (_settings.cycles == cEndlessCycles) _settings.cycles = _cycle + 1;
    Seek(TotalDuration());
    Stop();
}

void Timeline::ShowProgress(float progress) {
    if (!IsAlive()) return;
    if (_settings.cycleMode == CycleMode::Yoyo && _cycle % 2 == 1) progress = 1 - progress;
    Show(_settings.curve ? _settings.curve(progress) : Evaluate(_settings.ease, progress));
}

// A long frame skips no cycle's end, so a sequence's callbacks run once in every cycle.
void Timeline::EnterCycle(int cycle) {
    for (; _cycle < cycle && IsAlive(); ++_cycle) {
        ShowProgress(1);
        if (_settings.cycleMode == CycleMode::Restart && IsAlive()) Rewind();
    }
    _cycle = cycle;
}

void Timeline::Finish() {
    if (!IsAlive()) return;
    // A member stays alive, since its sequence may rewind and replay it.
    if (!_isMember) Stop();
    for (const auto& callback : std::vector(_onComplete)) callback();
}

}  // namespace Engine
