// The analytics service, with its crash reports. Its tasks end on the frame loop.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/ordered_map.h"
#include "engine/log/log_level.h"
#include "engine/tasks/task.h"
#include "platform/adapters.h"

namespace Platform {

using CloudParameters = Engine::OrderedMap<std::string, std::variant<std::int64_t, double, std::string>>;

// Not available until set, so a status left as created counts as a failed check.
struct DependencyStatus {
    bool isAvailable = false;
    std::string name;
};

// Everything is refused by default. Whoever fills this in has to grant each purpose by name, and
// one that is forgotten stays off.
struct AnalyticsConsent {
    bool adStorage = false;
    bool analyticsStorage = false;
    bool adPersonalization = false;
    bool adUserData = false;
};

class ICloudAnalytics {
public:
    virtual ~ICloudAnalytics() = default;

    // Comes first, also for crash reports and the remote configuration.
    virtual Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // Empty when the service has none for this installation.
    virtual Engine::Task<std::string> GetInstanceIdAsync() = 0;

    virtual void SetConsent(const AnalyticsConsent& consent) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    // Takes whole minutes: a finer duration such as 90 s does not convert by itself, and the
    // caller has to round it.
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    virtual void SetLogLevel(Engine::LogLevel level) = 0;

    // A value is a 64-bit integer, a double or a string, so a flag goes as one of these, such as 1
    // for true.
    virtual void LogEvent(const std::string& name, const CloudParameters& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
};

// Has a collection switch and a user id of its own. Nothing in the two interfaces ties them to
// those of ICloudAnalytics.
class ICrashReports {
public:
    virtual ~ICrashReports() = default;

    virtual void SetCollectionEnabled(bool isEnabled) = 0;
    virtual void SetUncaughtExceptionsFatal(bool areFatal) = 0;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetKey(const std::string& key, const std::string& value) = 0;
    virtual void Log(const std::string& line) = 0;
    // The exception is only borrowed: an adapter that works on it after the call must first copy
    // out what it needs.
    virtual void RecordNonFatal(const std::exception& exception) = 0;
};

}  // namespace Platform
