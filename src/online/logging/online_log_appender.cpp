#include "online/logging/online_log_appender.h"

#include "online/logging/internal_logger.h"
#include "platform/clock.h"
#include "platform/folders.h"

namespace Orvane {
namespace {

using namespace Engine;

constexpr const char* cQueueFileName = "TempLogQueue.dat";

// "2025-01-15T13:00:00.1234567+01:00"
std::string IsoLocalTime(Platform::WallTime time, std::chrono::minutes utcOffset) {
    using namespace std::chrono;
    using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
    const auto second = floor<seconds>(time);
    const hh_mm_ss offset(utcOffset);
    return fmt::format("{0:%FT%T}.{1:07}{2}{3:02}:{4:02}",
                       fmt::gmtime(system_clock::to_time_t(second + utcOffset)),
                       floor<Ticks>(time - second).count(), offset.is_negative() ? '-' : '+',
                       offset.hours().count(), offset.minutes().count());
}

std::string PropertyKey(std::string key) {
    std::erase_if(key, [](char letter) { return letter == ':' || letter == '.'; });
    return key;
}

}  // namespace

OnlineLogAppender::OnlineLogAppender()
    : _clock(Platform::Get<Platform::IClock>()),
      _shipper(Platform::Get<Platform::Folders>().cache / cQueueFileName),
      _lastSendTime(_clock.Elapsed()) {
    _shipper.Init(_shipperOptions);
}

void OnlineLogAppender::Append(const LogEvent& event) {
    const ShipperOptions options = Options();
    try {
        _shipper.Ship(BuildRecord(event), options);
    } catch (const std::exception& error) {
        InternalLogger::Log(options.Debug, "Couldn't handle log message: {0}", error.what());
    }
    if (event.level >= LogLevel::Error) _shipper.ForceSendLogs(options);
}

void OnlineLogAppender::Update() {
    if (const Seconds now = _clock.Elapsed(); now > _lastSendTime + _shipperOptions.BufferTimeLimit) {
        _shipper.SendLogsIfBufferTimedOut(Options());
        _lastSendTime = now;
    }
    _shipper.Update();
}

void OnlineLogAppender::SetPersistentValue(const std::string& key, std::string value) {
    const std::scoped_lock lock(_mutex);
    _persistentValues[key] = std::move(value);
}

void OnlineLogAppender::AddBulkSenderOptions(BulkSenderOptions options) {
    const std::scoped_lock lock(_mutex);
    _shipperOptions.BulkSenderOptions = std::move(options);
}

ShipperOptions OnlineLogAppender::Options() const {
    const std::scoped_lock lock(_mutex);
    return _shipperOptions;
}

OnlineLoggingEvent OnlineLogAppender::BuildRecord(const LogEvent& event) const {
    OnlineLoggingEvent record{{{"time", IsoLocalTime(event.time, _clock.UtcOffset(event.time))},
                               {"logger", event.logger},
                               {"level", std::string(DisplayName(event.level))},
                               {"thread", event.thread},
                               {"message", event.message}}};
    auto& data = record.LogData;
    for (const auto& [key, value] : event.fields) data[key] = value;
    if (!event.exception.empty()) data["exception"] = event.exception;

    const std::scoped_lock lock(_mutex);
    for (const auto& [key, value] : _persistentValues) data[key] = value;
    for (const auto& [key, value] : event.properties) {
        if (!value.empty()) data[PropertyKey(key)] = value;
    }
    return record;
}

}  // namespace Orvane
