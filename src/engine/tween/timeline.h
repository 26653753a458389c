// What tweens and sequences share behind their handles: delays, cycles, the ease and the end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/tween/tween_settings.h"
#include "engine/tween/tween_target.h"

namespace Engine {

class Timeline : public std::enable_shared_from_this<Timeline> {
public:
    Timeline(TweenTarget target, TweenSettings settings);
    virtual ~Timeline() = default;

    bool IsAlive() const;
    const TweenSettings& Settings() const { return _settings; }
    const TweenTarget& Target() const { return _target; }
    Seconds Elapsed() const { return _elapsed; }
    Seconds TotalDuration() const;

    // Shows the state at `time`; a negative time is before the start.
    void Seek(Seconds time);
    void Complete();
    void Stop() { _isStopped = true; }

    // From now on a sequence moves it, and it lives until that ends.
    void BecomeMember(const Timeline& sequence);
    bool IsMember() const { return _isMember; }

    void AddCompletionCallback(std::function<void()> callback) { _onComplete.push_back(std::move(callback)); }

    // Raised by the tween system, in the first animation phase that finds it no longer alive.
    Event<> OnRetired;

protected:
    void SetDuration(Seconds duration) { _settings.duration = duration; }

    // `amount` is the eased progress of the present cycle.
    virtual void Show(float amount) = 0;
    // Back to before the start.
    virtual void Rewind() { Show(0); }

private:
    Seconds CycleLength() const { return _settings.startDelay + _settings.duration + _settings.endDelay; }
    void ShowProgress(float progress);
    void EnterCycle(int cycle);
    void Finish();

    TweenTarget _target;
    TweenSettings _settings;
    std::vector<std::function<void()>> _onComplete;
    std::weak_ptr<const Timeline> _sequence;
    Seconds _elapsed{0};
    int _cycle = 0;
    bool _isMember = false;
    bool _hasShown = false;
    bool _isAtEnd = false;
    bool _isStopped = false;
};

}  // namespace Engine
