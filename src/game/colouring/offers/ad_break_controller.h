// Interrupts a long sitting over a large picture with an interstitial, which it announces first.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/seconds.h"
#include "engine/tasks/task.h"

namespace Engine {
class Object;
}

namespace Tindra {

class AdBreakItem;
class EaselController;

class AdBreakController final {
public:
    AdBreakController(const EaselController& easel, Engine::Object& parent);
    ~AdBreakController() { Clear(); }

    void Start();
    // Ends a break under way, and there is no other in this visit.
    void Clear();

    // Each call counts as an occasion for an ad.
    bool CanShowAdBreak() const;
    // From the announcement until the blackout has gone.
    bool CountdownIsOnScreen() const { return _countdownIsOnScreen; }

    Engine::TaskScope& Tasks() { return _tasks; }

    // While it is set, a break that is due waits for the next interval.
    bool SkipThisCountdown = false;

private:
    Engine::Task<> ProcessAsync();
    Engine::Task<> ShowBreakAsync();

    const EaselController& _easel;
    Engine::Object& _parent;
    Engine::Seconds _minShowTime;
    Engine::Seconds _showInterval;
    int _maxProgress;
    int _segmentsLeft;
    int _maxAdBreaksPerSession;
    Engine::Handle<AdBreakItem> _adBreakItem;
    bool _countdownIsOnScreen = false;
    Engine::TaskScope _tasks;
};

}  // namespace Tindra
