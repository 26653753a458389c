#include "online/logging/shipper.h"

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "online/logging/internal_logger.h"

namespace Orvane {

using InternalLogger::Log;
using Json = nlohmann::ordered_json;

void Shipper::Init(const ShipperOptions& options) {
    try {
        std::vector<OnlineLoggingEvent> stored;
        for (const Json& record : Json::parse(Engine::ReadFile(_tempFilePath).value_or("[]"))) {
            auto& data = stored.emplace_back().LogData;
            for (const auto& [key, value] : record.get_ref<const Json::object_t&>())
                data[key] = value.get<std::string>();
        }
        const std::scoped_lock lock(_queueLock);
        std::ranges::move(stored, std::back_inserter(_queue));
    } catch (const std::exception& error) {
        Log(options.Debug, "Failed to read queue {0}", error.what());
    }
}

void Shipper::Flush(const ShipperOptions& options) {
    Log(options.Debug, "Flushing remaining logz.");
    std::vector<std::string> lines;
    {
        const std::scoped_lock lock(_queueLock);
        std::ranges::transform(_queue, std::back_inserter(lines), ToJsonLine);
    }
    try {
        Engine::WriteFile(_tempFilePath, fmt::format("[{}]", fmt::join(lines, ",\n")),
                          Engine::Durability::CacheOnly);
    } catch (const std::exception& error) {
        Log(options.Debug, "Failed to write queue {0}", error.what());
    }
}

void Shipper::Ship(OnlineLoggingEvent event, const ShipperOptions& options) {
    const std::scoped_lock lock(_queueLock);
    if (_queue.size() > options.MaxQueueSize)
        return Log(options.Debug, "Queue is overflowed, skip log. Queue size - [{0}]", _queue.size());
    _queue.push_back(std::move(event));
    Log(options.Debug, "Added log message. Queue size - [{0}]", _queue.size());
    SendLogsIfBufferIsFull(options);
}

void Shipper::SendLogsIfBufferIsFull(const ShipperOptions& options) {
    if (_queue.size() < options.BufferSize) return;
    Log(options.Debug, "Buffer is full. Sending logs.");
    SendLogs(options);
}

void Shipper::SendIfAny(const ShipperOptions& options, const char* reason) {
    const std::scoped_lock lock(_queueLock);
    if (_queue.empty()) return;
    Log(options.Debug, "{0}", reason);
    SendLogs(options);
}

void Shipper::SendLogs(const ShipperOptions& options) {
    if (!_bulkSender.CanSend(options.BulkSenderOptions.ListenerUrl)) return;
    _queue.erase(_queue.begin(), _queue.begin() + _lastSent);
    _lastSent = static_cast<std::ptrdiff_t>(std::min(options.BufferSize, _queue.size()));
    Log(options.Debug, "Sending [{0}] logs ([{1}] in queue)...", _lastSent, _queue.size());
    if (_lastSent > 0)
        _bulkSender.Send({_queue.begin(), _queue.begin() + _lastSent}, options.BulkSenderOptions);
}

}  // namespace Orvane
