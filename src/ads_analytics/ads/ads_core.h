// The base of every loader and viewer: it builds impression records, stores them and reports them one by one.
#pragma once

#include <vector>

#include "ads_analytics/ads/impression_record.h"
#include "engine/tasks/task_scope.h"
#include "platform/ads_sdk.h"

namespace Orvane {

struct AdsLocalData {
    std::vector<ImpressionRecord> AdsImpressionsToServer;  // oldest first
};

class AdsCore {
public:
    // With an empty key nothing is stored or reported.
    AdsCore(std::string adsId, std::string storageKey);
    virtual ~AdsCore() = default;

    // Keeps one record for each transaction.
    void AddEntry(const ImpressionRecord& record);
    // True while a report is under way. A record stays until the backend has taken it, or proves invalid.
    bool ProcessImpressions();

    Engine::TaskScope& Tasks() { return _tasks; }

protected:
    const std::string& AdsUnitId() const { return _adsUnitId; }
    ImpressionRecord BuildAdInfoContainer(const std::string& transactionID,
                                          const Platform::AdInfo& adInfo) const;
    void Keep(Engine::Subscription subscription) { _subscriptions += std::move(subscription); }

private:
    void LoadProgress();
    void SaveProgress() const;
    void OnReported(int code);
    void RemoveOldest();

    std::string _adsUnitId;
    std::string _storageKey;
    AdsLocalData _adsLocalData;
    // Lives in the report's callback, so that it also ends when a restart drops that unanswered.
    std::weak_ptr<void> _requestInProgress;
    Engine::Subscriptions _subscriptions;
    Engine::TaskScope _tasks;
};

}  // namespace Orvane
