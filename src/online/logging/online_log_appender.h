// Turns every log event into a record for the backend, and has errors sent at once.
#pragma once

#include "engine/log/log_appender.h"
#include "online/logging/shipper.h"

namespace Platform {
class IClock;
}

namespace Orvane {

// Only Append is for other threads than the frame loop's.
class OnlineLogAppender final : public Engine::LogAppender {
public:
    // Takes up the records that the last run left.
    OnlineLogAppender();

    void Append(const Engine::LogEvent& event) override;
    // Once a frame.
    void Update();
    // Leaves what is still queued for the next run.
    void Flush() { _shipper.Flush(Options()); }

    // It goes into every later record.
    void SetPersistentValue(const std::string& key, std::string value);
    void AddBulkSenderOptions(BulkSenderOptions options);

private:
    ShipperOptions Options() const;
    OnlineLoggingEvent BuildRecord(const Engine::LogEvent& event) const;

    const Platform::IClock& _clock;
    Shipper _shipper;
    Engine::Seconds _lastSendTime;

    mutable std::mutex _mutex;
    ShipperOptions _shipperOptions;
    Engine::OrderedMap<std::string, std::string> _persistentValues;
};

}  // namespace Orvane
