/*
 * Passes analytics calls on to a list of trackers, through static methods that look up the one
 * current manager. OnCreate registers the manager, and Initialize then builds the trackers once,
 * turns attribution data into user properties and starts the ANR supervisor. Most calls take their
 * trackers from AvailableTrackers, which is empty while the manager is missing or disabled;
 * LogEventInTrackers goes to the list directly.
 */
#include "frame/analytics/analytics_manager.h"

#include "engine/log/logger.h"
#include "engine/scene/object.h"
#include "engine/tasks/waits.h"
#include "frame/analytics/analytics_names.h"
#include "frame/analytics/online_analytics_tracker.h"
#include "frame/locator/process_wide.h"
#include "frame/utils/standard_containers_extension.h"

namespace Orvane {
namespace {

using namespace Engine;

const Logger cLog{"AnalyticsManager"};

constexpr Seconds cBridgeLoggingTime = 1s;

Handle<AnalyticsManager>& Current() {
    return ProcessWide<Handle<AnalyticsManager>>();
}

void SetAttributionCampaignId(const std::string& campaignId) {
    AnalyticsManager::SetProperty(BAProperty::attribution_campaign_id, campaignId);
}

void SetAttributionAdid(const std::string& adid) {
    AnalyticsManager::SetProperty(BAProperty::attribution_adid, adid);
}

}  // namespace

AnalyticsManager* AnalyticsManager::Instance() {
    return Current().Get();
}

bool AnalyticsManager::IsAvailable() {
    return Current() && Current()->IsActiveAndEnabled();
}

bool AnalyticsManager::IsForce() {
    return Current() && Current()->_settings.forceLogs;
}

bool AnalyticsManager::IsAttAuthorized() {
    return Current() && Current()->_isAttAuthorized;
}

void AnalyticsManager::Initialize(bool isAttAuthorized) {
    AnalyticsManager* manager = Instance();
    // The flag is set as it is read, so a second call ends here. Without a manager it is not
    // touched, and a later call can still initialise.
    if (!manager || std::exchange(manager->_isInitCalled, true)) return;
    cLog.Debug("Initialize AnalyticManager, isAttAuthorized {0}", isAttAuthorized);
    manager->_isAttAuthorized = isAttAuthorized;
    // The order matters: CreateTrackers passes on the authorisation stored above, and
    // SetAttributionData searches the trackers just made and sends its properties to them.
    manager->CreateTrackers();
    manager->SetAttributionData();
    // Initialize does not wait for this task, which switches bridge logging off a second later.
    manager->Start(manager->DisableBridgeLoggingAsync());
    manager->_anrSupervisor.Init();
}

void AnalyticsManager::LogEvent(const std::string& eventType, const AnalyticsParams& dict,
                                const TrackerList& excludeTrackers) {
    if (!IsAvailable()) return;
    for (AnalyticTrackerAbstract* tracker : AvailableTrackers()) {
        if (!StandardContainersExtension::Contains(excludeTrackers, tracker))
            tracker->LogEvent(eventType, dict);
    }
    Current()->DebugLogEvent(eventType, dict);
}

void AnalyticsManager::LogEventInTrackers(const std::string& eventType, const AnalyticsParams& dict,
                                          const TrackerList& includeTrackers) {
    // A disabled manager still logs here, unlike in LogEvent.
    if (!Current()) return;
    for (const AnalyticTrackerAbstract* included : includeTrackers) {
        for (const auto& tracker : Current()->_trackers) {
            // Matching by address turns the caller's const pointer into the manager's own mutable
            // tracker. Pointers the manager does not own are skipped, and one listed twice logs
            // twice.
            if (tracker.get() == included) tracker->LogEvent(eventType, dict);
        }
    }
    Current()->DebugLogEvent(eventType, dict);
}

void AnalyticsManager::SetProperty(const std::string& key, const std::string& value) {
    if (!IsAvailable()) return;
    for (AnalyticTrackerAbstract* tracker : AvailableTrackers()) tracker->SetProperty(key, value);
    if (Current()->_settings.debug) cLog.Debug("SetProperty {0} : {1}", key, value);
}

void AnalyticsManager::FlushEvents() {
    for (AnalyticTrackerAbstract* tracker : AvailableTrackers()) tracker->FlushEvents();
}

void AnalyticsManager::LogException(const std::exception& exception) {
    for (AnalyticTrackerAbstract* tracker : AvailableTrackers()) tracker->LogException(exception);
}

void AnalyticsManager::LeaveBreadcrumb(const std::string& bc, const AnalyticsParams& metadata) {
    for (AnalyticTrackerAbstract* tracker : AvailableTrackers()) tracker->LeaveBreadcrumb(bc, metadata);
}

std::vector<AnalyticTrackerAbstract*> AnalyticsManager::AvailableTrackers() {
    std::vector<AnalyticTrackerAbstract*> trackers;
    if (!IsAvailable()) return trackers;
    for (const auto& tracker : Current()->_trackers) trackers.push_back(tracker.get());
    return trackers;
}

void AnalyticsManager::OnCreate() {
    Current() = this;
    GetObject().KeepAcrossScenes();
}

void AnalyticsManager::OnDestroy() {
    // A manager created later has taken over the registration, and the end of an older one must
    // not clear it.
    if (Instance() == this) Current() = nullptr;
}

void AnalyticsManager::CreateTrackers() {
    for (const TrackerFactory& create : _settings.trackers) {
        auto tracker = create();
        tracker->Initialize({}, _isAttAuthorized);
        // The tracker joins the list only after its Initialize, so events logged through the
        // manager during that call do not reach it.
        _trackers.push_back(std::move(tracker));
    }
    _trackers.push_back(std::make_unique<OnlineAnalyticsTracker>());
}

void AnalyticsManager::SetAttributionData() {
    // The search goes through AvailableTrackers, so a disabled manager finds no source and
    // subscribes to nothing.
    const auto* attribution = GetTracker<IAttributionSource>();
    if (!attribution) return;
    // What is already known is sent now, and what arrives later comes through the subscriptions. A
    // token counts as known even when empty, whereas an empty adid is held back.
    if (const auto token = attribution->AttributionToken()) SetAttributionCampaignId(*token);
    Keep(attribution->OnGetAttributes.Subscribe(SetAttributionCampaignId));
    if (const auto adid = attribution->AttributionAdid(); !adid.empty()) SetAttributionAdid(adid);
    Keep(attribution->OnGetAdid.Subscribe(SetAttributionAdid));
}

Task<> AnalyticsManager::DisableBridgeLoggingAsync() {
    co_await Delay(cBridgeLoggingTime);
    Platform::Get<Platform::IWatchdog>().DisableBridgeLogging();
}

void AnalyticsManager::DebugLogEvent(const std::string& eventType, const AnalyticsParams& dict) const {
    if (!_settings.debug) return;
    std::string parameters;
    // Null and empty parameters print alike, as nothing. A level of 3 and a won of true give
    // "(level : 3) (won : True) ".
    if (dict) {
        for (const auto& [key, value] : *dict)
            parameters += fmt::format("({0} : {1}) ", key, ToString(value));
    }
    cLog.Debug("LogEvent {0}; params {1}", eventType, parameters);
}

}  // namespace Orvane
