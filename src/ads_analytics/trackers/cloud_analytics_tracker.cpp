/*
 * Sends events, properties, exceptions and breadcrumbs to the analytics and crash-report SDKs.
 * `Initialize` only starts a task, which checks the dependencies, applies consent and settings,
 * marks the tracker ready and replays what was held back. Until then events and properties wait in
 * the base class's cache and breadcrumbs in `_crashReportQueue`. If the dependencies are
 * unavailable the task ends early, the tracker does not become ready, and they stay there.
 */
#include "ads_analytics/trackers/cloud_analytics_tracker.h"

#include "engine/log/logger.h"
#include "frame/analytics/analytics_manager.h"
#include "frame/analytics/analytics_names.h"
#include "frame/app/app_data.h"
#include "frame/app/app_settings.h"
#include "frame/storage/app_storage.h"
#include "platform/cloud_analytics.h"

namespace Orvane {
namespace {

using namespace Engine;
using namespace Platform;

const Logger cLog{"CloudAnalyticsTracker"};

constexpr int cMaxPropertyLength = 36;
constexpr std::chrono::minutes cSessionTimeout{30};

void ApplySdkSettings() {
    auto& sdk = Get<ICloudAnalytics>();
    // Consent goes in before collection is switched on, so collection starts with the grants in
    // place.
    sdk.SetConsent(
        {.adStorage = true, .analyticsStorage = true, .adPersonalization = true, .adUserData = true});
    sdk.SetUserProperty("allow_personalized_ads", "true");
    cLog.Info("Consent is set");
    sdk.SetCollectionEnabled(true);
    sdk.SetSessionTimeout(cSessionTimeout);
    sdk.SetLogLevel(LogLevel::Warn);
}

void SetCrashReportKeys(ICrashReports& crashes) {
    const IAppData& appData = CurrentAppData();
    const AppSettings& settings = AppSettings::Instance();
    if (!appData.ABTag().empty()) crashes.SetKey("ABTag", appData.ABTag());
    crashes.SetKey("Region", ToString(appData.Region()));
    crashes.SetKey("Language", appData.Language());
    // The enum's value is the index into the names, so both must keep the same order; `at` throws
    // if the list is too short.
    crashes.SetKey("Release",
                   AppNetConfig::GetServerNames().at(static_cast<std::size_t>(settings.ServerType)));
    crashes.SetKey("Transport", settings.TransportType == eTransportTypes::Offline ? "Offline" : "Online");
}

void InitializeCrashReporting() {
    auto& crashes = Get<ICrashReports>();
    crashes.SetCollectionEnabled(true);
    crashes.SetUncaughtExceptionsFatal(true);
    SetCrashReportKeys(crashes);
}

Task<> StoreInstanceIdAsync() {
    try {
        const std::string id = co_await Get<ICloudAnalytics>().GetInstanceIdAsync();
        // An empty id is not stored, so the key stays absent and `PostInit` asks again on the next
        // run.
        if (!id.empty()) AppStorage::Add(PlayerPrefsKeys::KeyAnalyticsPseudoId, id);
    } catch (const std::exception& error) {
        AnalyticsManager::LeaveBreadcrumb("GetAnalyticsInstanceIdFailed");
        if (!dynamic_cast<const OperationCancelled*>(&error)) AnalyticsManager::LogException(error);
    }
}

CloudParameters ToEventParameters(const AnalyticsParams& dict) {
    // Brings the numeric types down to two; a bool would become 1 or 0. The braces refuse a
    // narrowing conversion, so a new type in the variant that may not fit fails to compile.
    const auto widen = []<class T>(const T& value) -> CloudParameters::mapped_type {
        if constexpr (std::is_integral_v<T>) {
            return std::int64_t{value};
        } else if constexpr (std::is_floating_point_v<T>) {
            return double{value};
        } else {
            return value;
        }
    };
    CloudParameters parameters;
    if (!dict) return parameters;
    for (const auto& [key, value] : *dict) parameters[key] = std::visit(widen, value);
    return parameters;
}

// Never cuts inside a character.
std::string FirstCharacters(const std::string& text, int count) {
    // Counts only bytes that begin a character, since `&&` skips the decrement for the rest. For
    // "aéb" and 2, a and é bring the count to 0, the second byte of é is passed over, and the
    // search stops at b, leaving three bytes.
    const auto beginsTheNext = [&count](char byte) { return (byte & 0xC0) != 0x80 && count-- == 0; };
    return {text.begin(), std::ranges::find_if(text, beginsTheNext)};
}

}  // namespace

AnalyticTrackerAbstract& CloudAnalyticsTracker::Initialize(const std::any&, bool) {
    _tasks.Start(InitSdkAsync());
    return *this;
}

void CloudAnalyticsTracker::LogEvent(const std::string& eventType, const AnalyticsParams& dict) {
    if (!IsInitialized()) return LogEventToCache(eventType, dict);
    Get<ICloudAnalytics>().LogEvent(eventType, ToEventParameters(dict));
}

void CloudAnalyticsTracker::SetProperty(const std::string& key, const std::string& value) {
    if (!IsInitialized()) return SetPropertyToCache(key, value);
    if (key == BAProperty::user_id) {
        Get<ICloudAnalytics>().SetUserId(value);
        Get<ICrashReports>().SetUserId(value);
    } else {
        // Only the analytics value is shortened; the crash report gets it in full.
        Get<ICloudAnalytics>().SetUserProperty(key, FirstCharacters(value, cMaxPropertyLength));
        Get<ICrashReports>().SetKey(key, value);
    }
}

void CloudAnalyticsTracker::LogException(const std::exception& exception) {
    if (IsInitialized()) Get<ICrashReports>().RecordNonFatal(exception);
}

void CloudAnalyticsTracker::LeaveBreadcrumb(const std::string& bc, const AnalyticsParams& metadata) {
    if (!IsInitialized()) {
        _crashReportQueue.emplace_back(bc, metadata);
        return;
    }
    std::string text = "message: " + bc;
    if (metadata) {
        text += ", params: { ";
        for (const auto& [key, value] : *metadata) text += fmt::format("{0}: {1}, ", key, ToString(value));
        text += "}";
    }
    Get<ICrashReports>().Log(text);
}

Task<> CloudAnalyticsTracker::InitSdkAsync() {
    const DependencyStatus status = co_await Get<ICloudAnalytics>().CheckAndFixDependenciesAsync();
    if (!status.isAvailable) {
        cLog.Error("Could not resolve the analytics dependencies: {0}", status.name);
        co_return;
    }
    ApplySdkSettings();
    co_await PostInit();
}

Task<> CloudAnalyticsTracker::PostInit() {
    // Must come before the flushes: `LeaveBreadcrumb` checks it, and would put the queued
    // breadcrumbs back in the queue.
    SetInitialized(true);
    InitializeCrashReporting();
    FlushCache();
    ClearCrashReportCache();
    if (!AppStorage::HasKey(PlayerPrefsKeys::KeyAnalyticsPseudoId)) co_await StoreInstanceIdAsync();
}

void CloudAnalyticsTracker::ClearCrashReportCache() {
    // The queue is emptied first, so the loop walks a list of its own and is not disturbed if a
    // call adds to `_crashReportQueue`.
    for (const auto& [bc, metadata] : std::exchange(_crashReportQueue, {})) LeaveBreadcrumb(bc, metadata);
}

}  // namespace Orvane
