/*
 * Passes app events and the user id to the social network SDK, and stops the game's time while the
 * SDK reports the game hidden. `Initialize` keeps the tracking permission for `InitSdkCallback`,
 * which applies it, activates the app and then flushes what was cached. If the SDK fails to
 * initialize, events and properties go on being cached and are not sent.
 */
#include "ads_analytics/trackers/social_network_analytics_tracker.h"

#include "engine/core/runtime.h"
#include "engine/log/logger.h"
#include "frame/analytics/analytics_names.h"
#include "platform/social_network_sdk.h"

namespace Orvane {
namespace {

using namespace Engine;

const Logger cLog{"SocialNetworkAnalyticsTracker"};

Platform::ISocialNetworkSdk& Sdk() {
    return Platform::Get<Platform::ISocialNetworkSdk>();
}

AnalyticsParams RenameLevel(const AnalyticsParams& dict) {
    if (!dict || !dict->contains(BAParam::level_name)) return dict;
    // Works on a copy, so the caller's parameters keep their own key.
    AnalyticsMap renamed = *dict;
    renamed["fb_level"] = dict->at(BAParam::level_name);
    renamed.erase(BAParam::level_name);
    return MakeAnalyticsParams(std::move(renamed));
}

}  // namespace

AnalyticTrackerAbstract& SocialNetworkAnalyticsTracker::Initialize(const std::any&, bool isAttAuthorized) {
    _isAttAuthorized = isAttAuthorized;
    Sdk().Init(_tasks.Guard([this] { InitSdkCallback(); }),
               _tasks.Guard([this](bool isGameShown) { OnHideApp(isGameShown); }));
    return *this;
}

void SocialNetworkAnalyticsTracker::LogEvent(const std::string& eventType, const AnalyticsParams& dict) {
    // Renamed before the cache check, so an event held back is stored under its final name and is
    // not renamed again on replay.
    if (eventType == "level_end") return LogEvent("fb_mobile_level_achieved", RenameLevel(dict));
    if (!IsInitialized()) return LogEventToCache(eventType, dict);
    Sdk().LogAppEvent(eventType, dict.get());
}

void SocialNetworkAnalyticsTracker::SetProperty(const std::string& key, const std::string& value) {
    if (!IsInitialized()) return SetPropertyToCache(key, value);
    if (key == BAProperty::user_id) Sdk().SetUserId(value);
}

void SocialNetworkAnalyticsTracker::InitSdkCallback() {
    if (!Sdk().IsInitialized()) return cLog.Debug("Failed to initialize the social network SDK");
    Sdk().SetAdvertiserTrackingEnabled(_isAttAuthorized);
    Sdk().SetAutoLogAppEventsEnabled(true);
    Sdk().ActivateApp();
    SetInitialized(true);
    FlushCache();
}

void SocialNetworkAnalyticsTracker::OnHideApp(bool isGameShown) {
    if (isGameShown) {
        if (const auto saved = std::exchange(_timeScale, std::nullopt)) Time::SetScale(*saved);
        return;
    }
    // Keeps the first scale only: at 1.5, a second hide in a row would otherwise save the 0 set
    // below, and the game would stay frozen after it is shown.
    if (!_timeScale) _timeScale = Time::Scale();
    Time::SetScale(0);
}

}  // namespace Orvane
