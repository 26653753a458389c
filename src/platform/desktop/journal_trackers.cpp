/*
 * Implements four tracking interfaces by writing their calls to journals, each class holding a
 * journal under its own name. Where a caller waits for an answer that can be given, the answer is
 * a fixed success: callbacks are posted to the runtime instead of being called on the spot, and
 * the dependency check waits a frame. EventFields gives analytics and social network events the
 * same shape. InstallJournalTrackers ties each interface to its class.
 */
#include "platform/desktop/journal_trackers.h"

#include "engine/core/runtime.h"
#include "engine/tasks/waits.h"
#include "platform/attribution_sdk.h"
#include "platform/cloud_analytics.h"
#include "platform/desktop/call_journal.h"
#include "platform/social_network_sdk.h"

namespace Platform {
namespace {

using namespace Engine;
using Json = nlohmann::ordered_json;
using Text = const std::string&;

// Works for both kinds of parameter map, as long as the values are variants. An event "win" with
// level 3 becomes {"name":"win","parameters":{"level":3}}. With a null or empty map the
// "parameters" member is left out altogether.
template <class Parameters>
Json EventFields(Text name, const Parameters* parameters) {
    Json fields{{"name", name}};
    if (!parameters || parameters->empty()) return fields;
    for (const auto& [key, value] : *parameters) {
        // The visit converts whichever alternative is held, so a number stays a number in the JSON
        // and does not turn into text.
        fields["parameters"][key] = std::visit([](const auto& each) { return Json(each); }, value);
    }
    return fields;
}

// Start hands over two callbacks: the session one is used once, and the event one is kept for
// every later TrackEvent. Both are told of success, as nothing here can fail to be delivered.
class JournalAttribution final : public IAttributionSdk {
public:
    bool Start(AttributionConfig config) override {
        _journal.Write("start", {{"environment", config.isProduction ? "production" : "sandbox"},
                                 {"external_device_id", config.externalDeviceId}});
        _onEvent = std::move(config.onEvent);
        // The callback is moved into the posted call, so it does not depend on the config, which
        // ends with this method. It is bound without a check and so has to hold a function.
        Runtime::Current().Post(std::bind_front(std::move(config.onSession), true));
        return true;
    }

    // With no service behind it, the install is never attributed and the device gets no id.
    void GetAttribution(std::function<void(const Attribution&)>) override {
        _journal.Write("get_attribution");
    }
    void GetAdid(std::function<void(Text)>) override { _journal.Write("get_adid"); }

    void TrackEvent(Text eventToken) override {
        _journal.Write("event", {{"token", eventToken}});
        // The callback is empty before Start, or when the config had none; the event is then only
        // journalled. It is bound as a copy, because later events need it again.
        if (_onEvent) Runtime::Current().Post(std::bind_front(_onEvent, true));
    }

    void TrackAdRevenue(const AdRevenue& revenue) override {
        Json fields{{"source", "ads_mediation"},    {"revenue", revenue.revenue},
                    {"currency", revenue.currency}, {"network", revenue.network},
                    {"ad_unit", revenue.adUnit},    {"placement", revenue.placement}};
        // The "parameters" member comes into being with the first callback parameter, so revenue
        // without any has no such member.
        for (const auto& [key, value] : revenue.callbackParameters) fields["parameters"][key] = value;
        _journal.Write("ad_revenue", fields);
    }

    void SetPushToken(Text token) override { _journal.Write("push_token", {{"value", token}}); }
    void AddGlobalCallbackParameter(Text key, Text value) override {
        _journal.Write("callback_parameter", {{"key", key}, {"value", value}});
    }

private:
    CallJournal _journal{"attribution"};
    std::function<void(bool)> _onEvent;
};

class JournalAnalytics final : public ICloudAnalytics {
public:
    // The frame's wait makes the check finish later than the call, so callers have to await it
    // here too.
    Task<DependencyStatus> CheckAndFixDependenciesAsync() override {
        co_await NextFrame();
        co_return {.isAvailable = true, .name = "Available"};
    }

    // Only the service could issue one.
    Task<std::string> GetInstanceIdAsync() override { co_return ""; }

    void SetConsent(const AnalyticsConsent& consent) override {
        _journal.Write("consent", {{"ad_storage", consent.adStorage},
                                   {"analytics_storage", consent.analyticsStorage},
                                   {"ad_personalization", consent.adPersonalization},
                                   {"ad_user_data", consent.adUserData}});
    }
    void SetCollectionEnabled(bool isEnabled) override {
        _journal.Write("collection", {{"value", isEnabled}});
    }
    void SetSessionTimeout(std::chrono::minutes timeout) override {
        _journal.Write("session_timeout", {{"minutes", timeout.count()}});
    }
    void SetLogLevel(LogLevel level) override {
        _journal.Write("log_level", {{"value", DisplayName(level)}});
    }

    // The pointer is never null here, so only an empty map leaves the parameters out.
    void LogEvent(Text name, const CloudParameters& parameters) override {
        _journal.Write("event", EventFields(name, &parameters));
    }
    void SetUserId(Text userId) override { _journal.Write("user_id", {{"value", userId}}); }
    void SetUserProperty(Text key, Text value) override {
        _journal.Write("user_property", {{"key", key}, {"value", value}});
    }

private:
    CallJournal _journal{"analytics"};
};

class JournalCrashReports final : public ICrashReports {
public:
    void SetCollectionEnabled(bool isEnabled) override {
        _journal.Write("collection", {{"value", isEnabled}});
    }
    void SetUncaughtExceptionsFatal(bool areFatal) override {
        _journal.Write("uncaught_are_fatal", {{"value", areFatal}});
    }

    void SetUserId(Text userId) override { _journal.Write("user_id", {{"value", userId}}); }
    void SetKey(Text key, Text value) override { _journal.Write("key", {{"key", key}, {"value", value}}); }
    void Log(Text line) override { _journal.Write("log", {{"value", line}}); }
    // Only the text of what() is kept; the exception's type is not recorded.
    void RecordNonFatal(const std::exception& exception) override {
        _journal.Write("non_fatal", {{"value", exception.what()}});
    }

private:
    CallJournal _journal{"crash_reports"};
};

// It has no dialogs, so it never covers the game.
class JournalSocialNetwork final : public ISocialNetworkSdk {
public:
    // The second callback is ignored. IsInitialized stays false until the posted call runs, and
    // that call uses this object, which must therefore still exist by then.
    void Init(std::function<void()> onComplete, std::function<void(bool)>) override {
        Runtime::Current().Post([this, onComplete = std::move(onComplete)] {
            // Set before the callback, so that code which asks IsInitialized from inside it gets
            // true.
            _isInitialized = true;
            onComplete();
        });
    }
    bool IsInitialized() const override { return _isInitialized; }

    void SetAdvertiserTrackingEnabled(bool isEnabled) override {
        _journal.Write("advertiser_tracking", {{"value", isEnabled}});
    }
    void SetAutoLogAppEventsEnabled(bool isEnabled) override {
        _journal.Write("auto_log", {{"value", isEnabled}});
    }
    void ActivateApp() override { _journal.Write("activate_app"); }

    // The parameters may be null here, which EventFields treats like an empty map.
    void LogAppEvent(Text name, const AppEventParameters* parameters) override {
        _journal.Write("event", EventFields(name, parameters));
    }
    void SetUserId(Text userId) override { _journal.Write("user_id", {{"value", userId}}); }

private:
    CallJournal _journal{"social_network"};
    bool _isInitialized = false;
};

}  // namespace

// The classes are local to this source file, so other code can reach them only through the
// interfaces installed here.
void InstallJournalTrackers(Adapters& adapters) {
    adapters.Install<IAttributionSdk, JournalAttribution>();
    adapters.Install<ICloudAnalytics, JournalAnalytics>();
    adapters.Install<ICrashReports, JournalCrashReports>();
    adapters.Install<ISocialNetworkSdk, JournalSocialNetwork>();
}

}  // namespace Platform
