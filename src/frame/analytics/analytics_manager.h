// The one way to analytics: it hands every event, property, breadcrumb and exception to all the trackers.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "frame/analytics/analytic_tracker.h"
#include "frame/analytics/anr_supervisor.h"

namespace Orvane {

// Without a live and enabled manager, and before Initialize, the static calls do nothing.
class AnalyticsManager final : public Engine::Component {
public:
    using TrackerList = std::vector<const AnalyticTrackerAbstract*>;
    using TrackerFactory = std::function<std::unique_ptr<AnalyticTrackerAbstract>()>;

    struct Settings {
        // The outside services, in order. The backend's tracker comes after them.
        std::vector<TrackerFactory> trackers;
        bool debug = false;      // logs every event and property
        bool forceLogs = false;  // the backend's tracker flushes after every event
    };

    explicit AnalyticsManager(Settings settings) : _settings(std::move(settings)) {}

    static AnalyticsManager* Instance();
    static bool IsAvailable();
    static bool IsForce();
    static bool IsAttAuthorized();

    // Creates and starts the trackers, without waiting for them. Only the first call counts.
    static void Initialize(bool isAttAuthorized);

    static void LogEvent(const std::string& eventType, const AnalyticsParams& dict = nullptr,
                         const TrackerList& excludeTrackers = {});
    static void LogEventInTrackers(const std::string& eventType, const AnalyticsParams& dict,
                                   const TrackerList& includeTrackers);
    static void SetProperty(const std::string& key, const std::string& value);
    static void FlushEvents();
    static void LogException(const std::exception& exception);
    static void LeaveBreadcrumb(const std::string& bc, const AnalyticsParams& metadata = nullptr);

    template <class T>
    static T* GetTracker() {
        for (AnalyticTrackerAbstract* tracker : AvailableTrackers()) {
            if (auto* found = dynamic_cast<T*>(tracker)) return found;
        }
        return nullptr;
    }

    template <class T>
    static bool IsInitialized() {
        const T* tracker = GetTracker<T>();
        return tracker && tracker->IsInitialized();
    }

private:
    static std::vector<AnalyticTrackerAbstract*> AvailableTrackers();

    void OnCreate() override;
    void OnUpdate() override { _anrSupervisor.Update(); }
    void OnDestroy() override;

    void CreateTrackers();
    void SetAttributionData();
    Engine::Task<> DisableBridgeLoggingAsync();
    void DebugLogEvent(const std::string& eventType, const AnalyticsParams& dict) const;

    Settings _settings;
    std::vector<std::unique_ptr<AnalyticTrackerAbstract>> _trackers;
    ANRSupervisor _anrSupervisor;
    bool _isAttAuthorized = false;
    bool _isInitCalled = false;
};

}  // namespace Orvane
