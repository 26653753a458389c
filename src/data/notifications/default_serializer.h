// Carries the scheduled notifications from one run to the next in a file.
#pragma once

#include <filesystem>
#include <vector>

#include "data/notifications/game_notification.h"

namespace Orvane {

class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const std::vector<PendingNotification>& notifications) = 0;
    // They come back neither scheduled nor marked for rescheduling.
    virtual std::vector<PendingNotification> Deserialize() = 0;
};

// It logs its failures. A file that is missing or damaged holds no notifications.
class DefaultSerializer final : public IPendingNotificationsSerializer {
public:
    static constexpr std::uint8_t Version = 1;

    explicit DefaultSerializer(std::filesystem::path filename) : _filename(std::move(filename)) {}

    void Serialize(const std::vector<PendingNotification>& notifications) override;
    std::vector<PendingNotification> Deserialize() override;

private:
    std::filesystem::path _filename;
};

}  // namespace Orvane
