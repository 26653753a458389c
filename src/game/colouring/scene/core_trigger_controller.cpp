/*
 * Turns several causes into one event, OnTriggered. The controller makes a trigger for each
 * enabled entry of the configuration whose id it knows. A trigger listens to its own source,
 * starts a wait and raises the shared event when the wait runs out. The base class holds the wait
 * and stops it when the rewarded timer is activated, while the subclasses decide when it starts
 * and whether its result is still wanted.
 */
#include "game/colouring/scene/core_trigger_controller.h"

#include "config_game/config_ads_types.pb.h"
#include "engine/tween/tween.h"
#include "game/colouring/consumables/ui_consumable_controller.h"
#include "game/colouring/core/core_controller.h"
#include "game/colouring/easel/easel_controller.h"
#include "game/colouring/offers/rewarded_timer.h"

namespace Tindra {

using namespace Engine;

// Fires a set time after its cause. It keeps quiet while the timer is showing, and starts afresh after it.
class CoreTrigger {
public:
    struct Setup {
        Orvane::ConfigPtr<MSConfigGame::RewardedChainTriggerSet> triggerType;
        CoreTriggerController::Sources sources;
        // Refers to the controller's own event. The controller declares its triggers after that
        // event, so they are destroyed first and the reference holds.
        Event<>& onTriggered;
    };

    explicit CoreTrigger(Setup setup) : _setup(std::move(setup)) {
        // Reset is virtual and is called only when the event comes, so a subclass's version runs
        // and can stop more than the wait.
        _subscriptions += _setup.sources.rewardedTimer.OnActivatedEvent.Subscribe([this] { Reset(); });
    }
    virtual ~CoreTrigger() = default;

    TaskScope& Tasks() { return _tasks; }

protected:
    virtual void Reset() { _wait.Stop(); }
    virtual bool IsStillWanted() const { return true; }

    bool IsTimerShowing() const { return _setup.sources.rewardedTimer.ActiveOnScreen(); }
    bool IsWaiting() const { return _wait.IsAlive(); }

    // The time counts from the latest call: with time() at 10 and calls at 0 and 4 seconds, the
    // event comes at 14. While the timer is showing, the old wait is stopped and no new one
    // begins.
    void RestartWait() {
        Reset();
        if (IsTimerShowing()) return;
        _wait = Tween::Delay(*this, Seconds(_setup.triggerType->time())).OnComplete(*this, [this] {
            // Asked at the end of the wait, since the cause may have passed in the meantime.
            if (IsStillWanted()) _setup.onTriggered.Raise();
        });
    }

    const Setup _setup;
    Subscriptions _subscriptions;

private:
    Tween _wait;
    TaskScope _tasks;
};

namespace {

// A colour was chosen, and nothing has been painted since.
class ColorSelectedCoreTrigger final : public CoreTrigger {
public:
    explicit ColorSelectedCoreTrigger(const Setup& setup) : CoreTrigger(setup) {
        _subscriptions +=
            CoreController::OnColorSelectRequested().Subscribe([this](const ColorGroup&) { RestartWait(); });
        // Painting ends the wait without starting another; that takes the next choice of a colour.
        _subscriptions += setup.sources.easel.OnFragmentPainted.Subscribe([this] { Reset(); });
    }
};

class AllConsumablesEmptyTrigger final : public CoreTrigger {
public:
    explicit AllConsumablesEmptyTrigger(const Setup& setup) : CoreTrigger(setup) {
        _subscriptions +=
            setup.sources.consumables.OnAllConsumablesSpent.Subscribe([this] { RestartWait(); });
    }

private:
    bool IsStillWanted() const override { return UIConsumableController::IsAllConsumablesSpent(); }
};

// Several were spent within a window, which the first of them opened.
class ConsumableSpendStreakTrigger final : public CoreTrigger {
public:
    explicit ConsumableSpendStreakTrigger(const Setup& setup) : CoreTrigger(setup) {
        _subscriptions += setup.sources.consumables.OnConsumableSpent.Subscribe([this] { OnSpent(); });
    }

private:
    // Closes the window too, so spends from before the timer was activated don't count towards a
    // later streak. The count can stay, because the next spend finds no window and sets it to 1.
    void Reset() override {
        CoreTrigger::Reset();
        _window.Stop();
    }

    // With streakamount() at 3 and checkertime() at 20, spends at 0, 5 and 12 seconds count 1, 2
    // and 3, and the third starts the wait. Had the third come at 25, it would have opened a new
    // window with a count of 1.
    void OnSpent() {
        // Spends during a wait are ignored, so they don't push the event back.
        if (IsTimerShowing() || IsWaiting()) return;
        if (!_window.IsAlive()) {
            _spendCount = 1;
            _window = Tween::Delay(*this, Seconds(_setup.triggerType->checkertime()));
        } else if (++_spendCount >= _setup.triggerType->streakamount()) {
            RestartWait();
        }
    }

    Tween _window;
    std::uint32_t _spendCount = 0;
};

// An unknown id gives null, which the controller's constructor passes over.
std::unique_ptr<CoreTrigger> MakeTrigger(const std::string& id, const CoreTrigger::Setup& setup) {
    if (id == "color_selected") return std::make_unique<ColorSelectedCoreTrigger>(setup);
    if (id == "empty_hints_wands") return std::make_unique<AllConsumablesEmptyTrigger>(setup);
    if (id == "hints_wands_streak") return std::make_unique<ConsumableSpendStreakTrigger>(setup);
    return nullptr;
}

}  // namespace

CoreTriggerController::CoreTriggerController(const Sources& sources) {
    for (const auto& [id, triggerType] : Orvane::GameConfigsAccessor::Instance()->RewardedChainTriggers()) {
        if (!triggerType->isenabled()) continue;
        if (auto trigger = MakeTrigger(id, {triggerType, sources, OnTriggered})) {
            _triggers.push_back(std::move(trigger));
        }
    }
}

CoreTriggerController::~CoreTriggerController() = default;

}  // namespace Tindra
