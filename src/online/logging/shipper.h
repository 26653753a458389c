// The bounded queue of log records, which hands them to the uploader in batches and outlives an exit in a
// file.
#pragma once

#include <deque>
#include <filesystem>

#include "online/logging/bulk_sender.h"

namespace Orvane {

struct ShipperOptions {
    std::size_t BufferSize = 100;     // records in a batch, and as many as start one
    std::size_t MaxQueueSize = 2000;  // while it holds more, new records are dropped
    Engine::Seconds BufferTimeLimit{5};
    bool Debug = false;
    Orvane::BulkSenderOptions BulkSenderOptions;
};

// Safe on any thread, but for Update. A record is delivered at least once.
class Shipper final {
public:
    explicit Shipper(std::filesystem::path queueFile) : _tempFilePath(std::move(queueFile)) {}

    // These read and write the queue file. Neither throws.
    void Init(const ShipperOptions& options);
    void Flush(const ShipperOptions& options);

    void Ship(OnlineLoggingEvent event, const ShipperOptions& options);
    void SendLogsIfBufferTimedOut(const ShipperOptions& options) {
        SendIfAny(options, "Buffer is timed out. Sending logs.");
    }
    void ForceSendLogs(const ShipperOptions& options) { SendIfAny(options, "Sending logs. Force send"); }

    void Update() { _bulkSender.Update(); }

private:
    void SendIfAny(const ShipperOptions& options, const char* reason);
    // These two with the lock held.
    void SendLogsIfBufferIsFull(const ShipperOptions& options);
    void SendLogs(const ShipperOptions& options);

    const std::filesystem::path _tempFilePath;
    BulkSender _bulkSender;

    std::mutex _queueLock;
    std::deque<OnlineLoggingEvent> _queue;
    // The last batch stays at the head of the queue until the next one is made.
    std::ptrdiff_t _lastSent = 0;
};

}  // namespace Orvane
