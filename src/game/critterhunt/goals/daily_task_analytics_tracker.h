// Reports the daily task: its start, its progress in tenths, its completion and the claim of its reward.
#pragma once

#include "engine/scope/resolver.h"
#include "game/shared/critterhunt/hog_daily_manager_interface.h"

namespace Tindra {

// It is silent while the mode is off.
class DailyTaskAnalyticsTracker final : public Engine::IDisposable {
public:
    explicit DailyTaskAnalyticsTracker(IHogDailyManager& dailyManager) : _dailyManager(dailyManager) {}

    // Before the manager is initialised.
    void SubscribeToNewDailyInitialized();
    // After it.
    void Initialize();
    void Dispose() override;

private:
    void OnModelChanged() { Initialize(); }
    void OnTaskCurrentItemsChanged(int value);
    static void SendTaskStart(int dayIndex);
    void SendTaskComplete() const;
    void SendTaskProgress(int value);
    void SendOnRewardReceived(bool received) const;
    double GetCurrentLevelProgress() const;

    IHogDailyManager& _dailyManager;
    // A fraction.
    double _levelProgressThresholdPercents = 0;
    Engine::Subscription _taskStarted;
    Engine::Subscriptions _subscriptions;
};

}  // namespace Tindra
