/*
 * Feeds the attribution SDK with events, ids and ad revenue, and keeps the attribution and adid
 * that it reports back. `Initialize` starts the SDK, and its result decides whether events and
 * properties go straight out or into the base class's cache. `OnSession` flushes that cache once a
 * session is tracked. Answers arrive through callbacks into `OnAttributionChanged` and `OnAdid`,
 * which store the value and then raise the event for listeners.
 */
#include "ads_analytics/trackers/attribution_analytics_tracker.h"

#include "engine/log/logger.h"
#include "frame/analytics/analytics_names.h"
#include "frame/app/app_data.h"
#include "frame/app/app_settings.h"

namespace Orvane {
namespace {

using namespace Platform;

const Engine::Logger cLog{"AttributionAnalyticsTracker"};

// The tokens that the service issued for the events.
constexpr std::pair<std::string_view, const char*> cSimpleEventsMap[] = {
    {"ad_rewarded", "r8ba3n"},        {"colored_segments_1", "t2wq6e"}, {"colored_segments_2", "y7dm4h"},
    {"colored_segments_3", "u3fk8c"}, {"level_complete_1", "b6zr1p"},   {"level_complete_2", "n9ve5x"},
    {"level_complete_3", "e8nu4b"},   {"level_complete_5", "g7ys3d"},   {"level_complete_10", "m4ha7q"},
    {"level_complete_25", "w5tj2k"},  {"level_complete_35", "q1xp6r"},  {"level_complete_50", "v2cm9f"},
};

IAttributionSdk& Sdk() {
    return Get<IAttributionSdk>();
}

// A free function that touches no tracker, so the config takes it without a guard.
void OnEvent(bool isTracked) {
    cLog.Debug(isTracked ? "event tracked successfully!" : "event tracking failed!");
}

void OnDeferredDeepLink(const std::optional<std::string>& link) {
    cLog.Debug("deferred deeplink reported!");
    cLog.Debug(link ? "deeplink URL: " + *link : "deeplink URL is null!");
}

}  // namespace

AnalyticTrackerAbstract& AttributionAnalyticsTracker::Initialize(const std::any&, bool) {
    AttributionConfig config = MakeConfig();
    cLog.Debug("Set up for the {0} environment", config.isProduction ? "production" : "sandbox");
    SetInitialized(Sdk().Start(std::move(config)));
    // Asks for the attribution as it stands, while the callback in the config reports changes.
    // Both end in the same handler, so `OnGetAttributes` can be raised more than once, even with
    // the same token.
    Sdk().GetAttribution(
        _tasks.Guard([this](const Attribution& attribution) { OnAttributionChanged(attribution); }));
    Sdk().GetAdid(_tasks.Guard([this](const std::string& adid) { OnAdid(adid); }));
    return *this;
}

void AttributionAnalyticsTracker::LogEvent(const std::string& eventType, const AnalyticsParams& dict) {
    if (!IsInitialized()) return LogEventToCache(eventType, dict);
    for (const auto& [name, token] : cSimpleEventsMap) {
        // Names match whole, so "level_complete_10" does not also fire the token of
        // "level_complete_1", and "level_complete_4", which has no entry, sends nothing.
        if (name == eventType) Sdk().TrackEvent(token);
    }
}

void AttributionAnalyticsTracker::SetProperty(const std::string& key, const std::string& value) {
    if (!IsInitialized()) return SetPropertyToCache(key, value);
    // The push token has its own call; of the other keys only the two ids and the labels are
    // passed on, and the rest are dropped.
    if (key == BAProperty::device_token) {
        Sdk().SetPushToken(value);
    } else if (key == BAProperty::user_id || key == BAProperty::device_id || key.starts_with("label_")) {
        Sdk().AddGlobalCallbackParameter(key, value);
    }
}

void AttributionAnalyticsTracker::LogAdEvent(double revenue, const std::string& network,
                                             const std::string& adUnitID, const std::string& placement) {
    const IAppData& appData = CurrentAppData();
    // The ids are attached to the call itself, so revenue carries them even if `SetProperty` has
    // not yet set them globally.
    Sdk().TrackAdRevenue({
        .revenue = revenue,
        .currency = "USD",
        .network = network,
        .adUnit = adUnitID,
        .placement = placement,
        .callbackParameters = {{BAProperty::user_id, appData.UserID()},
                               {BAProperty::device_id, appData.DeviceID()}},
    });
}

// No value means that no attribution has come yet, which a caller can tell from one that came with
// an empty token.
std::optional<std::string> AttributionAnalyticsTracker::AttributionToken() const {
    return _attributes ? std::optional(_attributes->trackerToken) : std::nullopt;
}

AttributionConfig AttributionAnalyticsTracker::MakeConfig() {
    const AppSettings& settings = AppSettings::Instance();
    return {
        .appToken = settings.AttributionAppToken,
        .isProduction = settings.ServerType == eServerType::Prod,
        .socialNetworkAppId = settings.SocialNetworkAppId,
        .logsOnlyErrors = true,
        .externalDeviceId = CurrentAppData().DeviceID(),
        .sendsInBackground = true,
        .opensDeferredDeepLinks = true,
        .readsLinksFromClipboard = true,
        .onEvent = OnEvent,
        .onSession = _tasks.Guard([this](bool isTracked) { OnSession(isTracked); }),
        .onDeferredDeepLink = OnDeferredDeepLink,
        .onAttributionChanged =
            _tasks.Guard([this](const Attribution& attribution) { OnAttributionChanged(attribution); }),
    };
}

void AttributionAnalyticsTracker::OnSession(bool isTracked) {
    cLog.Debug(isTracked ? "session tracked successfully!" : "session tracking failed!");
    // A failed session leaves the cache as it is, for a later tracked one to flush.
    if (isTracked) FlushCache();
}

void AttributionAnalyticsTracker::OnAttributionChanged(const Attribution& attribution) {
    _attributes = attribution;
    OnGetAttributes.Raise(attribution.trackerToken);
}

void AttributionAnalyticsTracker::OnAdid(const std::string& adid) {
    _adid = adid;
    OnGetAdid.Raise(adid);
}

}  // namespace Orvane
